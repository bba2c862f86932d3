// The list of places for a chooser and for `holidays --list`: countries with their parts, named in
// the user's language where the data can, else by the data's own name.
#include "place_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Fails the test when the list cannot be read.
PlaceList Loaded(const char* language)
{
    // The ASSERT macros need a function that returns nothing, so this helper throws instead; the
    // test framework reports the exception as a failure with its text.
    auto places = PlaceList::Load(VELMORA_HOLIDAY_DATA, language);
    if (!places)
        throw std::runtime_error("cannot load " + places.Error().facts.front());
    return std::move(*places);
}

std::vector<std::string> Codes(const std::vector<const Place*>& places)
{
    // The codes are copied in the order given, so a test can check the list's own order and
    // compare with plain strings.
    std::vector<std::string> codes;
    for (const Place* place : places)
        codes.push_back(place->code);
    return codes;
}

TEST(PlaceList, NamesPlacesInTheLanguageAskedForElseByTheirOwnName)
{
    struct Case
    {
        const char* language;
        const char* code;
        const char* name;
    };
    // The last two cases ask for English and get one German and one English name: where the data
    // has a single name for a region, that name is shown whatever the language.
    const Case cases[] = {
        { "en", "DE", "Germany" },
        { "de", "DE", "Deutschland" },
        { "ja", "DE", "ドイツ" },
        { "zh_CN", "DE", "德国" },
        { "fr", "DE-BY", "Bavière" },
        { "pt_BR", "US", "Estados Unidos" },
        { "ru", "JP", "Япония" },
        { "en", "IL", "Israel" },
        // A language the data has no names in: the place's own.
        { "sv", "DE", "Deutschland" },
        { "sv", "JP", "日本" },
        { "", "US-CA", "California" },
        // A region of a state, named by the data alone.
        { "en", "DE-BY-A", "Stadt Augsburg" },
        { "en", "DE-BY-KATH", "Predominantly catholic communities" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.code);
        // The language is fixed when the list is loaded, so each case loads its own. The list is
        // kept in a variable because Find gives a pointer to a place, which is used further down.
        const PlaceList places = Loaded(c.language);
        const Place* place = places.Find(c.code);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->name, c.name);
    }
}

TEST(PlaceList, HoldsCountriesWithTheirStatesAndRegions)
{
    const PlaceList places = Loaded("en");
    const std::vector<std::string> countries = Codes(places.Countries());
    EXPECT_GT(countries.size(), 200U);
    // This checks the order the list itself gives, as Codes does not sort.
    EXPECT_TRUE(std::is_sorted(countries.begin(), countries.end()));
    for (const char* code : { "DE", "US", "JP", "BR", "IL", "AE", "GB" })
        EXPECT_NE(std::find(countries.begin(), countries.end(), code), countries.end()) << code;

    // The code is found in lower case too. Sixteen are the states alone: DE-BY-A is in the data
    // but counts as a part of DE-BY, so PartsOf goes down one level.
    const std::vector<std::string> states = Codes(places.PartsOf("de"));
    EXPECT_EQ(states.size(), 16U);
    EXPECT_NE(std::find(states.begin(), states.end(), "DE-BY"), states.end());
    EXPECT_EQ(Codes(places.PartsOf("US")).size(), 51U); // the states and the capital
    const std::vector<std::string> regions = Codes(places.PartsOf("DE-BY"));
    EXPECT_NE(std::find(regions.begin(), regions.end(), "DE-BY-A"), regions.end());
    // A country without parts and an unknown code both give an empty list; it is Find that tells
    // them apart, with null for the unknown one.
    EXPECT_TRUE(places.PartsOf("JP").empty());
    EXPECT_TRUE(places.PartsOf("XX").empty());

    for (const Place& place : places.Places()) {
        SCOPED_TRACE(place.code);
        EXPECT_FALSE(place.name.empty());
        // The level is the number of hyphens in the code: DE is 0, DE-BY is 1, DE-BY-A is 2.
        EXPECT_EQ(place.level, std::count(place.code.begin(), place.code.end(), '-'));
    }
    const Place* bavaria = places.Find("de-by");
    ASSERT_NE(bavaria, nullptr);
    // The place carries the data's spelling of its code, whatever case was asked for.
    EXPECT_EQ(bavaria->code, "DE-BY");
    EXPECT_EQ(bavaria->level, 1);
    EXPECT_EQ(places.Find("DE-XX"), nullptr);
}

TEST(PlaceList, SaysWhenItsFileCannotBeRead)
{
    // A folder that does not exist counts as unreadable, a different kind of error from a file
    // that is read and then refused.
    const auto places = PlaceList::Load(std::filesystem::path(VELMORA_HOLIDAY_DATA) / "none", "en");
    ASSERT_FALSE(places);
    EXPECT_EQ(places.Error().kind, HolidayDataError::Kind::Unreadable);
}

TEST(PlaceList, RefusesAListThatIsNotWhatItShouldBe)
{
    struct Case
    {
        const char* name;
        std::string text;
        // The number of the line refused, as text because an error's facts are strings.
        const char* line;
    };
    const std::string header = std::string(kPlaceListHeader) + "\n";
    const Case cases[] = {
        { "another kind of file", "velmora-public-holidays 1\nDE\tDeutschland\n", "1" },
        { "a place without a name", header + "DE\n", "2" },
        { "a state before its country", header + "DE-BY\tBayern\n", "2" },
        { "a part of a region", header + "DE\tD\nDE-BY\tB\nDE-BY-A\tA\nDE-BY-A-X\tX\n", "5" },
    };
    std::string folder = testing::TempDir() + "place-list-XXXXXX";
    // mkdtemp() replaces the X's in place, so from here on the string holds the real name of the
    // folder.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::filesystem::path path = std::filesystem::path(folder) / kPlaceListFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary: it empties the file of the case before and is closed at the
        // end of the statement, so Load finds the whole text.
        std::ofstream(path) << c.text;
        const auto places = PlaceList::Load(folder, "en");
        ASSERT_FALSE(places);
        EXPECT_EQ(places.Error(),
            (HolidayDataError { HolidayDataError::Kind::Malformed, { path.string(), c.line } }));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
