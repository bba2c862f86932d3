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

} // namespace

HolidayDays::HolidayDays(std::vector<SerialDay> days) : m_days(std::move(days))
{
    std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
}

std::span<const SerialDay> HolidayDays::OnKeptWeekdays(const SkippedWeekdays& weekdays) const
{
    if (weekdays.CountedMask() != m_keptMask) {
        m_kept.clear();
        std::copy_if(m_days.begin(), m_days.end(), std::back_inserter(m_kept),
            [&](SerialDay day) { return weekdays.Counts(day); });
        m_keptMask = weekdays.CountedMask();
    }
    return m_kept;
}

KeptDays::KeptDays(const SkippedWeekdays& weekdays, std::span<const SerialDay> keptHolidays)
    : m_weekdays(weekdays), m_holidays(keptHolidays)
{ }

std::int64_t KeptDays::HolidaysBetween(SerialDay from, SerialDay to) const
{
    if (to <= from)
        return 0;
    const auto first = std::lower_bound(m_holidays.begin(), m_holidays.end(), from);
    const auto last = std::lower_bound(first, m_holidays.end(), to);
    return last - first;
}

std::int64_t KeptDays::CountBetween(SerialDay from, SerialDay to) const
{
    return m_weekdays.CountBetween(from, to) - HolidaysBetween(from, to);
}

KeptDays::HolidaysBefore::HolidaysBefore(const KeptDays& kept, SerialDay end)
    : m_holidays(kept.m_holidays),
      m_end(end),
      m_last(std::lower_bound(m_holidays.begin(), m_holidays.end(), end)),
      m_first(m_last)
{ }

std::int64_t KeptDays::HolidaysBefore::operator()(std::int64_t days)
{
    m_first = std::lower_bound(m_holidays.begin(), m_first, m_end - days);
    return m_last - m_first;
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
