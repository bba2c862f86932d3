#pragma once

#include "calendar.h"
#include "holiday_data_result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The years a region's days off are known for, first to last.
struct YearSpan
{
    int first;
    int last;

    bool Contains(int year) const { return year >= first && year <= last; }
    // Whether every day from firstDay to lastDay lies in these years.
    bool Covers(calendar::SerialDay firstDay, calendar::SerialDay lastDay) const;
    bool operator==(const YearSpan&) const = default;
};

// The days of the week a region rests on.
struct Weekend
{
    unsigned mask; // bit d - 1 set: day of week d (1 = Sunday ... 7 = Saturday) is a rest day

    bool Contains(int dayOfWeek) const { return (mask >> (dayOfWeek - 1)) & 1U; }
    bool operator==(const Weekend&) const = default;
};

// A day off and its name.
struct PublicHoliday
{
    calendar::SerialDay day;
    std::string name;

    bool operator==(const PublicHoliday&) const = default;
};

// One country, state or region's public holidays as the data states them: the days off for
// everyone, over the years its calendars are known for, with their names, and its weekend. Read
// from its country's file alone (the country's code, upper case, with kCountryFileExtension) in
// the data's folder, so that loading one costs little.
class RegionHolidays
{
public:
    // code: DE, de-BY, US-CA, in any case. A code the data does not know gives UnknownCode with
    // the nearest codes it knows.
    static HolidayDataResult<RegionHolidays> Load(
        const std::filesystem::path& folder, std::string_view code);

    const std::string& Code() const { return m_code; } // as the data writes it: DE-BY
    YearSpan CoveredYears() const { return m_years; }
    Weekend RestDays() const { return m_weekend; }

    // The days off from first to last, sorted, each once; none outside the covered years.
    std::vector<calendar::SerialDay> DaysBetween(
        calendar::SerialDay first, calendar::SerialDay last) const;
    // The same with their names in language (de, pt_BR; else its language alone; else another
    // variant of it; else the data's own), by day; a day of two holidays comes twice.
    std::vector<PublicHoliday> HolidaysBetween(
        calendar::SerialDay first, calendar::SerialDay last, std::string_view language) const;

private:
    friend class CountryFileReader;

    // Eight bytes, so that sorting a place's thousands of days costs little.
    struct Day
    {
        std::int32_t day;   // a calendar::SerialDay; the program's days fit
        std::uint32_t name; // among the country file's names

        auto operator<=>(const Day&) const = default;
    };
    // The first of the days on or after first.
    std::vector<Day>::const_iterator FirstFrom(calendar::SerialDay first) const;

    std::string m_code;
    YearSpan m_years {};
    Weekend m_weekend {};
    std::vector<Day> m_days;              // by day, then name; each once
    std::vector<std::string> m_nameLines; // the country file's names, each a line of fields
};

// The data's folder within the program's installed data folder (share/velmora).
inline constexpr const char* kPublicHolidayFolder = VELMORA_PUBLIC_HOLIDAY_FOLDER;
inline constexpr const char* kCountryFileExtension = ".tsv";
inline constexpr const char* kCountryFileHeader = "velmora-public-holidays 1";
