#pragma once

#include "calendar.h"
#include "holiday_module.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

// The days of a holiday file, for the command line. Reading iCalendar takes libical, and libical
// the ICU libraries, which cost a call more than all of its counting: so they live in a module of
// their own (holiday_module.h), loaded only when a command names a file.

struct HolidayFile
{
    std::vector<calendar::SerialDay> days; // from 1752 to 9999, sorted, each once
    std::vector<std::string> passedOver;   // a line for each kind of event passed over
};

// Why the file cannot be used.
struct HolidayFileProblem
{
    std::string text;
};

// Why the module cannot be used.
struct HolidayModuleProblem
{
    std::string text;
};

// Texts in the user's language, translated before their values go in.
using HolidayFileRead = std::variant<HolidayFile, HolidayFileProblem, HolidayModuleProblem>;

// The days of the file at path (bytes as given) through the module. The module runs in a process
// of its own, on no input and no output of the command's: one that is missing, damaged, made for
// another interface or that crashes is reported, never followed into a crash.
HolidayFileRead ReadHolidayFile(
    const std::string& path, const std::filesystem::path& module, velmora_translate translate);
