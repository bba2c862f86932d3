// Which date the commands act on, keeping each calendar and its picker on the same day, and
// copying and swapping the two dates.
#include "orvendal_dlg.h"
#include "resource.h"

namespace {

constexpr int kCalendars[] = { IDC_MONTH_CAL1, IDC_MONTH_CAL2 };

} // namespace

void COrvendalDlg::ChooseCalendar(int focusId, int calendar)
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
    ChooseCalendar(IDC_PICK1, 0);
}

void COrvendalDlg::OnCalendar2()
{
    ChooseCalendar(IDC_PICK2, 1);
}

void COrvendalDlg::OnBothCalendars()
{
    ChooseCalendar(IDC_BOTH_CALENDARS, 2);
}

void COrvendalDlg::OnPick1SetFocus(NMHDR*, LRESULT* result)
{
    m_nCalendar = 0;
    UpdateData(FALSE);
    *result = 0;
}

void COrvendalDlg::OnPick2SetFocus(NMHDR*, LRESULT* result)
{
    m_nCalendar = 1;
    UpdateData(FALSE);
    *result = 0;
}

// A picker's whole value, time of day included, goes to its calendar.
void COrvendalDlg::OnPickChange(int index)
{
    UpdateData(TRUE);
    COleDateTime& work = index == 0 ? m_dtWork1 : m_dtWork2;
    work = index == 0 ? m_dtPick1 : m_dtPick2;
    (index == 0 ? m_dtCal1 : m_dtCal2) = work;
    UpdateData(FALSE);
    index == 0 ? UpdateDayOfYear1() : UpdateDayOfYear2();
    if (m_bAutoCalculate == TRUE)
        Recalculate();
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
    (index == 0 ? m_wRecalcOnSel1 : m_wRecalcOnSel2) = 1;
    ValidateInterval();
    FocusControl(kCalendars[index]);
    m_nCalendar = index;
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
    ValidateInterval();
    FocusControl(kCalendars[index]);
    (index == 0 ? m_wRecalcOnSel1 : m_wRecalcOnSel2) = 1;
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
    ValidateInterval();
    FocusControl(kCalendars[index]);
    UpdateData(TRUE);
    const COleDateTime& calendar = index == 0 ? m_dtCal1 : m_dtCal2;
    const int year = calendar.GetYear();
    const int month = calendar.GetMonth();
    const int day = calendar.GetDay();
    (index == 0 ? m_dtWork1 : m_dtWork2).SetDate(year, month, day);
    (index == 0 ? m_dtPick1 : m_dtPick2).SetDate(year, month, day);
    UpdateData(FALSE);
    WORD& recalcOnSelection = index == 0 ? m_wRecalcOnSel1 : m_wRecalcOnSel2;
    if (m_bAutoCalculate == TRUE && recalcOnSelection == 1) {
        index == 0 ? UpdateDayOfYear1() : UpdateDayOfYear2();
        recalcOnSelection = 0;
        Recalculate();
    } else {
        recalcOnSelection = 1;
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
    if (from == 0) {
        m_dtCal2 = m_dtCal1;
        m_dtPick2 = m_dtPick1;
    } else {
        m_dtCal1 = m_dtCal2;
        m_dtPick1 = m_dtPick2;
    }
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
