// The interval box and its unit, the skip days with their presets, and the calculation
// switches.
#include "orvendal_dlg.h"
#include "program_text.h"
#include "resource.h"

#include <QtGlobal>

namespace {

constexpr int kUnitRadios[] = { IDC_UNIT_DAYS, IDC_UNIT_WEEKS, IDC_UNIT_MONTHS, IDC_UNIT_YEARS };
constexpr const char* kUnitLabels[] = {
    QT_TRANSLATE_NOOP("Velmora", "Day(s)"),
    QT_TRANSLATE_NOOP("Velmora", "Week(s)"),
    QT_TRANSLATE_NOOP("Velmora", "Month(s)"),
    QT_TRANSLATE_NOOP("Velmora", "Year(s)"),
};

// The day of week (1 = Sunday) of each skip box, Monday to Sunday.
constexpr int kDayOfWeekOfBox[] = { 2, 3, 4, 5, 6, 7, 1 };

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

void COrvendalDlg::ShowUnitLabel(int unit)
{
    m_stcUnit.SetWindowText(ProgramText(kUnitLabels[unit]));
}

void COrvendalDlg::SelectUnitByRadio(int unit)
{
    ShowUnitLabel(unit);
    UpdateData(TRUE);
    if (m_nUnit != unit) {
        m_nUnit = unit;
        UpdateData(FALSE);
    }
}

void COrvendalDlg::SelectUnitByMenu(int unit)
{
    ValidateInterval();
    FocusControl(kUnitRadios[unit]);
    ShowUnitLabel(unit);
    if (m_nUnit != unit) {
        m_nUnit = unit;
        UpdateData(FALSE);
    }
}

void COrvendalDlg::OnUnitDays()
{
    SelectUnitByRadio(0);
}
void COrvendalDlg::OnUnitWeeks()
{
    SelectUnitByRadio(1);
}
void COrvendalDlg::OnUnitMonths()
{
    SelectUnitByRadio(2);
}
void COrvendalDlg::OnUnitYears()
{
    SelectUnitByRadio(3);
}
void COrvendalDlg::OnTimeIntervalDays()
{
    SelectUnitByMenu(0);
}
void COrvendalDlg::OnTimeIntervalWeeks()
{
    SelectUnitByMenu(1);
}
void COrvendalDlg::OnTimeIntervalMonths()
{
    SelectUnitByMenu(2);
}
void COrvendalDlg::OnTimeIntervalYears()
{
    SelectUnitByMenu(3);
}

void COrvendalDlg::RecalculateIfAuto()
{
    if (m_bAutoCalculate == TRUE)
        Recalculate();
}

// The flag by day of week follows the box in the same step.
void COrvendalDlg::OnSkip(int box)
{
    UpdateData(TRUE);
    m_nSkipByDow[kDayOfWeekOfBox[box]] = m_bSkipDay[box] == TRUE ? 1 : 0;
    RecalculateIfAuto();
}

void COrvendalDlg::OnSkipMonday()
{
    OnSkip(0);
}
void COrvendalDlg::OnSkipTuesday()
{
    OnSkip(1);
}
void COrvendalDlg::OnSkipWednesday()
{
    OnSkip(2);
}
void COrvendalDlg::OnSkipThursday()
{
    OnSkip(3);
}
void COrvendalDlg::OnSkipFriday()
{
    OnSkip(4);
}
void COrvendalDlg::OnSkipSaturday()
{
    OnSkip(5);
}
void COrvendalDlg::OnSkipSunday()
{
    OnSkip(6);
}

void COrvendalDlg::ApplySkipPreset(bool readFirst, const BOOL (&skipDays)[7])
{
    if (readFirst)
        UpdateData(TRUE);
    for (int box = 0; box < 7; ++box)
        m_bSkipDay[box] = skipDays[box];
    UpdateData(FALSE);
    SkipDaysOfTheBoxes();
    RecalculateIfAuto();
}

void COrvendalDlg::SkipDaysOfTheBoxes()
{
    for (int box = 0; box < 7; ++box)
        m_nSkipByDow[kDayOfWeekOfBox[box]] = m_bSkipDay[box] == TRUE ? 1 : 0;
}

// Count weekdays only.
void COrvendalDlg::OnWeekdays()
{
    ApplySkipPreset(true, kSkipWeekend);
}

// Count the weekend only.
void COrvendalDlg::OnWeekend()
{
    ApplySkipPreset(true, kSkipWorkingDays);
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

// The bar draws itself.
void COrvendalDlg::OnProgressCustomDraw(NMHDR*, LRESULT* result)
{
    *result = 0;
}
