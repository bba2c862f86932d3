#include "date_engine.h"

#include <algorithm>
#include <cmath>

namespace {

// A count with skipped days shows its progress when it runs over more than this many days per
// progress step; there are ten steps to a long count, one every threshold + 1 days.
constexpr long long kLongCountThreshold = 700;

} // namespace

CDateEngine::CDateEngine()
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_dtToday = now;
    m_dtPick1 = now;
    m_dtPick2 = now;
    m_dtCal1 = now;
    m_dtCal2 = now;
}

void CDateEngine::UpdateDayOfYear1()
{
    m_nDayOfYear1 = m_dtPick1.GetDayOfYear();
}

void CDateEngine::UpdateDayOfYear2()
{
    m_nDayOfYear2 = m_dtPick2.GetDayOfYear();
}

void CDateEngine::SetDates(const COleDateTime& first, const COleDateTime& second)
{
    m_dtPick1 = m_dtCal1 = first;
    m_dtPick2 = m_dtCal2 = second;
    UpdateDayOfYear1();
    UpdateDayOfYear2();
}

int CDateEngine::CountSkipBoxes() const
{
    return static_cast<int>(std::count(std::begin(m_bSkipDay), std::end(m_bSkipDay), TRUE));
}

// ---- The difference ----

void CDateEngine::Recalculate()
{
    m_nSkipCount = CountSkipBoxes();
    m_dtWork1 = m_dtPick1;
    m_dtWork2 = m_dtPick2;
    // The pickers only ever hold dates of 1752 to 9999.
    if (m_dtPick1.GetStatus() != COleDateTime::valid
        || m_dtPick2.GetStatus() != COleDateTime::valid)
        return;
    const KeptDays kept = Kept();
    const LeftOut leftOut = LeftOut::By(kept, LeavesOutHolidays());
    const Difference result = DifferenceBetween(
        m_dtPick1.GetParts().date, m_dtPick2.GetParts().date, leftOut, m_bIncludeEndDate == TRUE);
    if (leftOut.kept) {
        CountSkippedDays(result.days);
    } else {
        m_nDays = result.days;
        WriteControls();
    }
    FormWeeks(result);
    CalculateMonthsAndYears(result);
}

KeptDays CDateEngine::Kept() const
{
    const SkippedWeekdays weekdays = Skipped();
    return LeavesOutHolidays() ? KeptDays(weekdays, *m_pHolidays) : KeptDays(weekdays);
}

// A count that leaves days out shows the days when it is done; over a long span it hides the
// results and shows its progress on the way.
void CDateEngine::CountSkippedDays(int days)
{
    // Measured on the pickers' dates, time of day included, through the day after the later
    // one when the end date is included.
    const double span = std::fabs(COleDateTime::LinearFromDate(m_dtPick1.m_dt)
        - COleDateTime::LinearFromDate(m_dtPick2.m_dt));
    const double endDay = m_bIncludeEndDate == TRUE ? 1.0 : 0.0;
    // A progress step every eleventh of the span, though there are ten steps: intended, as the
    // window has always counted, and the long-count threshold is meant in these steps, so the
    // two change together or not at all.
    const long long threshold
        = std::isfinite(span) ? static_cast<long long>((span + endDay) / 11) : 0;
    const bool longCount = threshold > kLongCountThreshold;
    if (longCount) {
        ShowProgressBar(true);
        m_strCalculating = kCalculatingText;
        ShowDayResult(false);
        WriteControls();
        ShowOtherResults(false);
        WalkWithProgress(threshold, endDay);
    }
    m_dtWork1 = m_dtPick1;
    m_dtWork2 = m_dtPick2;
    m_nDays = days;
    WriteControls();
    WriteControls();
    ShowDayResult(true);
    ShowOtherResults(true);
    ShowProgressBar(false);
    m_strCalculating.clear();
    WriteControls();
}

// A long count steps the progress at the start of every (threshold + 1)-th day walked back from
// the later calendar date, with the walking date at the same time of day.
void CDateEngine::WalkWithProgress(long long threshold, double endDay)
{
    m_dtWork1 = m_dtCal1;
    m_dtWork2 = m_dtCal2;
    m_dblDate1 = m_dtWork1;
    m_dblDate2 = m_dtWork2;
    const bool firstIsLater = m_dtCal2 < m_dtCal1;
    COleDateTime& walking = firstIsLater ? m_dtWork1 : m_dtWork2;
    double& walkingNumber = firstIsLater ? m_dblDate1 : m_dblDate2;
    const COleDateTime& fixed = firstIsLater ? m_dtCal2 : m_dtCal1;
    const double from = COleDateTime::LinearFromDate(walking.m_dt) + endDay;
    const long long passes
        = walking.GetSerialDay() + static_cast<long long>(endDay) - fixed.GetSerialDay();
    for (long long pass = threshold + 1; pass <= passes; pass += threshold + 1) {
        walking.m_dt = COleDateTime::DateFromLinear(from - static_cast<double>(pass - 1));
        walkingNumber = walking.m_dt;
        StepProgress();
        // The label already reads "Calculating..."; nothing between the steps changes it.
        WriteControls();
    }
}

void CDateEngine::FormWeeks(const Difference& result)
{
    m_nWeeks = result.weeks;
    m_nWeekDays = result.weekDays;
    WriteControls();
}

void CDateEngine::CalculateMonthsAndYears(const Difference& result)
{
    m_nYears = result.years;
    m_nMonths = result.months;
    m_nYearMonths = result.yearMonths;
    m_nMonthDays = result.monthDays;
    m_nYearDays = result.yearDays;
    WriteControls();
}

// ---- Stepping ----

void CDateEngine::OnAgo()
{
    Step(Direction::Back);
}

void CDateEngine::OnLater()
{
    Step(Direction::Forward);
}

void CDateEngine::Step(Direction direction)
{
    ValidateInterval();
    FocusButton(direction == Direction::Back ? Button::Ago : Button::Later);
    m_nSkipCount = CountSkipBoxes();
    if (!PassesRangePreCheck(direction)) {
        ShowMessage(RangeMessage());
        return;
    }

    m_dtWork1 = m_dtPick1;
    m_dtWork2 = m_dtPick2;
    if (m_nUnit == StepUnit::Months || m_nUnit == StepUnit::Years) {
        StepByMonthsOrYears(direction);
    } else if (!StepByDays(direction)) {
        ShowMessage(RangeMessage());
        return;
    }
    WriteBack();
    WriteControls();
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    Recalculate();
}

// Compares the raw count with the room between the limit date and the nearer of the two dates,
// time of day included, whichever date moves.
bool CDateEngine::PassesRangePreCheck(Direction direction) const
{
    if (direction == Direction::Back) {
        const COleDateTime limit(static_cast<DATE>(kAgoLimit));
        const COleDateTime& earlier = m_dtPick1 < m_dtPick2 ? m_dtPick1 : m_dtPick2;
        const long room = (earlier - limit).GetDays();
        return m_nInterval <= room / 7 * (7 - m_nSkipCount);
    }
    const COleDateTime limit(static_cast<DATE>(kLaterLimit));
    const COleDateTime& later = m_dtPick1 >= m_dtPick2 ? m_dtPick1 : m_dtPick2;
    return m_nInterval <= (limit - later).GetDays();
}

bool CDateEngine::Moves(int index) const
{
    return m_nCalendar == CalendarChoice::Both
        || m_nCalendar == (index == 0 ? CalendarChoice::First : CalendarChoice::Second);
}

COleDateTime& CDateEngine::SelectedWork(int index)
{
    return index == 0 ? m_dtWork1 : m_dtWork2;
}

std::optional<calendar::CivilDate> CDateEngine::Stepped(
    const COleDateTime& date, Direction direction) const
{
    const KeptDays kept = Kept();
    return SteppedDate(date.GetParts().date, m_nInterval, m_nUnit, direction == Direction::Forward,
        LeftOut::By(kept, LeavesOutHolidays()));
}

// Day and week steps keep the time of day. When any selected date would leave the supported
// years, nothing moves and the result is false.
bool CDateEngine::StepByDays(Direction direction)
{
    long long moves[2] = { 0, 0 };
    for (int index = 0; index < 2; ++index) {
        if (!Moves(index))
            continue;
        const COleDateTime& work = SelectedWork(index);
        const std::optional<calendar::CivilDate> day = Stepped(work, direction);
        if (!day)
            return false;
        moves[index]
            = calendar::SerialFromCivil(day->year, day->month, day->day) - work.GetSerialDay();
    }
    for (int index = 0; index < 2; ++index)
        SelectedWork(index) += COleDateTimeSpan(static_cast<double>(moves[index]));
    return true;
}

// Month and year steps land at 00:00. Each date is refused on its own, with the range message,
// and stays as it was.
void CDateEngine::StepByMonthsOrYears(Direction direction)
{
    for (int index = 0; index < 2; ++index) {
        if (!Moves(index))
            continue;
        COleDateTime& work = SelectedWork(index);
        if (const std::optional<calendar::CivilDate> day = Stepped(work, direction))
            work.SetDate(day->year, day->month, day->day);
        else
            ShowMessage(RangeMessage());
    }
}

void CDateEngine::OnToday()
{
    ValidateInterval();
    FocusButton(Button::Today);
    const calendar::CivilDate now = COleDateTime::GetCurrentTime().GetParts().date;
    m_dtToday.SetDate(now.year, now.month, now.day);
    if (Moves(0))
        m_dtCal1 = m_dtPick1 = m_dtToday;
    if (Moves(1))
        m_dtCal2 = m_dtPick2 = m_dtToday;
    if (m_nCalendar != CalendarChoice::None) {
        WriteControls();
        if (Moves(0))
            UpdateDayOfYear1();
        if (Moves(1))
            UpdateDayOfYear2();
    }
    WriteControls();
    if (m_bAutoCalculate == TRUE)
        Recalculate();
}

void CDateEngine::WriteBack()
{
    const bool cross = m_bCrossOperation == TRUE;
    if (cross && m_nCalendar == CalendarChoice::First) {
        m_dtCal2 = m_dtPick2 = m_dtWork1;
    } else if (cross && m_nCalendar == CalendarChoice::Second) {
        m_dtCal1 = m_dtPick1 = m_dtWork2;
    } else {
        m_dtCal1 = m_dtPick1 = m_dtWork1;
        m_dtCal2 = m_dtPick2 = m_dtWork2;
    }
}
