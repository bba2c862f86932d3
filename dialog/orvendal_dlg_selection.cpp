// Which date the commands act on, keeping each calendar and its picker on the same day, and
// copying and swapping the two dates.
#include "orvendal_dlg.h"
#include "resource.h"

COrvendalDlg::DateSide COrvendalDlg::Side(int index)
{
    if (index == 0)
        return { m_dtPick1, m_dtCal1, m_dtWork1, m_wRecalcOnSel1, IDC_MONTH_CAL1 };
    return { m_dtPick2, m_dtCal2, m_dtWork2, m_wRecalcOnSel2, IDC_MONTH_CAL2 };
}

void COrvendalDlg::UpdateDayOfYear(int index)
{
    index == 0 ? UpdateDayOfYear1() : UpdateDayOfYear2();
}

void COrvendalDlg::ChooseCalendar(int focusId, CalendarChoice calendar)
{
    // Moving the focus into a picker already chooses its date, through its focus notification.
    FocusControl(focusId);
    UpdateData(TRUE);
    if (m_nCalendar != calendar) {
        m_nCalendar = calendar;
        UpdateData(FALSE);
    }
}

void COrvendalDlg::OnCalendar1()
{
    ChooseCalendar(IDC_PICK1, CalendarChoice::First);
}

void COrvendalDlg::OnCalendar2()
{
    ChooseCalendar(IDC_PICK2, CalendarChoice::Second);
}

void COrvendalDlg::OnBothCalendars()
{
    ChooseCalendar(IDC_BOTH_CALENDARS, CalendarChoice::Both);
}

void COrvendalDlg::OnPick1SetFocus(NMHDR*, LRESULT* result)
{
    m_nCalendar = CalendarChoice::First;
    UpdateData(FALSE);
    *result = 0;
}

void COrvendalDlg::OnPick2SetFocus(NMHDR*, LRESULT* result)
{
    m_nCalendar = CalendarChoice::Second;
    UpdateData(FALSE);
    *result = 0;
}

// A picker's whole value, time of day included, goes to its calendar.
void COrvendalDlg::OnPickChange(int index)
{
    UpdateData(TRUE);
    const DateSide side = Side(index);
    side.work = side.pick;
    side.cal = side.work;
    UpdateData(FALSE);
    UpdateDayOfYear(index);
    if (m_bAutoCalculate == TRUE)
        Recalculate();
    // The first date's day of the year once more: intended, as the window has always done it, and
    // harmless, since the value is the same.
    if (index == 0)
        UpdateDayOfYear1();
}

void COrvendalDlg::OnPick1Change(NMHDR*, LRESULT* result)
{
    OnPickChange(0);
    *result = 0;
}

void COrvendalDlg::OnPick2Change(NMHDR*, LRESULT* result)
{
    OnPickChange(1);
    *result = 0;
}

void COrvendalDlg::OnCalReleasedCapture(int index)
{
    const DateSide side = Side(index);
    side.recalcOnSelection = 1;
    ValidateInterval();
    FocusControl(side.calendarId);
    m_nCalendar = index == 0 ? CalendarChoice::First : CalendarChoice::Second;
    UpdateData(FALSE);
}

void COrvendalDlg::OnCal1ReleasedCapture(NMHDR*, LRESULT* result)
{
    OnCalReleasedCapture(0);
    *result = 0;
}

void COrvendalDlg::OnCal2ReleasedCapture(NMHDR*, LRESULT* result)
{
    OnCalReleasedCapture(1);
    *result = 0;
}

void COrvendalDlg::OnCalSelect(int index)
{
    const DateSide side = Side(index);
    ValidateInterval();
    FocusControl(side.calendarId);
    side.recalcOnSelection = 1;
}

void COrvendalDlg::OnCal1Select(NMHDR*, LRESULT* result)
{
    OnCalSelect(0);
    *result = 0;
}

void COrvendalDlg::OnCal2Select(NMHDR*, LRESULT* result)
{
    OnCalSelect(1);
    *result = 0;
}

// The calendar's day, at 00:00, goes to its picker. It recalculates only when the calendar
// has reported a release of the mouse or a picked day since, or when the selection change
// before did not recalculate.
void COrvendalDlg::OnCalSelChange(int index)
{
    const DateSide side = Side(index);
    ValidateInterval();
    FocusControl(side.calendarId);
    UpdateData(TRUE);
    const int year = side.cal.GetYear();
    const int month = side.cal.GetMonth();
    const int day = side.cal.GetDay();
    side.work.SetDate(year, month, day);
    side.pick.SetDate(year, month, day);
    UpdateData(FALSE);
    if (m_bAutoCalculate == TRUE && side.recalcOnSelection == 1) {
        UpdateDayOfYear(index);
        side.recalcOnSelection = 0;
        Recalculate();
    } else {
        side.recalcOnSelection = 1;
    }
}

void COrvendalDlg::OnCal1SelChange(NMHDR*, LRESULT* result)
{
    OnCalSelChange(0);
    *result = 0;
}

void COrvendalDlg::OnCal2SelChange(NMHDR*, LRESULT* result)
{
    OnCalSelChange(1);
    *result = 0;
}

// Copies one date, as both its calendar and its picker hold it, onto the other.
void COrvendalDlg::CopyDate(int from)
{
    ValidateInterval();
    FocusControl(from == 0 ? IDC_COPY_1TO2 : IDC_COPY_2TO1);
    const DateSide source = Side(from);
    const DateSide target = Side(1 - from);
    target.cal = source.cal;
    target.pick = source.pick;
    UpdateData(FALSE);
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    Recalculate();
}

void COrvendalDlg::OnCopy1To2()
{
    CopyDate(0);
}

void COrvendalDlg::OnCopy2To1()
{
    CopyDate(1);
}

// Swaps the two dates, taking both from the calendars. No result depends on which date is the
// earlier, so nothing is recalculated.
void COrvendalDlg::OnSubstitute()
{
    ValidateInterval();
    FocusControl(IDC_SUBSTITUTE);
    m_dtWork1 = m_dtCal1;
    m_dtWork2 = m_dtCal2;
    m_dtCal1 = m_dtWork2;
    m_dtCal2 = m_dtWork1;
    m_dtPick1 = m_dtWork2;
    m_dtPick2 = m_dtWork1;
    UpdateData(FALSE);
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    UpdateData(FALSE);
}
