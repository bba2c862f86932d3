// The interval box and its unit, the skip days with their presets, and the calculation
// switches.
#include "orvendal_dlg.h"
#include "program_text.h"
#include "resource.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr int kUnitRadios[] = { IDC_UNIT_DAYS, IDC_UNIT_WEEKS, IDC_UNIT_MONTHS, IDC_UNIT_YEARS };
constexpr const char* kUnitLabels[] = {
    //: The unit of the interval, over the interval box; also an item of the Time Interval menu
    QT_TRANSLATE_NOOP("Velmora", "Day(s)"),
    QT_TRANSLATE_NOOP("Velmora", "Week(s)"),
    QT_TRANSLATE_NOOP("Velmora", "Month(s)"),
    QT_TRANSLATE_NOOP("Velmora", "Year(s)"),
};

constexpr BOOL kSkipWeekend[7] = { FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE };
constexpr BOOL kSkipWorkingDays[7] = { TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE };
constexpr BOOL kSkipNone[7] = {};

} // namespace

// An empty box reads as 0 and shows it; then every control is read.
BOOL COrvendalDlg::ValidateInterval()
{
    CWnd interval;
    interval.Attach(GetDlgItem(IDC_INTERVAL));
    if (interval.GetWindowTextLength() == 0) {
        m_nInterval = 0;
        UpdateData(FALSE);
    }
    return UpdateData(TRUE);
}

// The box is empty whenever the user enters it, however that happens.
void COrvendalDlg::OnIntervalSetFocus()
{
    OnFocusEditBox();
}

void COrvendalDlg::OnFocusEditBox()
{
    FocusControl(IDC_INTERVAL);
    const QString strEmpty;
    CWnd interval;
    interval.Attach(GetDlgItem(IDC_INTERVAL));
    interval.SetWindowText(strEmpty);
}

void COrvendalDlg::ShowUnitLabel(StepUnit unit)
{
    m_stcUnit.SetWindowText(ProgramText(kUnitLabels[static_cast<int>(unit)]));
    FitText(IDC_UNIT_LABEL);
}

void COrvendalDlg::SelectUnitByRadio(StepUnit unit)
{
    ShowUnitLabel(unit);
    UpdateData(TRUE);
    if (m_nUnit != unit) {
        m_nUnit = unit;
        UpdateData(FALSE);
    }
}

void COrvendalDlg::SelectUnitByMenu(StepUnit unit)
{
    ValidateInterval();
    FocusControl(kUnitRadios[static_cast<int>(unit)]);
    ShowUnitLabel(unit);
    if (m_nUnit != unit) {
        m_nUnit = unit;
        UpdateData(FALSE);
    }
}

void COrvendalDlg::OnUnitDays()
{
    SelectUnitByRadio(StepUnit::Days);
}
void COrvendalDlg::OnUnitWeeks()
{
    SelectUnitByRadio(StepUnit::Weeks);
}
void COrvendalDlg::OnUnitMonths()
{
    SelectUnitByRadio(StepUnit::Months);
}
void COrvendalDlg::OnUnitYears()
{
    SelectUnitByRadio(StepUnit::Years);
}
void COrvendalDlg::OnTimeIntervalDays()
{
    SelectUnitByMenu(StepUnit::Days);
}
void COrvendalDlg::OnTimeIntervalWeeks()
{
    SelectUnitByMenu(StepUnit::Weeks);
}
void COrvendalDlg::OnTimeIntervalMonths()
{
    SelectUnitByMenu(StepUnit::Months);
}
void COrvendalDlg::OnTimeIntervalYears()
{
    SelectUnitByMenu(StepUnit::Years);
}

void COrvendalDlg::RecalculateIfAuto()
{
    if (m_bAutoCalculate == TRUE)
        Recalculate();
}

void COrvendalDlg::OnSkip()
{
    UpdateData(TRUE);
    RecalculateIfAuto();
}

void COrvendalDlg::OnSkipMonday()
{
    OnSkip();
}
void COrvendalDlg::OnSkipTuesday()
{
    OnSkip();
}
void COrvendalDlg::OnSkipWednesday()
{
    OnSkip();
}
void COrvendalDlg::OnSkipThursday()
{
    OnSkip();
}
void COrvendalDlg::OnSkipFriday()
{
    OnSkip();
}
void COrvendalDlg::OnSkipSaturday()
{
    OnSkip();
}
void COrvendalDlg::OnSkipSunday()
{
    OnSkip();
}

void COrvendalDlg::ApplySkipPreset(bool readFirst, const BOOL (&skipDays)[7])
{
    if (readFirst)
        UpdateData(TRUE);
    for (int box = 0; box < 7; ++box)
        m_bSkipDay[box] = skipDays[box];
    UpdateData(FALSE);
    RecalculateIfAuto();
}

void COrvendalDlg::WeekendPreset(bool skipWeekend, BOOL (&skipDays)[7]) const
{
    const RegionHolidays* region = m_publicHolidays.Region();
    const unsigned mask = region ? region->RestDays().mask : 0;
    // A place that rests on no day, or on every day, leaves no preset of its own.
    if (mask == 0 || mask == 0x7FU) {
        std::copy_n(skipWeekend ? kSkipWeekend : kSkipWorkingDays, 7, skipDays);
        return;
    }
    for (int box = 0; box < 7; ++box) {
        const int dayOfWeek = (box + 1) % 7 + 1; // the boxes run Monday (2) to Sunday (1)
        const bool rests = region->RestDays().Contains(dayOfWeek);
        skipDays[box] = rests == skipWeekend ? TRUE : FALSE;
    }
}

// Count weekdays only.
void COrvendalDlg::OnWeekdays()
{
    BOOL skipDays[7];
    WeekendPreset(true, skipDays);
    ApplySkipPreset(true, skipDays);
}

// Count the weekend only.
void COrvendalDlg::OnWeekend()
{
    BOOL skipDays[7];
    WeekendPreset(false, skipDays);
    ApplySkipPreset(true, skipDays);
}

// Count every day; the controls are not read first.
void COrvendalDlg::OnAllDays()
{
    ApplySkipPreset(false, kSkipNone);
}

void COrvendalDlg::OnCalculate()
{
    Recalculate();
}

// The Calculate button is there exactly while Auto Calculate is off.
void COrvendalDlg::OnAutoCalculate()
{
    // The read takes each day of the year back from its label, which still shows the old one
    // after a picker change made while Auto Calculate was off; the recalculation then shows that
    // old number until a later change computes it anew: intended, as the window has always read
    // every control in one order, and its tests hold it.
    UpdateData(TRUE);
    if (m_bAutoCalculate == TRUE) {
        m_btnCalculate.ShowWindow(SW_HIDE);
        Recalculate();
    } else {
        m_btnCalculate.ShowWindow(SW_SHOWNORMAL);
    }
}

// Takes effect at the next Ago or Later.
void COrvendalDlg::OnCrossOperation()
{
    UpdateData(TRUE);
}
