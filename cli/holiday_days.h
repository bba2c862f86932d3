#pragma once

#include "calendar.h"
#include "message.h"

#include <string>
#include <variant>
#include <vector>

// The days of a holiday file, for the command line. Reading iCalendar takes libical, and libical
// the ICU libraries, which cost a call more than all of its counting: so they live in a module
// of their own beside the window program, loaded only when a command names a file.

// Every day of the file's events within 1752 to 9999, or what is wrong with the file.
using HolidayFileDays = std::variant<std::vector<calendar::SerialDay>, Message>;

// What the module gives; the command line names it by kReadHolidayDays.
using ReadHolidayDaysFunction = void(const std::string& path, HolidayFileDays& days);
inline constexpr const char* kReadHolidayDays = "velmora_read_holiday_days";

// The file's days through the module, from the folder of the window program.
HolidayFileDays ReadHolidayDays(const std::string& path);
