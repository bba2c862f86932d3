// The days off of a few countries and states over two years, as their governments publish them,
// written here by hand from those calendars, held against the data the program ships.
#include "region_holidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using calendar::SerialDay;

struct OfficialYear
{
    const char* source; // where the days are stated
    const char* code;
    int year;
    std::vector<std::string> days; // MM-DD

    friend void PrintTo(const OfficialYear& official, std::ostream* out)
    {
        *out << official.code << " " << official.year;
    }
};

std::vector<std::string> MonthDays(const std::vector<SerialDay>& days)
{
    std::vector<std::string> texts;
    for (const SerialDay day : days) {
        const calendar::CivilDate date = calendar::CivilFromSerial(day);
        char text[6];
        std::snprintf(text, sizeof text, "%02d-%02d", date.month, date.day);
        texts.emplace_back(text);
    }
    return texts;
}

const OfficialYear kOfficialYears[] = {
    // Bavaria's law on public holidays (Feiertagsgesetz, Art. 1): twelve days in the whole state;
    // Assumption only in mainly Catholic communities and the Peace Festival only in Augsburg.
    { "Bavarian Feiertagsgesetz", "DE-BY", 2026,
        { "01-01", "01-06", "04-03", "04-06", "05-01", "05-14", "05-25", "06-04", "10-03", "11-01",
            "12-25", "12-26" } },
    { "Bavarian Feiertagsgesetz", "DE-BY", 2027,
        { "01-01", "01-06", "03-26", "03-29", "05-01", "05-06", "05-17", "05-27", "10-03", "11-01",
            "12-25", "12-26" } },
    // Augsburg: Bavaria's days, Assumption and its Peace Festival, fourteen in all.
    { "Bavarian Feiertagsgesetz", "DE-BY-A", 2027,
        { "01-01", "01-06", "03-26", "03-29", "05-01", "05-06", "05-17", "05-27", "08-08", "08-15",
            "10-03", "11-01", "12-25", "12-26" } },
    // The federal holidays (5 U.S.C. 6103) as the Office of Personnel Management lists them: one
    // on a Saturday is kept the Friday before, one on a Sunday the Monday after (Executive Order
    // 11582); New Year's Day 2028, a Saturday, on 31 December 2027. The day itself stays a holiday.
    { "OPM, federal holidays", "US", 2026,
        { "01-01", "01-19", "02-16", "05-25", "06-19", "07-03", "07-04", "09-07", "10-12", "11-11",
            "11-26", "12-25" } },
    { "OPM, federal holidays", "US", 2027,
        { "01-01", "01-18", "02-15", "05-31", "06-18", "06-19", "07-04", "07-05", "09-06", "10-11",
            "11-11", "11-25", "12-24", "12-25", "12-31" } },
    // Japan's Act on National Holidays as the Cabinet Office lists the days: a holiday on a Sunday
    // gives the next working day (振替休日), a day between two holidays is one (国民の休日), the
    // equinoxes as the National Astronomical Observatory announced them.
    { "Cabinet Office, 国民の祝日について", "JP", 2026,
        { "01-01", "01-12", "02-11", "02-23", "03-20", "04-29", "05-03", "05-04", "05-05", "05-06",
            "07-20", "08-11", "09-21", "09-22", "09-23", "10-12", "11-03", "11-23" } },
    { "Cabinet Office, 国民の祝日について", "JP", 2027,
        { "01-01", "01-11", "02-11", "02-23", "03-21", "03-22", "04-29", "05-03", "05-04", "05-05",
            "07-19", "08-11", "09-20", "09-23", "10-11", "11-03", "11-23" } },
    // Brazil's national holidays (Leis 662/1949, 6.802/1980, 10.607/2002, 14.759/2023) and Good
    // Friday, as the federal government's yearly ordinance lists them; Carnival and Corpus
    // Christi are optional days there (ponto facultativo), not holidays. The days of a general
    // election, two Sundays of October 2026, are national holidays too (Código Eleitoral, art.
    // 380).
    { "Ministério da Gestão, feriados nacionais", "BR", 2026,
        { "01-01", "04-03", "04-21", "05-01", "09-07", "10-04", "10-12", "10-25", "11-02", "11-15",
            "11-20", "12-25" } },
    { "Ministério da Gestão, feriados nacionais", "BR", 2027,
        { "01-01", "03-26", "04-21", "05-01", "09-07", "10-12", "11-02", "11-15", "11-20",
            "12-25" } },
    // Israel's days of rest (Law and Administration Ordinance, section 18A, and the Independence
    // Day Law): Rosh Hashanah (two days), Yom Kippur, the first day of Sukkot, Shemini Atzeret,
    // the first and seventh days of Pesach, Shavuot and Independence Day.
    { "Law and Administration Ordinance", "IL", 2026,
        { "04-02", "04-08", "04-22", "05-22", "09-12", "09-13", "09-21", "09-26", "10-03" } },
    { "Law and Administration Ordinance", "IL", 2027,
        { "04-22", "04-28", "05-12", "06-11", "10-02", "10-03", "10-11", "10-16", "10-23" } },
};

class OfficialCalendar : public testing::TestWithParam<OfficialYear>
{ };

TEST_P(OfficialCalendar, GivesTheDaysOffTheGovernmentLists)
{
    const OfficialYear& official = GetParam();
    SCOPED_TRACE(official.source);
    const auto region = RegionHolidays::Load(VELMORA_HOLIDAY_DATA, official.code);
    ASSERT_TRUE(region) << region.Error().facts.front();
    const auto days = region->DaysBetween(calendar::SerialFromCivil(official.year, 1, 1),
        calendar::SerialFromCivil(official.year, 12, 31));
    EXPECT_EQ(MonthDays(days), official.days);
}

std::string NameOf(const testing::TestParamInfo<OfficialYear>& info)
{
    std::string name = std::string(info.param.code) + "_" + std::to_string(info.param.year);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Governments, OfficialCalendar, testing::ValuesIn(kOfficialYears), NameOf);

// California's state holidays as CalHR lists them, beside the federal ones: César Chávez Day and
// the day after Thanksgiving besides, Columbus Day not.
TEST(OfficialCalendar, GivesCaliforniaItsOwnDaysBesidesTheFederalOnes)
{
    struct Year
    {
        int year;
        std::vector<std::string> added;
        std::vector<std::string> removed;
    };
    const Year years[] = {
        { 2026, { "03-31", "11-27" }, { "10-12" } },
        { 2027, { "03-31", "11-26" }, { "10-11" } },
    };
    const auto unitedStates = RegionHolidays::Load(VELMORA_HOLIDAY_DATA, "US");
    const auto california = RegionHolidays::Load(VELMORA_HOLIDAY_DATA, "US-CA");
    ASSERT_TRUE(unitedStates && california);
    for (const Year& y : years) {
        SCOPED_TRACE(y.year);
        const SerialDay first = calendar::SerialFromCivil(y.year, 1, 1);
        const SerialDay last = calendar::SerialFromCivil(y.year, 12, 31);
        std::vector<std::string> expected = MonthDays(unitedStates->DaysBetween(first, last));
        for (const std::string& day : y.removed)
            std::erase(expected, day);
        expected.insert(expected.end(), y.added.begin(), y.added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(MonthDays(california->DaysBetween(first, last)), expected);
    }
}

} // namespace
