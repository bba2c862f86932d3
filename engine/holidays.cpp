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
    if (!std::is_sorted(m_days.begin(), m_days.end())) // as the holiday list gives them
        std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
}

KeptHolidays::KeptHolidays(std::span<const SerialDay> days, const SkippedWeekdays& weekdays)
{
    std::copy_if(days.begin(), days.end(), std::back_inserter(m_days),
        [&](SerialDay day) { return weekdays.Counts(day); });
    if (m_days.empty())
        return;
    const SerialDay span = m_days.back() - m_days.front();
    while ((span >> m_blockShift) + 1 > static_cast<SerialDay>(m_days.size()))
        ++m_blockShift;
    const auto blocks = static_cast<std::size_t>((span >> m_blockShift) + 1);
    m_blockStarts.resize(blocks + 1);
    std::uint32_t at = 0;
    for (std::size_t block = 0; block <= blocks; ++block) {
        const SerialDay start = m_days.front() + (static_cast<SerialDay>(block) << m_blockShift);
        while (at < m_days.size() && m_days[at] < start)
            ++at;
        m_blockStarts[block] = at;
    }
}

std::int64_t KeptHolidays::Before(SerialDay day) const
{
    if (m_days.empty() || day <= m_days.front())
        return 0;
    const auto block = static_cast<std::size_t>((day - m_days.front()) >> m_blockShift);
    if (block + 1 >= m_blockStarts.size())
        return static_cast<std::int64_t>(m_days.size());
    const auto first = m_days.begin() + m_blockStarts[block];
    const auto last = m_days.begin() + m_blockStarts[block + 1];
    return std::lower_bound(first, last, day) - m_days.begin();
}

std::shared_ptr<const KeptHolidays> HolidayDays::OnKeptWeekdays(
    const SkippedWeekdays& weekdays) const
{
    if (!m_lastKept || m_lastKeptMask != weekdays.CountedMask()) {
        m_lastKept = std::make_shared<const KeptHolidays>(m_days, weekdays);
        m_lastKeptMask = weekdays.CountedMask();
    }
    return m_lastKept;
}

KeptDays::KeptDays(const SkippedWeekdays& weekdays) : m_weekdays(weekdays) { }

KeptDays::KeptDays(const SkippedWeekdays& weekdays, const HolidayDays& holidays)
    : m_weekdays(weekdays), m_holidays(holidays.OnKeptWeekdays(weekdays))
{ }

std::span<const SerialDay> KeptDays::Holidays() const
{
    return m_holidays ? m_holidays->Days() : std::span<const SerialDay>();
}

std::int64_t KeptDays::HolidaysBetween(SerialDay from, SerialDay to) const
{
    if (to <= from || !m_holidays)
        return 0;
    return m_holidays->Before(to) - m_holidays->Before(from);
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
    const std::span<const SerialDay> holidays = Holidays();
    const auto ahead = std::upper_bound(holidays.begin(), holidays.end(), start);
    const std::int64_t passed = FirstPassing(holidays.end() - ahead, [&](std::int64_t j) {
        return m_weekdays.CountBetween(start + 1, ahead[j] + 1) - (j + 1) >= count;
    });
    return m_weekdays.WalkForward(start, count + passed);
}

SerialDay KeptDays::WalkBack(SerialDay start, std::int64_t count) const
{
    // The holidays before start, nearest first.
    const std::span<const SerialDay> holidays = Holidays();
    const auto behind = std::lower_bound(holidays.begin(), holidays.end(), start);
    const std::int64_t passed = FirstPassing(behind - holidays.begin(), [&](std::int64_t j) {
        return m_weekdays.CountBetween(behind[-(j + 1)], start) - (j + 1) >= count;
    });
    return m_weekdays.WalkBack(start, count + passed);
}
