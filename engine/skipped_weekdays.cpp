#include "skipped_weekdays.h"

#include <array>

namespace {

constexpr unsigned kWholeWeek = 0x7F;

// Set bits of a week mask, from a table: without a popcount instruction in the baseline
// instruction set, std::popcount is a library call.
constexpr std::array<int, 128> kBitsInWeekMask = [] {
    std::array<int, 128> bits {};
    for (unsigned mask = 1; mask < bits.size(); ++mask)
        bits[mask] = bits[mask >> 1] + static_cast<int>(mask & 1U);
    return bits;
}();

// The counted-day mask turned so that bit 0 stands for the day of week firstDow.
unsigned RotateToStartAt(unsigned counted, int firstDow)
{
    const int shift = firstDow - 1; // [0, 6]
    return ((counted >> shift) | (counted << (7 - shift))) & kWholeWeek;
}

} // namespace

SkippedWeekdays::SkippedWeekdays(const int (&skipByDow)[8])
{
    for (int dow = 1; dow <= 7; ++dow) {
        if (skipByDow[dow] != 1)
            m_counted |= 1U << (dow - 1);
    }
    m_countedPerWeek = kBitsInWeekMask[m_counted];
}

SkippedWeekdays SkippedWeekdays::OfBoxes(const int (&skippedBoxes)[7])
{
    int skipByDow[8] = {};
    for (int box = 0; box < 7; ++box)
        skipByDow[DayOfWeekOfBox(box)] = skippedBoxes[box] == 1 ? 1 : 0;
    return SkippedWeekdays(skipByDow);
}

std::int64_t SkippedWeekdays::CountBetween(calendar::SerialDay from, calendar::SerialDay to) const
{
    if (to <= from)
        return 0;
    const std::int64_t span = to - from;
    // Any seven days in a row hold each weekday once; the rest is under seven days.
    const std::int64_t rest = span % 7;
    const unsigned restMask = (1U << rest) - 1;
    const unsigned countedInRest = RotateToStartAt(m_counted, calendar::DayOfWeek(to - rest));
    return span / 7 * m_countedPerWeek + kBitsInWeekMask[countedInRest & restMask];
}

calendar::SerialDay SkippedWeekdays::WalkForward(
    calendar::SerialDay start, std::int64_t count) const
{
    return Walk(start, count, +1);
}

calendar::SerialDay SkippedWeekdays::WalkBack(calendar::SerialDay start, std::int64_t count) const
{
    return Walk(start, count, -1);
}

calendar::SerialDay SkippedWeekdays::Walk(
    calendar::SerialDay start, std::int64_t count, int direction) const
{
    const std::int64_t wholeWeeks = (count - 1) / m_countedPerWeek;
    std::int64_t left = count - wholeWeeks * m_countedPerWeek; // [1, CountedPerWeek()]
    calendar::SerialDay day = start + direction * wholeWeeks * 7;
    int dayOfWeek = calendar::DayOfWeek(day);
    while (true) { // ends within 7 days: every counted weekday comes once a week
        day += direction;
        dayOfWeek = (dayOfWeek - 1 + direction + 7) % 7 + 1;
        const bool counted = (m_counted >> (dayOfWeek - 1)) & 1U;
        if (counted && --left == 0)
            return day;
    }
}
