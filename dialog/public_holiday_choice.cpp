/*
 * Loads the chosen place's holidays and keeps them as a day list, from which later joins and range
 * checks are answered without loading again.
 */
#include "public_holiday_choice.h"

#include <algorithm>
#include <iterator>

std::optional<HolidayDataError> PublicHolidayChoice::Choose(std::string_view code)
{
    if (code.empty()) {
        m_region.reset();
        m_days = HolidayDays();
        m_decided = true;
        return std::nullopt;
    }
    auto region = RegionHolidays::Load(m_folder, code);
    if (!region)
        return region.Error();
    const YearSpan years = region->CoveredYears();
    // Must come before the move below, which empties the local region.
    m_days = HolidayDays(region->DaysBetween(calendar::SerialFromCivil(years.first, 1, 1),
        calendar::SerialFromCivil(years.last, 12, 31)));
    m_region = std::move(*region);
    m_decided = true;
    return std::nullopt;
}

HolidayDays PublicHolidayChoice::JoinedWith(const HolidayDays& listDays) const
{
    std::vector<calendar::SerialDay> days;
    days.reserve(listDays.Days().size() + m_days.Days().size());
    // Both lists must be in ascending order; a day in both is kept once: 10, 12 with 12, 15 gives
    // 10, 12, 15.
    std::set_union(listDays.Days().begin(), listDays.Days().end(), m_days.Days().begin(),
        m_days.Days().end(), std::back_inserter(days));
    return HolidayDays(std::move(days));
}

bool PublicHolidayChoice::ReachesPastData(calendar::SerialDay first, calendar::SerialDay last) const
{
    // The two days may come in either order, so the earlier is passed first.
    return m_region
        && !m_region->CoveredYears().Covers(std::min(first, last), std::max(first, last));
}
