#pragma once

#include "exit_status.h"
#include "message.h"
#include "place_list.h"
#include "region_holidays.h"

#include <filesystem>
#include <string_view>
#include <variant>

// The public holidays the commands take from the data installed with the program, a place at a
// time.

// Why the data gives nothing, in words, and the exit status.
struct PublicHolidayProblem
{
    Message message;
    ExitStatus status;
};

// The data's folder: share/velmora/holidays where the program is installed (base/paths.h).
std::filesystem::path PublicHolidayFolder();

// The place of a code in any case; an unknown code is answered with the nearest that are known.
std::variant<RegionHolidays, PublicHolidayProblem> LoadPlace(
    const std::filesystem::path& folder, std::string_view code);
// Every place, named in language (de, pt_BR; else the data's own names).
std::variant<PlaceList, PublicHolidayProblem> LoadPlaces(
    const std::filesystem::path& folder, std::string_view language);
