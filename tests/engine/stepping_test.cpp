#include "recording_engine.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr StepUnit kDays = StepUnit::Days;
constexpr StepUnit kWeeks = StepUnit::Weeks;
constexpr StepUnit kMonths = StepUnit::Months;
constexpr StepUnit kYears = StepUnit::Years;
constexpr CalendarChoice kFirst = CalendarChoice::First;
constexpr CalendarChoice kSecond = CalendarChoice::Second;
constexpr CalendarChoice kBoth = CalendarChoice::Both;

enum class Command {
    Ago,
    Later,
};

struct StepSetup
{
    COleDateTime first;
    COleDateTime second;
    StepUnit unit = kDays;
    int interval = 1;
    CalendarChoice calendar = kFirst;
    std::initializer_list<int> skipped = {};
    bool cross = false;
};

void RunStep(RecordingEngine& engine, Command command, const StepSetup& setup)
{
    engine.SetDates(setup.first, setup.second);
    engine.m_nUnit = setup.unit;
    engine.m_nInterval = setup.interval;
    engine.m_nCalendar = setup.calendar;
    engine.SkipWeekdays(setup.skipped);
    engine.m_bCrossOperation = setup.cross ? TRUE : FALSE;
    command == Command::Ago ? engine.OnAgo() : engine.OnLater();
}

struct StepCase
{
    const char* name;
    Command command;
    StepSetup setup;
    COleDateTime expectedFirst;
    COleDateTime expectedSecond;
    int messages = 0;
};

const std::initializer_list<int> kWeekend = { kSaturday, kSunday };
const std::initializer_list<int> kEveryDay
    = { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };
const COleDateTime kFar = Date(2500, 6, 15);

void CheckSteps(const std::vector<StepCase>& cases)
{
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngine engine;
        RunStep(engine, c.command, c.setup);
        EXPECT_EQ(engine.m_dtPick1, c.expectedFirst)
            << engine.m_dtPick1.GetYear() << "-" << engine.m_dtPick1.GetMonth() << "-"
            << engine.m_dtPick1.GetDay() << " " << engine.m_dtPick1.GetHour();
        EXPECT_EQ(engine.m_dtPick2, c.expectedSecond);
        EXPECT_EQ(engine.m_dtCal1, engine.m_dtPick1);
        EXPECT_EQ(engine.m_dtCal2, engine.m_dtPick2);
        EXPECT_EQ(static_cast<int>(engine.messages.size()), c.messages);
        for (const std::string& message : engine.messages)
            EXPECT_EQ(message, "The date is not within 1752 and 9999.");
    }
}

TEST(MonthAndYearSteps, ClampTheDayAndDropTheTimeOfDay)
{
    CheckSteps({
        { "31 January plus a month", Command::Later, { Date(2006, 1, 31, 9), kFar, kMonths, 1 },
            Date(2006, 2, 28), kFar },
        { "into a leap February", Command::Later, { Date(2004, 1, 31), kFar, kMonths, 1 },
            Date(2004, 2, 29), kFar },
        { "31 March minus a month", Command::Ago, { Date(2006, 3, 31), kFar, kMonths, 1 },
            Date(2006, 2, 28), kFar },
        { "over New Year", Command::Later, { Date(2005, 12, 31), kFar, kMonths, 2 },
            Date(2006, 2, 28), kFar },
        { "back over New Year", Command::Ago, { Date(2006, 1, 15), kFar, kMonths, 14 },
            Date(2004, 11, 15), kFar },
        { "leap day plus a year", Command::Later, { Date(2004, 2, 29), kFar, kYears, 1 },
            Date(2005, 2, 28), kFar },
        { "leap day minus four years", Command::Ago, { Date(2004, 2, 29), kFar, kYears, 4 },
            Date(2000, 2, 29), kFar },
        { "to 1900, no leap year", Command::Ago, { Date(1904, 2, 29), kFar, kYears, 4 },
            Date(1900, 2, 28), kFar },
        { "plus a year into 9999", Command::Later,
            { Date(9998, 11, 15), Date(2006, 1, 1), kYears, 1 }, Date(9999, 11, 15),
            Date(2006, 1, 1) },
        { "minus a year into 1752", Command::Ago,
            { Date(1753, 3, 15), Date(2006, 1, 1), kYears, 1, kFirst }, Date(1752, 3, 15),
            Date(2006, 1, 1) },
        { "both dates", Command::Later,
            { Date(2006, 1, 31, 8), Date(2006, 3, 31, 20), kMonths, 1, kBoth }, Date(2006, 2, 28),
            Date(2006, 4, 30) },
        { "zero months keeps the day at 00:00", Command::Later,
            { Date(2006, 5, 5, 13), kFar, kMonths, 0 }, Date(2006, 5, 5), kFar },
        { "negative years keep the day at 00:00", Command::Ago,
            { Date(2006, 5, 5, 13), kFar, kYears, -3 }, Date(2006, 5, 5), kFar },
        { "negative months keep the day at 00:00", Command::Later,
            { Date(2006, 5, 5, 13), kFar, kMonths, -3 }, Date(2006, 5, 5), kFar },
    });
}

TEST(MonthAndYearSteps, AreRefusedOutsideTheirYearsDateByDate)
{
    CheckSteps({
        { "months into 9999", Command::Later,
            { Date(9998, 11, 15, 7), Date(2006, 1, 1), kMonths, 2 }, Date(9998, 11, 15, 7),
            Date(2006, 1, 1), 1 },
        { "months into 1752", Command::Ago, { Date(1753, 1, 15, 7), kFar, kMonths, 1 },
            Date(1753, 1, 15, 7), kFar, 1 },
        { "zero months in 9999", Command::Later,
            { Date(9999, 1, 15, 7), Date(2006, 1, 1), kMonths, 0 }, Date(9999, 1, 15, 7),
            Date(2006, 1, 1), 1 },
        { "zero months in 1752", Command::Ago, { Date(1752, 11, 15, 7), kFar, kMonths, 0 },
            Date(1752, 11, 15, 7), kFar, 1 },
        { "years past 9999", Command::Later, { Date(9998, 11, 15, 7), Date(2006, 1, 1), kYears, 2 },
            Date(9998, 11, 15, 7), Date(2006, 1, 1), 1 },
        // The refused date keeps its value; the other one moves.
        { "both dates, one refused", Command::Later,
            { Date(9998, 11, 15, 7), Date(2006, 1, 31, 7), kMonths, 2, kBoth },
            Date(9998, 11, 15, 7), Date(2006, 3, 31), 1 },
        { "both dates refused", Command::Ago,
            { Date(1753, 1, 15), Date(1753, 1, 20), kMonths, 1, kBoth }, Date(1753, 1, 15),
            Date(1753, 1, 20), 2 },
    });
}

TEST(DaySteps, MoveByDaysOrWeeksAndKeepTheTimeOfDay)
{
    CheckSteps({
        { "days later", Command::Later, { Date(2006, 3, 1, 9), kFar, kDays, 10 },
            Date(2006, 3, 11, 9), kFar },
        { "days ago", Command::Ago, { Date(2006, 3, 1, 9), kFar, kDays, 10 }, Date(2006, 2, 19, 9),
            kFar },
        { "weeks later, 2nd date", Command::Later,
            { kFar, Date(2006, 3, 1, 9), kWeeks, 2, kSecond }, kFar, Date(2006, 3, 15, 9) },
        { "zero days", Command::Later, { Date(2006, 3, 1, 9), kFar, kDays, 0 }, Date(2006, 3, 1, 9),
            kFar },
        { "ago by minus 3 moves forward", Command::Ago, { Date(2006, 3, 1, 9), kFar, kDays, -3 },
            Date(2006, 3, 4, 9), kFar },
        { "later by minus 1 week moves back", Command::Later,
            { Date(2006, 3, 1, 9), kFar, kWeeks, -1 }, Date(2006, 2, 22, 9), kFar },
        { "both dates across the epoch", Command::Ago,
            { Date(1900, 1, 2, 6), Date(1900, 1, 1, 18), kDays, 4, kBoth }, Date(1899, 12, 29, 6),
            Date(1899, 12, 28, 18) },
    });
}

TEST(DaySteps, WalkOverSkippedWeekdays)
{
    // 3 March 2006 is a Friday.
    CheckSteps({
        { "Friday to Monday", Command::Later,
            { Date(2006, 3, 3, 9), kFar, kDays, 1, kFirst, kWeekend }, Date(2006, 3, 6, 9), kFar },
        { "Monday back to Friday", Command::Ago,
            { Date(2006, 3, 6, 9), kFar, kDays, 1, kFirst, kWeekend }, Date(2006, 3, 3, 9), kFar },
        { "Saturday to Monday", Command::Later,
            { Date(2006, 3, 4), kFar, kDays, 1, kFirst, kWeekend }, Date(2006, 3, 6), kFar },
        { "five working days", Command::Later,
            { Date(2006, 3, 6), kFar, kDays, 5, kFirst, kWeekend }, Date(2006, 3, 13), kFar },
        { "zero days", Command::Later, { Date(2006, 3, 4), kFar, kDays, 0, kFirst, kWeekend },
            Date(2006, 3, 4), kFar },
        { "a negative count does not move", Command::Ago,
            { Date(2006, 3, 4), kFar, kDays, -5, kFirst, kWeekend }, Date(2006, 3, 4), kFar },
        { "every weekday skipped: nothing moves", Command::Later,
            { Date(2006, 3, 4, 9), kFar, kDays, 3, kFirst, kEveryDay }, Date(2006, 3, 4, 9), kFar },
    });
}

TEST(DaySteps, WeekStepsNeverSkipWeekdays)
{
    const COleDateTime friday = Date(2006, 3, 3, 9);
    const COleDateTime saturday = Date(2006, 3, 4, 9);
    for (const Command command : { Command::Ago, Command::Later }) {
        const double direction = command == Command::Later ? 7.0 : -7.0;
        for (const CalendarChoice calendar : { kFirst, kSecond, kBoth }) {
            SCOPED_TRACE(static_cast<int>(calendar));
            RecordingEngine engine;
            RunStep(engine, command, { friday, saturday, kWeeks, 1, calendar, kWeekend });
            const bool first = calendar != kSecond;
            const bool second = calendar != kFirst;
            EXPECT_EQ(engine.m_dtPick1, first ? friday + COleDateTimeSpan(direction) : friday);
            EXPECT_EQ(engine.m_dtPick2, second ? saturday + COleDateTimeSpan(direction) : saturday);
        }
    }
}

TEST(CrossOperation, PutsTheSteppedDateIntoTheOtherCalendar)
{
    const COleDateTime first = Date(2006, 3, 1);
    CheckSteps({
        { "later, 1st calendar", Command::Later, { first, first, kDays, 10, kFirst, {}, true },
            first, Date(2006, 3, 11) },
        { "ago, 1st calendar", Command::Ago, { first, first, kDays, 10, kFirst, {}, true }, first,
            Date(2006, 2, 19) },
        { "later, 2nd calendar", Command::Later,
            { Date(2006, 1, 1), first, kMonths, 1, kSecond, {}, true }, Date(2006, 4, 1), first },
        { "both calendars step in place", Command::Later,
            { first, Date(2006, 4, 1), kDays, 10, kBoth, {}, true }, Date(2006, 3, 11),
            Date(2006, 4, 11) },
        // Nothing moves, but the unmoved date is still written across.
        { "every weekday skipped", Command::Later,
            { first, Date(2006, 4, 1), kDays, 3, kFirst, kEveryDay, true }, first, first },
    });

    RecordingEngine engine;
    RunStep(engine, Command::Later, { first, first, kDays, 10, kFirst, {}, true });
    EXPECT_EQ(engine.m_nDays, 10);
}

TEST(RangePreCheck, MeasuresFromTheNearerOfBothDates)
{
    const COleDateTime ago29October = Date(1752, 10, 29);
    CheckSteps({
        { "later from a date at the end refused", Command::Later,
            { Date(2006, 1, 1), Date(9999, 12, 31), kDays, 1, kFirst }, Date(2006, 1, 1),
            Date(9999, 12, 31), 1 },
        { "later to the last day accepted", Command::Later,
            { Date(2006, 1, 1), Date(9999, 12, 30), kDays, 1, kSecond }, Date(2006, 1, 1),
            Date(9999, 12, 31) },
        { "ago by the room accepted", Command::Ago, { ago29October, kFar, kDays, 28 },
            Date(1752, 10, 1), kFar },
        { "ago past the room refused", Command::Ago, { ago29October, kFar, kDays, 29 },
            ago29October, kFar, 1 },
        { "ago with skipped days: 4 weeks of 5", Command::Ago,
            { ago29October, kFar, kDays, 20, kFirst, kWeekend }, Date(1752, 10, 2), kFar },
        { "ago with skipped days refused", Command::Ago,
            { ago29October, kFar, kDays, 21, kFirst, kWeekend }, ago29October, kFar, 1 },
        { "the earlier date is measured", Command::Ago,
            { Date(1752, 11, 1), Date(2006, 1, 1), kDays, 100, kSecond }, Date(1752, 11, 1),
            Date(2006, 1, 1), 1 },
        { "every weekday skipped leaves no room", Command::Ago,
            { Date(2006, 1, 1), kFar, kDays, 1, kFirst, kEveryDay }, Date(2006, 1, 1), kFar, 1 },
    });
}

// No step, whatever its unit and sign, may carry a date out of 1752 to 9999; it is refused and
// nothing changes.
TEST(RangeGuard, RefusesEveryStepThatWouldLeaveTheYears)
{
    CheckSteps({
        { "weeks past 9999", Command::Later, { Date(9999, 12, 20), Date(2006, 1, 1), kWeeks, 2 },
            Date(9999, 12, 20), Date(2006, 1, 1), 1 },
        // The pre-check allows 8 weeks' room as 56: those weeks would reach 1751.
        { "weeks before 1752", Command::Ago, { Date(1752, 12, 1), kFar, kWeeks, 56 },
            Date(1752, 12, 1), kFar, 1 },
        { "weeks back into early 1752", Command::Ago, { Date(1752, 12, 1), kFar, kWeeks, 40 },
            Date(1752, 2, 25), kFar },
        { "skip walk past 9999", Command::Later,
            { Date(9999, 12, 24), Date(2006, 1, 1), kDays, 6, kFirst, kWeekend },
            Date(9999, 12, 24), Date(2006, 1, 1), 1 },
        { "ago by a negative count past 9999", Command::Ago,
            { Date(9999, 12, 30), Date(2006, 1, 1), kDays, -5 }, Date(9999, 12, 30),
            Date(2006, 1, 1), 1 },
        { "later by a negative count before 1752", Command::Later,
            { Date(1752, 1, 3), kFar, kDays, -5 }, Date(1752, 1, 3), kFar, 1 },
        { "the most negative weeks", Command::Ago, { Date(2006, 1, 1), kFar, kWeeks, INT_MIN },
            Date(2006, 1, 1), kFar, 1 },
        { "the most weeks, later by minus", Command::Later, { kFar, kFar, kWeeks, INT_MIN, kBoth },
            kFar, kFar, 1 },
        { "one of both dates would leave", Command::Ago,
            { Date(2006, 1, 1), Date(9999, 12, 28), kDays, -7, kBoth }, Date(2006, 1, 1),
            Date(9999, 12, 28), 1 },
        { "to the very first day", Command::Later, { Date(1752, 1, 8, 5), kFar, kWeeks, -1 },
            Date(1752, 1, 1, 5), kFar },
        { "to the very last day", Command::Later,
            { Date(9999, 12, 24, 23), Date(2006, 1, 1), kWeeks, 1 }, Date(9999, 12, 31, 23),
            Date(2006, 1, 1) },
    });
}

TEST(RangeGuard, ARefusedStepChangesAndRecalculatesNothing)
{
    RecordingEngine engine;
    engine.m_nDays = 123;
    RunStep(engine, Command::Later, { Date(9999, 12, 20), Date(2006, 1, 1), kWeeks, 2 });
    const std::vector<std::string> expected = { "validate", "focus Later", "message" };
    EXPECT_EQ(engine.events, expected);
    EXPECT_EQ(engine.m_nDays, 123);
}

TEST(AgoAndLater, ReadTheWindowFocusTheButtonAndAlwaysRecalculate)
{
    RecordingEngine engine;
    engine.m_bAutoCalculate = FALSE;
    RunStep(engine, Command::Ago, { Date(2006, 3, 10), Date(2006, 3, 1), kDays, 2 });
    ASSERT_GE(engine.events.size(), 3U);
    EXPECT_EQ(engine.events[0], "validate");
    EXPECT_EQ(engine.events[1], "focus Ago");
    EXPECT_EQ(engine.m_nDays, 7);
    EXPECT_EQ(engine.m_nDayOfYear1, 67);
    EXPECT_EQ(engine.m_nDayOfYear2, 60);

    RecordingEngine refused;
    RunStep(refused, Command::Ago, { Date(1752, 10, 5), Date(2006, 3, 1), kDays, 5 });
    const std::vector<std::string> expected = { "validate", "focus Ago", "message" };
    EXPECT_EQ(refused.events, expected) << "the pre-check refuses before anything moves";
}

TEST(Today, SetsTheChosenDatesToTodayAtMidnight)
{
    const COleDateTime::Clock previous
        = COleDateTime::SetClock([] { return Date(2006, 7, 14, 16, 45); });
    struct Case
    {
        CalendarChoice calendar;
        bool firstMoves;
        bool secondMoves;
        int days;
    };
    for (const Case c : { Case { kFirst, true, false, 1623 }, Case { kSecond, false, true, 2020 },
             Case { kBoth, true, true, 0 } }) {
        SCOPED_TRACE(static_cast<int>(c.calendar));
        RecordingEngine engine;
        engine.SetDates(Date(2001, 1, 1, 5), Date(2002, 2, 2, 5));
        engine.m_nCalendar = c.calendar;
        engine.m_bAutoCalculate = TRUE;
        engine.m_bCrossOperation = TRUE;
        engine.OnToday();
        EXPECT_EQ(engine.m_dtToday, Date(2006, 7, 14));
        EXPECT_EQ(engine.m_dtPick1, c.firstMoves ? Date(2006, 7, 14) : Date(2001, 1, 1, 5));
        EXPECT_EQ(engine.m_dtCal1, engine.m_dtPick1);
        EXPECT_EQ(engine.m_dtPick2, c.secondMoves ? Date(2006, 7, 14) : Date(2002, 2, 2, 5));
        EXPECT_EQ(engine.m_dtCal2, engine.m_dtPick2);
        EXPECT_EQ(engine.events[1], "focus Today");
        EXPECT_EQ(engine.m_nDayOfYear1, c.firstMoves ? 195 : 0);
        EXPECT_EQ(engine.m_nDayOfYear2, c.secondMoves ? 195 : 0);
        EXPECT_EQ(engine.m_nDays, c.days) << "recalculated";
    }

    RecordingEngine notCalculating;
    notCalculating.m_nCalendar = kBoth;
    notCalculating.m_nDays = 42;
    notCalculating.OnToday();
    EXPECT_EQ(notCalculating.m_nDays, 42) << "Auto Calculate off: the results stay";
    COleDateTime::SetClock(previous);
}

} // namespace
