/*
 * Loads public holiday data from a folder and turns a failed load into a message and an exit
 * status. Both loaders work alike: they move out what was loaded, or hand the error to ProblemOf,
 * which words it by its kind and its list of facts. An unknown code counts as unusable input, the
 * other failures as unusable files.
 */
#include "public_holiday_places.h"

#include "paths.h"
#include "quoted.h"

namespace {

PublicHolidayProblem ProblemOf(const HolidayDataError& error)
{
    // The order of the facts depends on the kind: the given code and then any near ones, the file
    // and the reason, or the file and the line.
    const std::vector<std::string>& facts = error.facts;
    switch (error.kind) {
    case HolidayDataError::Kind::UnknownCode: {
        // Only the given code is there, with no near one to suggest.
        if (facts.size() < 2) {
            return { { TRANSLATABLE(
                           "Velmora", "unknown place: %1 (velmora holidays --list names them all)"),
                         { Quoted(facts.at(0)) } },
                kUnusableInput };
        }
        std::string nearest;
        for (std::size_t i = 1; i < facts.size(); ++i)
            nearest += (i > 1 ? ", " : "") + facts[i];
        //: %1 is a place's code as given, %2 the codes nearest to it (DE-BB, DE-BE)
        return { { TRANSLATABLE("Velmora", "unknown place: %1 (the nearest: %2)"),
                     { Quoted(facts.at(0)), nearest } },
            kUnusableInput };
    }
    case HolidayDataError::Kind::Unreadable:
        // The file and the system's reason, as the system words them.
        return { { "%1: %2", facts }, kUnusableFiles };
    case HolidayDataError::Kind::Malformed:
        // A line of "0", or none at all, gives the message without a line number.
        if (facts.size() > 1 && facts[1] != "0") {
            //: %1 is a file of the public holiday data installed with the program, %2 a line
            return { { TRANSLATABLE("Velmora", "the public holiday data %1 is damaged at line %2"),
                         facts },
                kUnusableFiles };
        }
        return { { TRANSLATABLE("Velmora", "the public holiday data %1 is damaged"), facts },
            kUnusableFiles };
    }
    return { { "%1", facts }, kUnusableFiles };
}

} // namespace

std::filesystem::path PublicHolidayFolder()
{
    // Tidied as text, without a look at the disk: a/../b becomes b.
    return paths::InstalledData(kPublicHolidayFolder).lexically_normal();
}

std::variant<RegionHolidays, PublicHolidayProblem> LoadPlace(
    const std::filesystem::path& folder, std::string_view code)
{
    auto place = RegionHolidays::Load(folder, code);
    if (!place)
        return ProblemOf(place.Error());
    return std::move(*place);
}

std::variant<PlaceList, PublicHolidayProblem> LoadPlaces(
    const std::filesystem::path& folder, std::string_view language)
{
    auto places = PlaceList::Load(folder, language);
    if (!places)
        return ProblemOf(places.Error());
    return std::move(*places);
}
