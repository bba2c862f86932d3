#include "holidays.h"

#include <algorithm>

using calendar::SerialDay;

namespace {

// The first j in [0, size) for which stops(j) holds, or size; stops never turns false again.
template<typename Stops> std::int64_t FirstPassing(std::int64_t size, const Stops& stops)
{
    std::int64_t low = 0;
    std::int64_t high = size;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (stops(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Without a popcount instruction in the baseline instruction set, std::popcount is a library
// call; this is a dozen inline operations.
int BitsSet(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555ULL;
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

} // namespace

HolidayDays::HolidayDays(std::vector<SerialDay> days) : m_days(std::move(days))
{
    std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
}

KeptDays::KeptDays(const SkippedWeekdays& weekdays) : m_weekdays(weekdays) { }

KeptDays::KeptDays(const SkippedWeekdays& weekdays, const HolidayDays& holidays)
    : m_weekdays(weekdays)
{
    const std::span<const SerialDay> days = holidays.Days();
    std::copy_if(days.begin(), days.end(), std::back_inserter(m_holidays),
        [&](SerialDay day) { return weekdays.Counts(day); });
    if (m_holidays.empty())
        return;
    m_firstBlock = m_holidays.front();
    const auto blocks = static_cast<std::size_t>((m_holidays.back() - m_firstBlock) / 64 + 1);
    m_blockDays.assign(blocks, 0);
    for (const SerialDay day : m_holidays) {
        const SerialDay offset = day - m_firstBlock;
        m_blockDays[static_cast<std::size_t>(offset / 64)] |= std::uint64_t { 1 } << (offset % 64);
    }
    m_beforeBlock.resize(blocks);
    std::int64_t before = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        m_beforeBlock[block] = before;
        before += BitsSet(m_blockDays[block]);
    }
}

std::int64_t KeptDays::HolidaysBefore(SerialDay day) const
{
    const SerialDay offset = day - m_firstBlock;
    if (m_holidays.empty() || offset <= 0)
        return 0;
    const auto block = static_cast<std::size_t>(offset / 64);
    if (block >= m_blockDays.size())
        return static_cast<std::int64_t>(m_holidays.size());
    const std::uint64_t earlierDays = (std::uint64_t { 1 } << (offset % 64)) - 1;
    return m_beforeBlock[block] + BitsSet(m_blockDays[block] & earlierDays);
}

std::int64_t KeptDays::HolidaysBetween(SerialDay from, SerialDay to) const
{
    return to <= from ? 0 : HolidaysBefore(to) - HolidaysBefore(from);
}

std::int64_t KeptDays::CountBetween(SerialDay from, SerialDay to) const
{
    return m_weekdays.CountBetween(from, to) - HolidaysBetween(from, to);
}

// Walking count kept days passes count + j kept weekdays, where j is the number of holidays it
// steps over. Numbering the kept weekdays after start 1, 2, ..., the k-th holiday on the way has
// a number n(k) with n(k) - k never falling as k grows; the walk steps over the j-th holiday and
// not the (j + 1)-th, that is j is the first with n(j + 1) - (j + 1) >= count: a binary search.
SerialDay KeptDays::WalkForward(SerialDay start, std::int64_t count) const
{
    const auto ahead = std::upper_bound(m_holidays.begin(), m_holidays.end(), start);
    const std::int64_t passed = FirstPassing(m_holidays.end() - ahead, [&](std::int64_t j) {
        return m_weekdays.CountBetween(start + 1, ahead[j] + 1) - (j + 1) >= count;
    });
    return m_weekdays.WalkForward(start, count + passed);
}

SerialDay KeptDays::WalkBack(SerialDay start, std::int64_t count) const
{
    // The holidays before start, nearest first.
    const auto behind = std::lower_bound(m_holidays.begin(), m_holidays.end(), start);
    const std::int64_t passed = FirstPassing(behind - m_holidays.begin(), [&](std::int64_t j) {
        return m_weekdays.CountBetween(behind[-(j + 1)], start) - (j + 1) >= count;
    });
    return m_weekdays.WalkBack(start, count + passed);
}
