#pragma once

#include "holidays.h"
#include "region_holidays.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The public holidays of the country, state or region the user chose, if any: its days for the
// counts over the years its data covers, its days with their names for the calendars, and its
// weekend. Read from the installed data, one country's file at a time.
class PublicHolidayChoice
{
public:
    explicit PublicHolidayChoice(std::filesystem::path folder) : m_folder(std::move(folder)) { }

    const std::filesystem::path& Folder() const { return m_folder; }
    // An empty code chooses none. A place the data cannot give leaves the choice as it was and
    // says why.
    std::optional<HolidayDataError> Choose(std::string_view code);
    // Whether the user chose a place or none, now or at an earlier start.
    bool Decided() const { return m_decided; }

    const RegionHolidays* Region() const { return m_region ? &*m_region : nullptr; }
    // The place's days off, empty without one.
    const HolidayDays& Days() const { return m_days; }
    // The days of the user's list and of the place together, for the counts.
    HolidayDays JoinedWith(const HolidayDays& listDays) const;
    // Whether a count from first to last reaches past the years the place's days are known for;
    // false without a place.
    bool ReachesPastData(calendar::SerialDay first, calendar::SerialDay last) const;

private:
    std::filesystem::path m_folder;
    std::optional<RegionHolidays> m_region;
    HolidayDays m_days;
    bool m_decided = false;
};
