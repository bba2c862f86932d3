// The module that reads holiday files for the command line: see holiday_days.h.
#include "holiday_days.h"
#include "holiday_file.h"
#include "store_texts.h"

// Without C++ names' decoration, so that the command line finds it by its plain name.
extern "C" __attribute__((visibility("default"))) void velmora_read_holiday_days(
    const std::string& path, HolidayFileDays& days)
{
    const auto text = ReadHolidayText(path);
    if (!text) {
        days = StoreMessage(text.Error(), path);
        return;
    }
    const auto parsed = ParseHolidays(*text);
    if (!parsed) {
        days = StoreMessage(parsed.Error(), path);
        return;
    }
    days = DaysOf(parsed->list.events);
}
