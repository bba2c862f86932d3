/*
 * Turns the written forms of days into serial day numbers, and lists of day names into a weekend
 * mask. AppendDaysOfForm splits on the slash: with one, YearlyRule::Read parses the rule once and
 * In works out its day for each year; without one, AppendDaysInARow takes a fixed date and its
 * row. Text that does not fit gives no value or false. After a false, days of earlier years may
 * already be in the caller's vector, so its contents should not be used.
 */
#include "day_forms.h"

#include "easter.h"

#include <algorithm>
#include <charconv>
#include <iterator>

using calendar::SerialDay;

// The whole text must be the number: 12a leaves stop short of end and is refused, as is a value
// too large for int. A leading minus is accepted, which the -1 of a last weekday needs; a plus or
// a space is not.
std::optional<int> DataNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

namespace {

// A signed offset as the data writes it: +1, -2.
std::optional<int> Offset(std::string_view text)
{
    if (text.size() < 2 || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    // DataNumber refuses a plus, so the sign is cut off here and put back below: -2 is read as 2,
    // then negated.
    const auto value = DataNumber(text.substr(1));
    if (!value)
        return std::nullopt;
    return text.front() == '-' ? -*value : *value;
}

// The year is needed to tell whether 02-29 exists. The tests run in order, so DaysInMonth is asked
// only about a month from 1 to 12.
std::optional<calendar::CivilDate> MonthDay(int year, std::string_view text)
{
    if (text.size() != 5 || text[2] != '-')
        return std::nullopt;
    const auto month = DataNumber(text.substr(0, 2));
    const auto day = DataNumber(text.substr(3, 2));
    if (!month || !day || *month < 1 || *month > 12 || *day < 1
        || *day > calendar::DaysInMonth(year, *month))
        return std::nullopt;
    return calendar::CivilDate { year, *month, *day };
}

// Day of week 1 = Sunday ... 7 = Saturday, by its name in the data.
std::optional<int> DayOfWeekNamed(std::string_view name)
{
    constexpr std::string_view kNames[] = { "sun", "mon", "tue", "wed", "thu", "fri", "sat" };
    const auto found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames))
        return std::nullopt;
    // The place in the array gives the number: wed is at index 3, so it is day 4.
    return static_cast<int>(found - std::begin(kNames)) + 1;
}

// One of the data's rules for a day of every year, read once and followed year by year.
class YearlyRule
{
public:
    // MM-DD, easter+K, orthodox+K or MM-DAY#N (N = -1: the last).
    static std::optional<YearlyRule> Read(std::string_view text)
    {
        if (text.starts_with("easter"))
            return AfterEaster(Kind::Easter, text.substr(6));
        if (text.starts_with("orthodox"))
            return AfterEaster(Kind::OrthodoxEaster, text.substr(8));
        YearlyRule rule;
        // The length is tested first, so text[2] and the later cut at 3 stay inside the text.
        const auto month
            = text.size() > 3 && text[2] == '-' ? DataNumber(text.substr(0, 2)) : std::nullopt;
        if (!month || *month < 1 || *month > 12)
            return std::nullopt;
        rule.m_month = *month;
        const std::size_t hash = text.find('#');
        if (hash == std::string_view::npos) {
            const auto day = DataNumber(text.substr(3));
            // The year is not known yet, so a day up to 31 passes for every month, and In checks
            // it against the real length. The size of 5 demands two digits for the day.
            if (!day || text.size() != 5 || *day < 1 || *day > 31)
                return std::nullopt;
            rule.m_kind = Kind::MonthDay;
            rule.m_days = *day;
            return rule;
        }
        const auto dayOfWeek = DayOfWeekNamed(text.substr(3, hash - 3));
        const std::string_view nth = text.substr(hash + 1);
        const auto n = DataNumber(nth);
        // N is 1 to 5, or -1 for the last; no month has a sixth of any weekday.
        if (!dayOfWeek || !n || *n == 0 || *n < -1 || *n > 5)
            return std::nullopt;
        rule.m_kind = Kind::NthWeekday;
        rule.m_dayOfWeek = *dayOfWeek;
        rule.m_days = *n;
        return rule;
    }

    // Its day in a year; none when the year has no such day.
    std::optional<SerialDay> In(int year) const
    {
        switch (m_kind) {
        case Kind::Easter:
            return WesternEaster(year) + m_days;
        case Kind::OrthodoxEaster:
            return OrthodoxEaster(year) + m_days;
        case Kind::MonthDay:
            // 02-29 has no day in 2023, as 29 is more than 28.
            if (m_days > calendar::DaysInMonth(year, m_month))
                return std::nullopt;
            return calendar::SerialFromCivil(year, m_month, m_days);
        case Kind::NthWeekday:
            return NthWeekdayIn(year);
        }
        return std::nullopt;
    }

private:
    enum class Kind {
        MonthDay,
        Easter,
        OrthodoxEaster,
        NthWeekday,
    };

    // Shared by both Easters, which differ only in the kind. The signed offset is required, so
    // easter with nothing after it is refused.
    static std::optional<YearlyRule> AfterEaster(Kind kind, std::string_view offset)
    {
        const auto days = Offset(offset);
        if (!days)
            return std::nullopt;
        YearlyRule rule;
        rule.m_kind = kind;
        rule.m_days = *days;
        return rule;
    }

    std::optional<SerialDay> NthWeekdayIn(int year) const
    {
        const int length = calendar::DaysInMonth(year, m_month);
        if (m_days < 0) {
            const SerialDay last = calendar::SerialFromCivil(year, m_month, length);
            // Steps back from the month's last day to the wanted weekday. The last Monday of May
            // 2024: the 31st is a Friday, (6 - 2 + 7) % 7 = 4, so the 27th. Adding 7 keeps the
            // remainder from being negative.
            return last - (calendar::DayOfWeek(last) - m_dayOfWeek + 7) % 7;
        }
        const SerialDay first = calendar::SerialFromCivil(year, m_month, 1);
        // The first such weekday, then whole weeks on. The fourth Thursday of November 2024: the
        // 1st is a Friday, so 1 + (5 - 6 + 7) % 7 + 21 = 28. A fifth would be 35, past the month's
        // end, and gives none.
        const int day = 1 + (m_dayOfWeek - calendar::DayOfWeek(first) + 7) % 7 + 7 * (m_days - 1);
        if (day > length)
            return std::nullopt;
        return first + day - 1;
    }

    // Decides how m_days is read and whether m_month and m_dayOfWeek count at all; the Easter
    // kinds use neither.
    Kind m_kind = Kind::MonthDay;
    int m_month = 0;     // [1, 12]
    int m_days = 0;      // the day of the month, the days after Easter, or N of the Nth weekday
    int m_dayOfWeek = 0; // 1 = Sunday ... 7 = Saturday
};

// YYYY-MM-DD, or YYYY-MM-DD*N for N days in a row from it.
bool AppendDaysInARow(std::string_view form, std::vector<SerialDay>& days)
{
    // Bounds the row, so that a mistyped count cannot add a huge number of days.
    constexpr int kLongestRow = 31;
    const std::size_t star = form.find('*');
    const std::string_view date = form.substr(0, star);
    const auto year
        = date.size() == 10 && date[4] == '-' ? DataNumber(date.substr(0, 4)) : std::nullopt;
    const auto monthDay = year ? MonthDay(*year, date.substr(5)) : std::nullopt;
    // No star means a row of one day, while a star without a number after it is refused.
    const auto row = star == std::string_view::npos ? 1 : DataNumber(form.substr(star + 1));
    if (!monthDay || !calendar::InRange(*year) || !row || *row < 1 || *row > kLongestRow)
        return false;
    const SerialDay first = calendar::SerialFromCivil(*year, monthDay->month, monthDay->day);
    // Serial days follow each other across months and years: 2024-12-31*3 ends on 2 January 2025.
    for (int i = 0; i < *row; ++i)
        days.push_back(first + i);
    return true;
}

} // namespace

bool AppendDaysOfForm(std::string_view form, std::vector<SerialDay>& days)
{
    const std::size_t slash = form.find('/');
    if (slash == std::string_view::npos)
        return AppendDaysInARow(form, days);
    const auto rule = YearlyRule::Read(form.substr(0, slash));
    const std::string_view years = form.substr(slash + 1);
    // Looked for after the slash only, as the rule may hold a hyphen of its own, as in
    // 12-25/2000-2030.
    const std::size_t dash = years.find('-');
    // No range of years, no days: said before the last year is read, as GCC 12 otherwise warns
    // falsely at the link of an optimised build that the last year may be read unset
    // (-Wmaybe-uninitialized).
    if (dash == std::string_view::npos)
        return false;
    const auto first = DataNumber(years.substr(0, dash));
    const auto last = DataNumber(years.substr(dash + 1));
    if (!rule || !first || !last || *first > *last || !calendar::InRange(*first)
        || !calendar::InRange(*last))
        return false;
    for (int year = *first; year <= *last; ++year) {
        const auto day = rule->In(year);
        // One year without the day refuses the whole form, so a rule for 02-29 cannot span a
        // common year.
        if (!day)
            return false;
        days.push_back(*day);
    }
    return true;
}

// Bit 0 stands for Sunday and bit 6 for Saturday: sat,sun gives 64 + 1 = 65. A day named twice
// sets the same bit, and an empty text gives a mask of 0.
std::optional<Weekend> RestDaysOf(std::string_view text)
{
    Weekend weekend { 0 };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto dayOfWeek = DayOfWeekNamed(text.substr(start, comma - start));
        // A comma at the very end would otherwise just end the loop and pass unnoticed.
        if (!dayOfWeek || comma + 1 == text.size())
            return std::nullopt;
        weekend.mask |= 1U << (*dayOfWeek - 1);
        start = comma + 1;
    }
    return weekend;
}
