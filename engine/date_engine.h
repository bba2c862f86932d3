#pragma once

#include "calendar.h"
#include "difference.h"
#include "holidays.h"
#include "message.h"
#include "ole_date_time.h"
#include "skipped_weekdays.h"
#include "stepped_date.h"
#include "win_types.h"

#include <optional>
#include <string>

// Which dates Later, Ago and Today change: the radio buttons under the calendars, in order.
enum class CalendarChoice {
    None = -1, // no button chosen
    First,
    Second,
    Both,
};

// The main window's calculation state and the operations on it: the difference between the
// two dates, stepping them, and the calendar rules they share. The window derives from this
// class; everything the calculations need of the window goes through the virtual hooks below,
// which do nothing here, so the engine runs and is tested without any window.
class CDateEngine
{
public:
    static constexpr const char* kCalculatingText = TRANSLATABLE("Velmora", "Calculating...");

    CDateEngine();
    virtual ~CDateEngine() = default;
    CDateEngine(const CDateEngine&) = delete;
    CDateEngine& operator=(const CDateEngine&) = delete;

    // The difference.
    void Recalculate();

    // Stepping.
    void OnAgo();
    void OnLater();
    void OnToday();

    void UpdateDayOfYear1();
    void UpdateDayOfYear2();
    // Both dates at once, in the pickers and the calendars, with their days of the year.
    void SetDates(const COleDateTime& first, const COleDateTime& second);

    // The weekdays the boxes leave out, by day of week.
    SkippedWeekdays Skipped() const { return SkippedWeekdays::OfBoxes(m_bSkipDay); }

    // Hooks to the window; here they do nothing.
    // Reads every control into its member; an empty interval box reads as 0.
    virtual BOOL ValidateInterval() { return TRUE; }
    // Shows the members in the controls.
    virtual void WriteControls() { }
    // What a long count hides while it runs and shows again at its end.
    virtual void ShowProgressBar(bool /*show*/) { }
    virtual void ShowDayResult(bool /*show*/) { }
    virtual void ShowOtherResults(bool /*show*/) { } // every result but the days, with labels
    virtual void StepProgress() { }
    enum class Button {
        Ago,
        Later,
        Today,
    };
    virtual void FocusButton(Button /*button*/) { }
    virtual void ShowMessage(const Message& /*message*/) { }

    // Inputs: what the window's controls hold, read before a command. The commands that move
    // dates write the dates back.
    COleDateTime m_dtPick1; // the pickers' dates, with their time of day
    COleDateTime m_dtPick2;
    COleDateTime m_dtCal1; // the calendars' dates
    COleDateTime m_dtCal2;
    BOOL m_bSkipDay[7] = {}; // Monday to Sunday, as the boxes run; TRUE = skipped
    int m_nInterval = 0;
    StepUnit m_nUnit = StepUnit::Days; // the unit radio buttons, in order
    CalendarChoice m_nCalendar = CalendarChoice::None;
    BOOL m_bCrossOperation = FALSE;
    BOOL m_bAutoCalculate = FALSE;
    // Every result counts through the later date, as if it were a day later; stepping is not
    // affected.
    BOOL m_bIncludeEndDate = FALSE;
    // Left out of the counts and of stepping by days like skipped weekdays, when set and not
    // empty; the engine does not own them.
    const HolidayDays* m_pHolidays = nullptr;

    // Results: written by the calculations for the window to show.
    int m_nDays = 0;
    int m_nWeeks = 0;
    int m_nWeekDays = 0;
    int m_nMonths = 0;
    int m_nMonthDays = 0;
    int m_nYears = 0;
    int m_nYearMonths = 0;
    int m_nYearDays = 0;
    int m_nDayOfYear1 = 0;
    int m_nDayOfYear2 = 0;
    std::string m_strCalculating; // the label shown during a long count

    // Working state: what the last command left on its way, which the window's hooks may see.
    COleDateTime m_dtToday;
    COleDateTime m_dtWork1;
    COleDateTime m_dtWork2;
    double m_dblDate1 = 0.0; // the walking dates of a long count, at each progress step
    double m_dblDate2 = 0.0;
    int m_nSkipCount = 0;

private:
    enum class Direction {
        Back,
        Forward,
    };

    int CountSkipBoxes() const;
    bool LeavesOutHolidays() const { return m_pHolidays && !m_pHolidays->Empty(); }
    // The days a count keeps: the weekdays that are not skipped, less the holidays left out.
    KeptDays Kept() const;

    void CountSkippedDays(int days);
    void WalkWithProgress(long long threshold, double endDay);
    void FormWeeks(const Difference& result);
    void CalculateMonthsAndYears(const Difference& result);

    void Step(Direction direction);
    bool PassesRangePreCheck(Direction direction) const;
    std::optional<calendar::CivilDate> Stepped(const COleDateTime& date, Direction direction) const;
    bool StepByDays(Direction direction);
    void StepByMonthsOrYears(Direction direction);
    // Whether the date of calendar index, 0 or 1, moves.
    bool Moves(int index) const;
    COleDateTime& SelectedWork(int index);
    void WriteBack();
};
