#pragma once

#include "holiday_data_result.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A place the holiday data knows: a country, a state or region of it, or a region of that.
struct Place
{
    std::string code; // DE, DE-BY, DE-BY-A: the country's ISO 3166 code, then the parts'
    std::string name; // in the language asked for, else the data's own
    int level;        // 0 a country, 1 a part of it, 2 a part of that
};

// Every place of the data, for a chooser and for telling codes, from the data's list of places
// (kPlaceListFile in its folder).
class PlaceList
{
public:
    // language: as the program's translations name it (de, pt_BR); names the data has not in it
    // are its own.
    static HolidayDataResult<PlaceList> Load(
        const std::filesystem::path& folder, std::string_view language);

    // Each country followed by its parts, each part by its own; countries by code, then parts.
    std::span<const Place> Places() const { return m_places; }
    const Place* Find(std::string_view code) const; // any case
    std::vector<const Place*> Countries() const;
    // The states or regions of a country, or the regions of a state.
    std::vector<const Place*> PartsOf(std::string_view code) const;

    // The codes nearest to one the data does not know, best first: places that have the text
    // given for a name in any language (ASCII letters in any case), then codes a few letters
    // away. No more than count, and none far off.
    std::vector<std::string> Nearest(std::string_view wanted, std::size_t count) const;

private:
    std::vector<Place> m_places;
    std::vector<std::string> m_nameLines; // beside m_places: every name, as the list's fields
};

inline constexpr const char* kPlaceListFile = "places.tsv";
inline constexpr const char* kPlaceListHeader = "velmora-holiday-places 1";
