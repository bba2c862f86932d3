// Whatever a holiday file holds, the list read from it, once written, reads back as the same
// list with the same days: rules, exceptions and added days, spans, times of day and zones. With
// libFuzzer (scripts/fuzz.sh) the target searches for a file that breaks this; built plainly, it
// checks the files and folders named on its command line.
#include "holiday_file.h"
#include "holiday_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool Same(const HolidayEvent& a, const HolidayEvent& b)
{
    const auto same = [](const calendar::CivilDate& x, const calendar::CivilDate& y) {
        return x.year == y.year && x.month == y.month && x.day == y.day;
    };
    const auto sameDays = [&](const std::vector<calendar::CivilDate>& x,
                              const std::vector<calendar::CivilDate>& y) {
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), same);
    };
    return same(a.date, b.date) && a.name == b.name && a.rule == b.rule && a.uid == b.uid
        && sameDays(a.exceptions, b.exceptions) && sameDays(a.additions, b.additions)
        && a.days == b.days && a.clock == b.clock;
}

[[noreturn]] void Broken(const char* what, const std::string& written)
{
    std::fprintf(
        stderr, "read, written and read again: %s\n--- written ---\n%s\n", what, written.c_str());
    std::abort();
}

void Show(const char* which, const HolidayEvent& event)
{
    std::fprintf(stderr, "%s: %04d-%02d-%02d [%s] [%s] [%s] %zu exceptions, %zu additions, %d days",
        which, event.date.year, event.date.month, event.date.day, event.name.c_str(),
        event.rule.c_str(), event.uid.c_str(), event.exceptions.size(), event.additions.size(),
        event.days);
    if (event.clock) {
        std::fprintf(stderr, ", at %d in [%s] for %lld s", event.clock->second,
            event.clock->zone.c_str(), static_cast<long long>(event.clock->length));
    }
    std::fprintf(stderr, "\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto first = ParseHolidays(std::string(reinterpret_cast<const char*>(data), size));
    if (!first)
        return 0;
    const HolidayList& list = first->list;
    const std::string written = FormatHolidays(list);
    const auto second = ParseHolidays(written);
    if (!second) {
        std::string why
            = "refused, failure " + std::to_string(static_cast<int>(second.Error().kind));
        for (const std::string& fact : second.Error().facts)
            why += ", " + fact;
        Broken(why.c_str(), written);
    }
    const HolidayList& again = second->list;
    if (again.leaveOut != list.leaveOut || again.events.size() != list.events.size())
        Broken("another list", written);
    for (std::size_t i = 0; i < list.events.size(); ++i) {
        if (!Same(list.events[i], again.events[i])) {
            Show("read", list.events[i]);
            Show("read again", again.events[i]);
            Broken("another event", written);
        }
    }
    if (DaysOf(again.events) != DaysOf(list.events))
        Broken("other days", written);
    return 0;
}

#ifndef VELMORA_LIBFUZZER
int main(int argc, char** argv)
{
    int checked = 0;
    const auto check = [&checked](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string bytes = text.str();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++checked;
    };
    for (int i = 1; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
                if (entry.is_regular_file())
                    check(entry.path());
            }
        } else {
            check(argv[i]);
        }
    }
    std::printf("%d passed, 0 failed\n", checked);
    return checked > 0 ? 0 : 1;
}
#endif
