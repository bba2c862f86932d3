// Prints the days of each event of a holiday file, for comparisons with other programs: a line
// "UID YYYYMMDD ..." for each holiday, and "passed over INDEX REASON" for each event passed over.
#include "holiday_file.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ics\n", argv[0]);
        return 2;
    }
    const auto text = ReadHolidayText(argv[1]);
    const auto read = text ? ParseHolidays(*text) : StoreResult<ReadHolidays>(text.Error());
    if (!read) {
        std::fprintf(
            stderr, "%s: not read, failure %d\n", argv[1], static_cast<int>(read.Error().kind));
        return 1;
    }
    for (const HolidayEvent& event : read->list.events) {
        std::printf("%s", event.uid.c_str());
        for (const calendar::SerialDay day : DaysOf({ event })) {
            const calendar::CivilDate date = calendar::CivilFromSerial(day);
            std::printf(" %04d%02d%02d", date.year, date.month, date.day);
        }
        std::printf("\n");
    }
    for (const SkippedEvent& event : read->skipped)
        std::printf("passed over %d %d\n", event.index, static_cast<int>(event.reason));
    return 0;
}
