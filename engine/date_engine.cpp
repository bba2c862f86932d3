#include "date_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

using calendar::SerialDay;

// No step may carry a date out of these days.
constexpr SerialDay kFirstSteppedDay = calendar::SerialFromCivil(1752, 1, 1);
constexpr SerialDay kLastSteppedDay = calendar::SerialFromCivil(9999, 12, 31);

// The dates, at 00:00, from which the room for Ago and Later is measured.
constexpr SerialDay kAgoLimit = calendar::SerialFromCivil(1752, 10, 1);
constexpr SerialDay kLaterLimit = calendar::SerialFromCivil(9999, 12, 31);

// A count with skipped days shows its progress when it runs over more than this many days per
// progress step; there are ten steps to a long count, one every threshold + 1 days.
constexpr long long kLongCountThreshold = 700;

constexpr int kUnitDays = 0;
constexpr int kUnitWeeks = 1;
constexpr int kUnitMonths = 2;
constexpr int kUnitYears = 3;

COleDateTimeSpan WholeDays(long long days)
{
    return COleDateTimeSpan(static_cast<double>(days));
}

long long FloorDiv(long long value, long long divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

CDateEngine::CDateEngine()
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_dtToday = now;
    m_dtPick1 = now;
    m_dtPick2 = now;
    m_dtCal1 = now;
    m_dtCal2 = now;
    m_dtStepped = now;
}

int CDateEngine::DaysInMonth(int year, int month)
{
    // An impossible month answers with the length found last.
    if (month >= 1 && month <= 12)
        m_nMonthLength = calendar::DaysInMonth(year, month);
    return m_nMonthLength;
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

CDateEngine::Decoded CDateEngine::Decode(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return { false, COleDateTime::LinearFromDate(date), {} };
    return { true, COleDateTime::LinearFromDate(date), date.GetParts() };
}

CDateEngine::Dates CDateEngine::DecodeDates() const
{
    Dates dates { Decode(m_dtPick1), Decode(m_dtPick2), Decode(m_dtCal1), Decode(m_dtCal2) };
    if (m_bIncludeEndDate && dates.cal1.valid && dates.cal2.valid) {
        // The later date a day later, also past 31 December 9999: the calculations work on
        // day numbers, which go on.
        const bool firstIsLater = dates.cal2 < dates.cal1;
        for (Decoded* later : { firstIsLater ? &dates.pick1 : &dates.pick2,
                 firstIsLater ? &dates.cal1 : &dates.cal2 }) {
            later->linear += 1.0;
            ++later->parts.serial;
            later->parts.date = calendar::CivilFromSerial(later->parts.serial);
        }
    }
    return dates;
}

void CDateEngine::Recalculate()
{
    m_nDayCount = 0;
    m_nSkipCount = CountSkipBoxes();
    m_dtWork1 = m_dtPick1;
    m_dtWork2 = m_dtPick2;
    const Dates dates = DecodeDates();
    const SkippedWeekdays weekdays(m_nSkipByDow);
    const KeptDays kept = Kept(weekdays);
    if (m_nSkipCount == 0 && !LeavesOutHolidays()) {
        CountPlainDays(dates);
        m_nDays = m_nDayCount;
        m_nRemainderDays = m_nDayCount % 7;
        WriteControls();
    } else {
        CountSkippedDays(dates, kept);
    }
    CountPlainDays(dates);
    FormWeeks();
    WriteControls();
    CalculateMonthsAndYears(dates, kept);
}

KeptDays CDateEngine::Kept(const SkippedWeekdays& weekdays) const
{
    if (!LeavesOutHolidays())
        return KeptDays(weekdays, {});
    return KeptDays(weekdays, m_pHolidays->OnKeptWeekdays(weekdays));
}

// The plain count between the picker dates, which the working dates hold here.
void CDateEngine::CountPlainDays(const Dates& dates)
{
    if (dates.pick1 < dates.pick2)
        CountDays(dates.pick1.parts, dates.pick2.parts);
    else
        CountDays(dates.pick2.parts, dates.pick1.parts);
    m_nDayCount = std::abs(m_nDayCount);
}

int CDateEngine::CountDaysByYears(COleDateTime earlier, COleDateTime later)
{
    CountDays(earlier.GetParts(), later.GetParts());
    return 0;
}

void CDateEngine::CountDays(const COleDateTime::Parts& earlier, const COleDateTime::Parts& later)
{
    m_nDoyFrom = calendar::DayOfYear(earlier.date);
    m_nDoyTo = calendar::DayOfYear(later.date);
    m_nYear1 = earlier.date.year;
    m_nYear2 = later.date.year;
    // The serial days give in one subtraction what adding up the years in between gives.
    m_nDayCount = ClampToInt(later.serial - earlier.serial);
}

void CDateEngine::CountSkippedDays(const Dates& dates, const KeptDays& kept)
{
    const double difference = dates.pick1.linear - dates.pick2.linear;
    const long long threshold
        = std::isfinite(difference) ? std::llabs(static_cast<long long>(difference / 11)) : 0;
    if (threshold > kLongCountThreshold) {
        ShowProgressBar(true);
        m_strCalculating = kCalculatingText;
        ShowDayResult(false);
        WriteControls();
        ShowOtherResults(false);
    }

    m_dtWork1 = m_dtCal1;
    m_dtWork2 = m_dtCal2;
    m_nDayCount = 0;
    m_dblDate1 = m_dtWork1;
    m_dblDate2 = m_dtWork2;
    m_nRemainderDays = 0;
    WalkSkippedDays(dates, kept, threshold);

    m_dtWork1 = m_dtPick1;
    m_dtWork2 = m_dtPick2;
    m_nDays = m_nDayCount;
    WriteControls();
    WriteControls();
    ShowDayResult(true);
    ShowOtherResults(true);
    ShowProgressBar(false);
    m_strCalculating.clear();
    WriteControls();
}

// Counts the days from the earlier calendar date (included) to the later one (not included)
// whose weekday is not skipped, as a walk back from the later date would, one day a pass. The
// walk is done in whole stretches; a long count stops where each progress step falls, with the
// walking date and the count as they stand at that pass.
void CDateEngine::WalkSkippedDays(const Dates& dates, const KeptDays& kept, long long threshold)
{
    COleDateTime* walking = nullptr;
    double* walkingNumber = nullptr;
    const Decoded* from = nullptr;
    const Decoded* fixed = nullptr;
    if (dates.cal2 < dates.cal1) {
        walking = &m_dtWork1;
        walkingNumber = &m_dblDate1;
        from = &dates.cal1;
        fixed = &dates.cal2;
    } else if (dates.cal1 < dates.cal2) {
        walking = &m_dtWork2;
        walkingNumber = &m_dblDate2;
        from = &dates.cal2;
        fixed = &dates.cal1;
    } else {
        return;
    }

    const SerialDay startDay = from->parts.serial;
    const long long passes = startDay - fixed->parts.serial;
    const SkippedWeekdays::CountBefore countBefore(kept.Weekdays(), startDay);
    KeptDays::HolidaysBefore holidaysBefore(kept, startDay);
    // Every stop lies between the two dates, so the walking date stays valid; each lies farther
    // back than the one before.
    const auto walkBack = [&](long long days) {
        walking->m_dt = COleDateTime::DateFromLinear(from->linear - static_cast<double>(days));
        *walkingNumber = walking->m_dt;
        m_nDayCount = ClampToInt(countBefore(days) - holidaysBefore(days));
    };

    if (threshold > kLongCountThreshold) {
        // A progress step comes at the start of every (threshold + 1)-th pass, before that pass
        // moves the date.
        for (long long pass = threshold + 1; pass <= passes; pass += threshold + 1) {
            walkBack(pass - 1);
            StepProgress();
            // The label already reads "Calculating..."; nothing between the steps changes it.
            WriteControls();
        }
    }
    walkBack(passes);
}

void CDateEngine::FormWeeks()
{
    if (LeavesOutHolidays() && m_nSkipCount < 7) {
        // Whole weeks of kept days, and the kept days beyond them.
        const int keptWeek = 7 - m_nSkipCount;
        m_nWeeks = m_nDays / keptWeek;
        m_nRemainderDays = m_nWeekDays = m_nDays % keptWeek;
        return;
    }
    m_nWeeks = (m_nDayCount - m_nDayCount % 7) / 7;
    if (m_nSkipCount == 0) {
        m_nRemainderDays = m_nDayCount % 7;
    } else if (m_nSkipCount == 7) {
        m_nRemainderDays = 0;
    } else {
        // Every whole week holds the same number of counted days.
        const int workingWeek = 7 - m_nSkipCount;
        m_nRemainderDays = m_nDays - m_nWeeks * workingWeek;
        if (m_nRemainderDays == workingWeek) {
            // Every counted weekday falls into the days beyond the whole weeks: that is a week.
            ++m_nWeeks;
            m_nRemainderDays = 0;
        }
    }
    m_nWeekDays = m_nRemainderDays;
}

void CDateEngine::CalculateMonthsAndYears()
{
    const SkippedWeekdays weekdays(m_nSkipByDow);
    CalculateMonthsAndYears(DecodeDates(), Kept(weekdays));
}

void CDateEngine::CalculateMonthsAndYears(const Dates& dates, const KeptDays& kept)
{
    const calendar::CivilDate& first = dates.pick1.parts.date;
    const calendar::CivilDate& second = dates.pick2.parts.date;
    m_nYear1 = first.year;
    m_nMonth1 = first.month;
    m_nDay1 = first.day;
    m_nYear2 = second.year;
    m_nMonth2 = second.month;
    m_nDay2 = second.day;
    m_dtWork1 = m_dtCal1;
    m_dtWork2 = m_dtCal2;

    m_nYearDiff = std::abs(m_nYear1 - m_nYear2);
    m_nMonthDiff = m_nMonth2 - m_nMonth1;
    m_nDayDiff = m_nDay2 - m_nDay1;
    const bool firstIsEarlier = dates.cal1 < dates.cal2;
    const bool firstIsLater = dates.cal2 < dates.cal1;
    // Whole years and months count from the earlier date; when the later date's day of month
    // is below the earlier's, a month is borrowed, as long as the earlier date's month.
    if (firstIsEarlier) {
        if (m_nMonthDiff < 0) {
            m_nMonthDiff += 12;
            --m_nYearDiff;
        }
        if (m_nDayDiff < 0) {
            m_nDayCount = DaysInMonth(m_nYear1, m_nMonth1) + m_nDay2 - m_nDay1;
            --m_nMonthDiff;
        } else {
            m_nDayCount = m_nDayDiff;
        }
    } else if (firstIsLater) {
        if (m_nMonthDiff < 0) {
            m_nMonthDiff = -m_nMonthDiff;
        } else if (m_nMonthDiff > 0) {
            m_nMonthDiff = 12 - m_nMonthDiff;
            --m_nYearDiff;
        }
        if (m_nDayDiff > 0) {
            m_nDayCount = DaysInMonth(m_nYear2, m_nMonth2) + m_nDay1 - m_nDay2;
            --m_nMonthDiff;
        } else {
            m_nDayCount = -m_nDayDiff;
        }
    }
    if ((firstIsEarlier || firstIsLater) && m_nMonthDiff == -1) {
        --m_nYearDiff;
        m_nMonthDiff = 11;
    }

    m_nYearDays = m_nMonthDays = m_nDayCount;
    if (m_nSkipCount != 0 || LeavesOutHolidays()) {
        CountDayPartWindow(firstIsEarlier ? dates.cal2 : dates.cal1, kept);
        m_nYearDays = m_nMonthDays = m_nDayCount;
    }
    m_nYears = m_nYearDiff;
    m_nMonths = m_nYearDiff * 12 + m_nMonthDiff;
    m_nYearMonths = m_nMonthDiff;
    WriteControls();
}

// The day part with skipped days: the counted days among the m_nDayCount calendar days that
// end at the later date (not included).
void CDateEngine::CountDayPartWindow(const Decoded& later, const KeptDays& kept)
{
    // The walk back from the later date stops at the window's start, at the same time of day.
    m_dblDate1 = m_dblDate2
        = COleDateTime::DateFromLinear(later.linear - static_cast<double>(m_nDayCount));
    const SerialDay end = later.parts.serial;
    m_nDayCount = ClampToInt(kept.CountBetween(end - m_nDayCount, end));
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
    m_nDayCount = m_nInterval;
    if (!PassesRangePreCheck(direction)) {
        ShowMessage(kRangeMessage);
        return;
    }

    m_dtWork1 = m_dtPick1;
    m_dtWork2 = m_dtPick2;
    m_nDayCount = m_nInterval;
    if (m_nUnit == kUnitMonths || m_nUnit == kUnitYears) {
        StepByMonthsOrYears(direction);
    } else if (!StepByDays(direction)) {
        ShowMessage(kRangeMessage);
        return;
    }
    WriteBack();
    WriteControls();
    UpdateDayOfYear1();
    UpdateDayOfYear2();
    Recalculate();
}

// Compares the raw count with the room between the limit date and the nearer of the two dates.
bool CDateEngine::PassesRangePreCheck(Direction direction) const
{
    if (direction == Direction::Back) {
        const COleDateTime limit(static_cast<DATE>(kAgoLimit));
        const COleDateTime& earlier = m_dtPick1 < m_dtPick2 ? m_dtPick1 : m_dtPick2;
        const long room = (earlier - limit).GetDays();
        return m_nDayCount <= room / 7 * (7 - m_nSkipCount);
    }
    const COleDateTime limit(static_cast<DATE>(kLaterLimit));
    const COleDateTime& later = m_dtPick1 >= m_dtPick2 ? m_dtPick1 : m_dtPick2;
    return m_nDayCount <= (limit - later).GetDays();
}

COleDateTime& CDateEngine::SelectedWork(int index)
{
    return index == 0 ? m_dtWork1 : m_dtWork2;
}

// Day and week steps, also over skipped weekdays and holidays. Every selected date's new day is
// found first, in wide arithmetic: when any of them would leave the supported years, nothing
// moves and the result is false.
bool CDateEngine::StepByDays(Direction direction)
{
    const bool leavesOut
        = (m_nSkipCount >= 1 && m_nSkipCount <= 6) || (m_nSkipCount == 0 && LeavesOutHolidays());
    const bool skipWalk = m_nUnit == kUnitDays && leavesOut;
    const bool plainStep
        = (m_nUnit == kUnitDays && m_nSkipCount == 0 && !skipWalk) || m_nUnit == kUnitWeeks;
    if (!skipWalk && !plainStep)
        return true; // every weekday skipped: no date moves

    const long long count = m_nUnit == kUnitWeeks ? 7LL * m_nInterval : m_nInterval;
    const long long sign = direction == Direction::Forward ? 1 : -1;
    const SkippedWeekdays weekdays(m_nSkipByDow);
    const KeptDays kept = Kept(weekdays);
    long long moves[2] = { 0, 0 };
    for (int index = 0; index < 2; ++index) {
        if (m_nCalendar != index && m_nCalendar != 2)
            continue;
        const SerialDay start = SelectedWork(index).GetSerialDay();
        SerialDay target = start + sign * count;
        if (skipWalk) {
            // A walk over skipped days only ever moves in the direction of the command.
            if (count <= 0)
                target = start;
            else
                target = sign > 0 ? kept.WalkForward(start, count) : kept.WalkBack(start, count);
        }
        if (target < kFirstSteppedDay || target > kLastSteppedDay)
            return false;
        moves[index] = target - start;
    }

    m_nDayCount = ClampToInt(count);
    if (plainStep)
        m_spanStep.SetDateTimeSpan(m_nDayCount, 0, 0, 0);
    for (int index = 0; index < 2; ++index) {
        if (m_nCalendar == index || m_nCalendar == 2)
            SelectedWork(index) += WholeDays(moves[index]);
    }
    return true;
}

void CDateEngine::StepByMonthsOrYears(Direction direction)
{
    for (int index = 0; index < 2; ++index) {
        if (m_nCalendar != index && m_nCalendar != 2)
            continue;
        COleDateTime& work = SelectedWork(index);
        const bool forward = direction == Direction::Forward;
        if (m_nUnit == kUnitMonths)
            forward ? AddMonths(work) : SubtractMonths(work);
        else
            forward ? AddYears(work) : SubtractYears(work);
        work = m_dtStepped;
    }
}

void CDateEngine::AddMonths(COleDateTime date)
{
    StepMonths(date, +1);
}

void CDateEngine::SubtractMonths(COleDateTime date)
{
    StepMonths(date, -1);
}

void CDateEngine::AddYears(COleDateTime date)
{
    StepYears(date, +1);
}

void CDateEngine::SubtractYears(COleDateTime date)
{
    StepYears(date, -1);
}

// Moves date by m_nDayCount months (none when it is not positive). Only the years 1753 to 9998
// are accepted as a result.
void CDateEngine::StepMonths(const COleDateTime& date, int sign)
{
    const calendar::CivilDate from = date.GetParts().date;
    long long year = from.year;
    int month = from.month;
    if (m_nDayCount > 0) {
        const long long months
            = year * 12 + (month - 1) + sign * static_cast<long long>(m_nDayCount);
        year = FloorDiv(months, 12);
        month = static_cast<int>(months - year * 12) + 1;
    }
    const bool refused = sign > 0 ? year >= 9999 : year <= 1752;
    if (refused) {
        ShowRangeMessage();
        m_dtStepped = date;
        return;
    }
    SetSteppedDate(static_cast<int>(year), month, from.day);
}

// Moves date by m_nDayCount years (none when it is not positive), within 1752 to 9999.
void CDateEngine::StepYears(const COleDateTime& date, int sign)
{
    const calendar::CivilDate from = date.GetParts().date;
    long long year = from.year;
    if (m_nDayCount > 0) {
        year += sign * static_cast<long long>(m_nDayCount);
        const bool beyond = sign > 0 ? year > 9999 : year < 1752;
        if (beyond) {
            ShowRangeMessage();
            m_dtStepped = date;
            return;
        }
    }
    if (year < 1752 || year > 9999) {
        m_dtStepped = date;
        return;
    }
    SetSteppedDate(static_cast<int>(year), from.month, from.day);
}

// The stepped date at 00:00, its day of month cut to the length of the month.
void CDateEngine::SetSteppedDate(int year, int month, int day)
{
    m_dtStepped.SetDate(year, month, std::min(day, DaysInMonth(year, month)));
}

void CDateEngine::OnToday()
{
    ValidateInterval();
    FocusButton(Button::Today);
    const calendar::CivilDate now = COleDateTime::GetCurrentTime().GetParts().date;
    m_dtToday.SetDate(now.year, now.month, now.day);
    if (m_nCalendar == 0 || m_nCalendar == 2)
        m_dtCal1 = m_dtPick1 = m_dtToday;
    if (m_nCalendar == 1 || m_nCalendar == 2)
        m_dtCal2 = m_dtPick2 = m_dtToday;
    if (m_nCalendar >= 0 && m_nCalendar <= 2) {
        WriteControls();
        if (m_nCalendar != 1)
            UpdateDayOfYear1();
        if (m_nCalendar != 0)
            UpdateDayOfYear2();
    }
    WriteControls();
    if (m_bAutoCalculate == TRUE)
        Recalculate();
}

void CDateEngine::WriteBack()
{
    const bool cross = m_bCrossOperation == TRUE;
    if (cross && m_nCalendar == 0) {
        m_dtCal2 = m_dtPick2 = m_dtWork1;
    } else if (cross && m_nCalendar == 1) {
        m_dtCal1 = m_dtPick1 = m_dtWork2;
    } else {
        m_dtCal1 = m_dtPick1 = m_dtWork1;
        m_dtCal2 = m_dtPick2 = m_dtWork2;
    }
}

void CDateEngine::ShowRangeMessage()
{
    m_strMessage = kRangeMessage;
    ShowMessage(m_strMessage);
}
