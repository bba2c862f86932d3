// The module that reads holiday files for the command line: see holiday_days.h.
#include "holiday_days.h"
#include "holiday_file.h"

// Without C++ names' decoration, so that the command line finds it by its plain name.
extern "C" __attribute__((visibility("default"))) void velmora_read_holiday_days(
    const std::string& path, HolidayFileDays& days)
{
    const auto text = ReadHolidayText(path);
    if (const auto* error = std::get_if<HolidayFileError>(&text)) {
        days = error->message;
        return;
    }
    const auto parsed = ParseHolidays(std::get<std::string>(text));
    if (const auto* error = std::get_if<HolidayFileError>(&parsed)) {
        days = error->message;
        return;
    }
    days = DaysOf(std::get<ReadHolidays>(parsed).list.events);
}
