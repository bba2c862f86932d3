// One place's days off from the data: codes in any case, unknown codes answered with the nearest,
// names in a language and the fallback to the data's own, the years covered, the weekend, and
// files that are damaged.
#include "place_list.h"
#include "region_holidays.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

// Defined outside the unnamed namespace, because the test framework finds a printer by the
// namespace of the printed type. A failed comparison of years then reads "1900 to 2100" instead of
// raw bytes.
void PrintTo(const YearSpan& years, std::ostream* out)
{
    *out << years.first << " to " << years.last;
}

namespace {

using calendar::SerialDay;
using Kind = HolidayDataError::Kind;

SerialDay Day(int year, int month, int day)
{
    return calendar::SerialFromCivil(year, month, day);
}

// Fails the test when the data has no such place.
RegionHolidays Loaded(const char* code)
{
    auto region = RegionHolidays::Load(VELMORA_HOLIDAY_DATA, code);
    // Ends the calling test with the code in the message. Tests of the errors themselves call Load
    // directly, since nothing of the error's kind is passed on here.
    if (!region)
        throw std::runtime_error(std::string("cannot load ") + code);
    return std::move(*region);
}

std::string NameOn(const RegionHolidays& region, SerialDay day, const char* language)
{
    // Both ends of the range are included, so the same day twice asks for that one day.
    const auto holidays = region.HolidaysBetween(day, day, language);
    // Any count but one comes back in brackets, "(0)" for a day that is no holiday and "(2)" for
    // one with two names. The comparison in the test then fails with the count in view, and
    // front() is not called on an empty list.
    return holidays.size() == 1 ? holidays.front().name
                                : "(" + std::to_string(holidays.size()) + ")";
}

TEST(RegionCode, IsFoundInAnyCase)
{
    for (const char* code : { "DE-BY", "de-by", "De-bY", "de-BY" }) {
        SCOPED_TRACE(code);
        // The region reports the data's spelling, not the one it was asked for with.
        EXPECT_EQ(Loaded(code).Code(), "DE-BY");
    }
    EXPECT_EQ(Loaded("us-ca").Code(), "US-CA");
    EXPECT_EQ(Loaded("de").Code(), "DE");
    EXPECT_EQ(Loaded("de-by-a").Code(), "DE-BY-A");
}

TEST(RegionCode, UnknownIsAnsweredWithTheNearestCodes)
{
    struct Case
    {
        const char* name;
        const char* code;
        // Further codes may follow these. An empty list is stricter: it says there must be no
        // suggestion at all.
        std::vector<std::string> nearestFirst; // the first of the nearest, in this order
    };
    // A code can be near by its letters, as DE-BZ is to four states, or by a name, as "Germany" is
    // to DE. A code shaped like a path is answered as an unknown code like the others, not as a
    // file that cannot be read.
    const Case cases[] = {
        { "a state one letter off", "DE-BZ", { "DE-BB", "DE-BE", "DE-BW", "DE-BY" } },
        { "a state one letter too many", "US-CAL", { "US-CA" } },
        { "the country's name in English", "Germany", { "DE" } },
        { "a state's own name in another case", "bayern", { "DE-BY" } },
        { "three letters for a country", "USA", { "US" } },
        { "a country the data does not have", "AQ", { "AD" } },
        { "nothing near", "ZZ-ZZZZZZZZ", {} },
        { "a path", "../../etc/passwd", {} },
        { "a country code of three letters", "DEU-BY", { "DE-BY" } },
        { "empty", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto region = RegionHolidays::Load(VELMORA_HOLIDAY_DATA, c.code);
        ASSERT_FALSE(region);
        EXPECT_EQ(region.Error().kind, Kind::UnknownCode);
        const std::vector<std::string>& facts = region.Error().facts;
        // The first fact is the code as asked for and the rest are the suggestions, nearest first.
        // Without at least one fact, front() and begin() + 1 below would be undefined.
        ASSERT_FALSE(facts.empty());
        EXPECT_EQ(facts.front(), c.code);
        const std::vector<std::string> nearest(facts.begin() + 1, facts.end());
        // Has to stop the test on failure, since the range built next would run past the end of a
        // shorter list.
        ASSERT_GE(nearest.size(), c.nearestFirst.size());
        // Just the beginning is compared, so less near codes further back can change with the data
        // without failing the test.
        EXPECT_EQ(std::vector<std::string>(nearest.begin(),
                      nearest.begin() + static_cast<std::ptrdiff_t>(c.nearestFirst.size())),
            c.nearestFirst);
        // An empty beginning matches every list, so the cases that expect nothing need this check
        // of their own. The message is evaluated on failure alone, when front() has an element to
        // give.
        if (c.nearestFirst.empty()) {
            EXPECT_TRUE(nearest.empty()) << nearest.front();
        }
        // However many codes are near, at most five are offered.
        EXPECT_LE(nearest.size(), 5U);
    }
}

TEST(RegionHolidays, NamesDaysInTheLanguageAskedForElseInTheDataOwn)
{
    const RegionHolidays bavaria = Loaded("DE-BY");
    const RegionHolidays japan = Loaded("JP");
    struct Case
    {
        const char* name;
        // A reference, so the two regions are loaded once for all cases. That works because the
        // language is given with each question, unlike PlaceList, which takes it when loading.
        const RegionHolidays& region;
        SerialDay day;
        const char* language;
        std::string expected;
    };
    // The language is matched step by step: "de_AT" falls back to "de", "fr_FR.UTF-8" drops its
    // encoding and country, and "pt" takes "pt_BR". The fallback to the data's own name is made
    // for each name: in German, Japan's 1 January is "Neujahr" while its 11 January stays
    // Japanese.
    const Case cases[] = {
        { "German in German", bavaria, Day(2027, 1, 6), "de", "Heilige Drei Könige" },
        { "German in English", bavaria, Day(2027, 1, 6), "en", "Epiphany" },
        { "German in French", bavaria, Day(2027, 3, 26), "fr", "Vendredi saint" },
        { "German in Brazilian Portuguese", bavaria, Day(2027, 1, 1), "pt_BR", "Ano Novo" },
        { "Portuguese alone takes the Brazilian", bavaria, Day(2027, 1, 1), "pt", "Ano Novo" },
        { "a variant takes its language", bavaria, Day(2027, 1, 6), "de_AT",
            "Heilige Drei Könige" },
        { "with an encoding", bavaria, Day(2027, 1, 6), "fr_FR.UTF-8", "l’Épiphanie" },
        { "a language the data has not: its own", bavaria, Day(2027, 1, 6), "sv",
            "Heilige Drei Könige" },
        { "no language: its own", bavaria, Day(2027, 5, 27), "", "Fronleichnam" },
        { "Japanese in Japanese", japan, Day(2027, 1, 1), "ja", "元日" },
        { "Japanese in English", japan, Day(2027, 1, 11), "en", "Coming of Age Day" },
        { "Japanese in German where the data has it", japan, Day(2027, 1, 1), "de", "Neujahr" },
        { "Japanese in German where it has not", japan, Day(2027, 1, 11), "de", "成人の日" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOn(c.region, c.day, c.language), c.expected);
    }
}

TEST(RegionHolidays, NamesSubstituteDaysAsSuch)
{
    // 4 July 2027 is a Sunday: the Monday after is the day off, named after it.
    const RegionHolidays unitedStates = Loaded("US");
    // The Sunday keeps its plain name and stays a holiday beside the Monday that replaces it.
    EXPECT_EQ(NameOn(unitedStates, Day(2027, 7, 4), "en"), "Independence Day");
    EXPECT_EQ(NameOn(unitedStates, Day(2027, 7, 5), "en"), "Independence Day (substitute day)");
    // The holiday's name and the words in brackets both follow the language asked for.
    EXPECT_EQ(NameOn(unitedStates, Day(2027, 7, 5), "de"), "Unabhängigkeitstag (Ersatztag)");
    // 3 May 2026 is a Sunday: Japan's substitute holiday falls on 6 May, after two holidays.
    EXPECT_EQ(NameOn(Loaded("JP"), Day(2026, 5, 6), "ja"), "憲法記念日 (振替休日)");
}

TEST(RegionHolidays, ListsEachDayOnceAndBothNamesOfADayOfTwo)
{
    const RegionHolidays bavaria = Loaded("DE-BY");
    const auto days = bavaria.DaysBetween(Day(1900, 1, 1), Day(2100, 12, 31));
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
    // Looking at neighbours is enough to find a day listed twice because the list has just been
    // shown to be sorted.
    EXPECT_EQ(std::adjacent_find(days.begin(), days.end()), days.end());
    const auto holidays = bavaria.HolidaysBetween(Day(1900, 1, 1), Day(2100, 12, 31), "en");
    // DaysBetween counts a day once and HolidaysBetween counts its names. When Labour Day and
    // Ascension Day both fell on 1 May 2008, that made one day with two names, so the second list
    // can be longer but not shorter.
    EXPECT_GE(holidays.size(), days.size());
    // The days alone are compared, so two names of the same day may stand in either order.
    EXPECT_TRUE(std::is_sorted(holidays.begin(), holidays.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.day < b.day; }));
}

TEST(RegionHolidays, CoversTheYearsItsCalendarsAreKnownFor)
{
    struct Case
    {
        const char* code;
        YearSpan years;
    };
    const Case cases[] = {
        { "DE-BY", { 1900, 2100 } },
        { "US-CA", { 1900, 2100 } },
        { "BR", { 1900, 2100 } },
        // The Hebrew calendar's days are known from a table of years.
        { "IL", { 1969, 2099 } },
        // So are those of the Islamic calendar.
        { "SA", { 1970, 2076 } },
        { "AE", { 1970, 2076 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const RegionHolidays region = Loaded(c.code);
        EXPECT_EQ(region.CoveredYears(), c.years);
        // The question reaches far beyond the years covered. That is no error: years outside the
        // span just give no days, so the first and last day found must lie in the span's first and
        // last year.
        const auto days = region.DaysBetween(Day(1752, 1, 1), Day(9999, 12, 31));
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(calendar::CivilFromSerial(days.front()).year, c.years.first);
        EXPECT_EQ(calendar::CivilFromSerial(days.back()).year, c.years.last);
    }
    const YearSpan years { 1969, 2099 };
    // Both ends of the span count as covered, and the whole range asked about has to lie inside.
    // One day before 1969 or after 2099 is enough for a no, as the next two lines show.
    EXPECT_TRUE(years.Covers(Day(1969, 1, 1), Day(2099, 12, 31)));
    EXPECT_FALSE(years.Covers(Day(1968, 12, 31), Day(2000, 1, 1)));
    EXPECT_FALSE(years.Covers(Day(2000, 1, 1), Day(2100, 1, 1)));
}

TEST(RegionHolidays, RestsOnItsCountrysWeekend)
{
    // Bit 0 stands for Sunday and so on to bit 6 for Saturday. Friday and Saturday make 32 + 64 =
    // 96, Saturday and Sunday 64 + 1 = 65.
    constexpr unsigned kSunday = 1U << 0;
    constexpr unsigned kFriday = 1U << 5;
    constexpr unsigned kSaturday = 1U << 6;
    struct Case
    {
        const char* code;
        unsigned mask;
    };
    const Case cases[] = {
        { "DE-BY", kSaturday | kSunday },
        { "US-CA", kSaturday | kSunday },
        { "IL", kFriday | kSaturday },
        { "SA", kFriday | kSaturday },
        { "EG", kFriday | kSaturday },
        { "IR", kFriday },
        { "IN", kSunday },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Weekend weekend = Loaded(c.code).RestDays();
        EXPECT_EQ(weekend.mask, c.mask);
        // Contains counts the days from 1 for Sunday, so day 7 is Saturday and belongs to bit 6,
        // one less than its number. A mask of 32, Friday alone, must give false.
        EXPECT_EQ(weekend.Contains(7), (c.mask & kSaturday) != 0);
    }
}

TEST(RegionHolidays, APartHasItsOwnDaysBesidesItsCountrys)
{
    // Tells whether the day is a day off in the one place given, from a range of that single day.
    // That it is not one elsewhere comes from the pairs of checks below.
    const auto onlyIn = [](const char* code, SerialDay day) {
        return Loaded(code).DaysBetween(day, day).size() == 1;
    };
    // Corpus Christi: Bavaria's, not Germany's as a whole, nor Berlin's.
    EXPECT_TRUE(onlyIn("DE-BY", Day(2027, 5, 27)));
    // The country's own code gives the days kept in the whole country, so a holiday of some states
    // is missing from it.
    EXPECT_FALSE(onlyIn("DE", Day(2027, 5, 27)));
    EXPECT_FALSE(onlyIn("DE-BE", Day(2027, 5, 27)));
    // International Women's Day: Berlin's since 2019.
    EXPECT_TRUE(onlyIn("DE-BE", Day(2027, 3, 8)));
    // The same place and the same date in an earlier year: a holiday has to begin in the year it
    // was introduced, not apply to all years.
    EXPECT_FALSE(onlyIn("DE-BE", Day(2018, 3, 8)));
    // César Chávez Day: California's, not the United States'.
    EXPECT_TRUE(onlyIn("US-CA", Day(2027, 3, 31)));
    // The part has a day its country lacks, so loading a part cannot simply mean loading the
    // country.
    EXPECT_FALSE(onlyIn("US", Day(2027, 3, 31)));
}

TEST(RegionHolidays, EveryPlaceOfTheDataReadsAsItsChecksumSays)
{
    const auto places = PlaceList::Load(VELMORA_HOLIDAY_DATA, "en");
    ASSERT_TRUE(places);
    // An almost empty list would let the loop below pass with next to nothing checked.
    ASSERT_GT(places->Places().size(), 600U);
    for (const Place& place : places->Places()) {
        // The codes come from the list of places and the days from the country files, so this also
        // fails when the list names a place that the files do not have.
        const auto region = RegionHolidays::Load(VELMORA_HOLIDAY_DATA, place.code);
        // The error is read on failure alone, when the result does hold one.
        EXPECT_TRUE(region) << place.code << " " << static_cast<int>(region.Error().kind);
    }
}

// A data folder of its own with one country file, for files that are damaged.
class DamagedData : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string folder = testing::TempDir() + "holiday-data-XXXXXX";
        // A failure here ends SetUp and the test body is not run, so no test writes to a folder
        // that was not made.
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_folder = folder;
    }
    // Runs after a failed ASSERT in a test too, so the folder does not outlive the test.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    void Write(const std::string& name, const std::string& text) const
    {
        // Replaces what an earlier case wrote under the same name, and closes the file within the
        // statement so that it is complete when loaded.
        std::ofstream(m_folder / name) << text;
    }
    HolidayDataError LoadError(const char* code) const
    {
        const auto region = RegionHolidays::Load(m_folder, code);
        // An EXPECT, as an ASSERT cannot be used in a function that returns a value. If the load
        // succeeds after all, the failure is recorded here and an error without facts is returned,
        // because there is none to read from the result.
        EXPECT_FALSE(region);
        return region ? HolidayDataError { Kind::Malformed } : region.Error();
    }

    std::filesystem::path m_folder;
};

// Two days of New Year, 2026 and 2027, with their count and checksum.
const std::string kGoodCountry = "velmora-public-holidays 1\n"
                                 "# a comment\n"
                                 "n\tNew Year\tde=Neujahr\n"
                                 "r\tXA\t2026\t2027\tsat,sun\t2\t";

TEST_F(DamagedData, ReadsAWellFormedFile)
{
    Write("XA.tsv", kGoodCountry + "036b31a4\n+\t0\t01-01/2026-2027\n");
    const auto region = RegionHolidays::Load(m_folder, "xa");
    ASSERT_TRUE(region) << static_cast<int>(region.Error().kind);
    EXPECT_EQ(region->DaysBetween(Day(2026, 1, 1), Day(2027, 12, 31)),
        (std::vector<SerialDay> { Day(2026, 1, 1), Day(2027, 1, 1) }));
    // The 0 in the line of days points to the first name of the file, whose German form is found
    // here.
    EXPECT_EQ(NameOn(*region, Day(2027, 1, 1), "de"), "Neujahr");
}

TEST_F(DamagedData, RefusesAFileThatIsNotWhatItShouldBe)
{
    struct Case
    {
        const char* name;
        std::string text;
        // Line "0" is for a fault of the file as a whole, one that shows after all lines have been
        // read.
        const char* line;
    };
    // Each case spoils one thing. Name 1 is refused because the file has a single name, number 0.
    // With 2026 alone there is one day where the count says two. With 2 January there are still
    // two days, so the count agrees and it is the checksum that tells.
    const Case cases[] = {
        { "another kind of file", "velmora-public-holidays 2\n", "1" },
        { "a day not in the calendar", kGoodCountry + "036b31a4\n+\t0\t02-30/2026-2027\n", "5" },
        { "a name that is not there", kGoodCountry + "036b31a4\n+\t1\t01-01/2026-2027\n", "5" },
        { "a line of no kind", kGoodCountry + "036b31a4\nx\t0\n", "5" },
        { "years backwards", kGoodCountry + "036b31a4\n+\t0\t01-01/2027-2026\n", "5" },
        { "a day missing", kGoodCountry + "036b31a4\n+\t0\t01-01/2026-2026\n", "0" },
        { "a day changed", kGoodCountry + "036b31a4\n+\t0\t01-02/2026-2027\n", "0" },
        { "an empty file", "", "1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("XA.tsv", c.text);
        const HolidayDataError error = LoadError("XA");
        EXPECT_EQ(error.kind, Kind::Malformed);
        // The facts are the file's path and then the line, so a message can point to the place of
        // the fault.
        EXPECT_EQ(
            error.facts, (std::vector<std::string> { (m_folder / "XA.tsv").string(), c.line }));
    }
}

TEST_F(DamagedData, SaysWhichFileCannotBeRead)
{
    // No country file and no list of places: the list is what is missing.
    const HolidayDataError missing = LoadError("XA");
    EXPECT_EQ(missing.kind, Kind::Unreadable);
    // With no file for the country, loading turns to the list of places, the source of the
    // suggestions for an unknown code, and the error names that list.
    EXPECT_EQ(missing.facts.front(), (m_folder / kPlaceListFile).string());
    // A folder where the country's file should be.
    std::filesystem::create_directory(m_folder / "XA.tsv");
    // The list of places is still missing, yet the error now names the country's file: an entry
    // that is there but cannot be read is reported itself and not taken for an unknown code.
    const HolidayDataError folder = LoadError("XA");
    EXPECT_EQ(folder.kind, Kind::Unreadable);
    EXPECT_EQ(folder.facts.front(), (m_folder / "XA.tsv").string());
}

} // namespace
