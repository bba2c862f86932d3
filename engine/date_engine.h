#pragma once

#include "calendar.h"
#include "ole_date_time.h"
#include "win_types.h"

#include <cstdint>
#include <span>
#include <string>

// The main window's calculation state and the operations on it: the difference between the
// two dates, stepping them, and the calendar rules they share. The window derives from this
// class; everything the calculations need of the window goes through the virtual hooks at the
// end, which do nothing here, so the engine runs and is tested without any window.
class CDateEngine
{
public:
    static constexpr const char* kRangeMessage = "The date is not within 1752 and 9999.";
    static constexpr const char* kCalculatingText = "Calculating...";

    CDateEngine();
    virtual ~CDateEngine() = default;
    CDateEngine(const CDateEngine&) = delete;
    CDateEngine& operator=(const CDateEngine&) = delete;

    // Calendar rules.
    int DaysInMonth(int year, int month);

    // The difference.
    void Recalculate();
    int CountDaysByYears(COleDateTime earlier, COleDateTime later);
    void CalculateMonthsAndYears();

    // Stepping.
    void OnAgo();
    void OnLater();
    void OnToday();
    void AddMonths(COleDateTime date);
    void SubtractMonths(COleDateTime date);
    void AddYears(COleDateTime date);
    void SubtractYears(COleDateTime date);

    void UpdateDayOfYear1();
    void UpdateDayOfYear2();

    // Hooks to the window.
    // Reads every control into its member; an empty interval box reads as 0.
    virtual BOOL ValidateInterval() { return TRUE; }
    // Shows the members in the controls.
    virtual void WriteControls() { }
    // Shows or hides these controls, in this order.
    virtual void ShowControls(std::span<const int> /*ids*/, bool /*show*/) { }
    virtual void StepProgress() { }
    virtual void FocusControl(int /*id*/) { }
    virtual void ShowMessage(const std::string& /*text*/) { }

    // Working state.
    int m_nDayCount = 0;
    COleDateTime m_dtWork2;
    COleDateTime m_dtWork1;

    // Inputs.
    int m_nCalendar = -1;    // 0 the 1st date moves, 1 the 2nd, 2 both
    BOOL m_bSkipDay[7] = {}; // Monday to Sunday
    BOOL m_bAutoCalculate = FALSE;

    // Results.
    int m_nYears = 0;
    int m_nYearDays = 0;
    int m_nYearMonths = 0;

    COleDateTime m_dtToday;
    int m_nSkipByDow[8] = {}; // by day of week, 1 = Sunday ... 7 = Saturday; 1 = skipped
    int m_nSkipCount = 0;
    COleDateTime m_dtPick1;
    COleDateTime m_dtPick2;
    double m_dblDate1 = 0.0;
    double m_dblDate2 = 0.0;
    int m_nMonthLength = 0;
    int m_nDayOfYear1 = 0;
    int m_nDayOfYear2 = 0;
    int m_nWeeks = 0;
    int m_nWeekDays = 0;
    int m_nYear1 = 0;
    int m_nYear2 = 0;
    int m_nDay1 = 0;
    int m_nDay2 = 0;
    int m_nMonth1 = 0;
    int m_nMonth2 = 0;
    int m_nYearDiff = 0;
    int m_nMonthDiff = 0;
    int m_nDayDiff = 0;
    int m_nInterval = 0;
    COleDateTime m_dtCal1;
    COleDateTime m_dtCal2;
    int m_nDays = 0;
    int m_nDoyFrom = 0;
    int m_nDoyTo = 0;
    int m_nUnit = 0; // 0 days, 1 weeks, 2 months, 3 years
    COleDateTime m_dtStepped;
    int m_nMonthDays = 0;
    int m_nMonths = 0;
    std::string m_strCalculating;
    std::string m_strMessage;
    COleDateTimeSpan m_spanStep;
    int m_nRemainderDays = 0;
    BOOL m_bCrossOperation = FALSE;

private:
    enum class Direction {
        Back,
        Forward,
    };

    int CountSkipBoxes() const;
    struct PickerDays
    {
        COleDateTime::Parts first;
        COleDateTime::Parts second;
    };

    void CountPlainDays(const PickerDays& days);
    void CountDays(const COleDateTime::Parts& earlier, const COleDateTime::Parts& later);
    void CalculateMonthsAndYears(const PickerDays& days);
    void CountSkippedDays();
    void WalkSkippedDays(long long threshold);
    void FormWeeks();
    void CountDayPartWindow(bool firstIsEarlier);

    void Step(Direction direction);
    bool PassesRangePreCheck(Direction direction) const;
    bool StepByDays(Direction direction);
    void StepByMonthsOrYears(Direction direction);
    void StepMonths(const COleDateTime& date, int sign);
    void StepYears(const COleDateTime& date, int sign);
    void SetSteppedDate(int year, int month, int day);
    COleDateTime& SelectedWork(int index);
    void WriteBack();
    void ShowRangeMessage();
};
