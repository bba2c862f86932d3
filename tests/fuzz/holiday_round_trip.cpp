// Whatever a holiday file holds, the list read from it, once written, reads back as the same
// list with the same days: rules, exceptions and added days, spans, times of day and zones; also
// when the events' texts as written are known, and each event keeps the time it was written. With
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

// Parses the input into a list, formats that list as text, parses the text again and compares the
// two lists, event by event with Same and then by the days DaysOf gives. The first difference is
// printed by Show and Broken, and Broken aborts, which libFuzzer reports as a crash. Input that
// the first parse refuses passes, as there is no list to write. Without libFuzzer, main feeds
// files to the same target one at a time.
bool Same(const HolidayEvent& a, const HolidayEvent& b)
{
    const auto same = [](const calendar::CivilDate& x, const calendar::CivilDate& y) {
        return x.year == y.year && x.month == y.month && x.day == y.day;
    };
    const auto sameDays = [&](const std::vector<calendar::CivilDate>& x,
                              const std::vector<calendar::CivilDate>& y) {
        // The sizes are compared first because std::equal with three iterators would read past the
        // end of a shorter y. Order counts too: the same dates in another order are not the same.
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

// The brackets make empty text and stray spaces visible. Exceptions and additions are printed as
// counts only, so two events that differ in one such date can print alike.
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

// The list read again is the list written; so is the list read again with the events' texts
// known, as a window reads a file that another window changed.
void ExpectTheSame(const HolidayList& list, const StoreResult<ReadHolidays>& again,
    const std::string& written, const char* how)
{
    if (!again) {
        std::string why = std::string(how) + ": refused, failure "
            + std::to_string(static_cast<int>(again.Error().kind));
        for (const std::string& fact : again.Error().facts)
            why += ", " + fact;
        Broken(why.c_str(), written);
    }
    const HolidayList& read = again->list;
    if (read.leaveOut != list.leaveOut || read.events.size() != list.events.size())
        Broken(how, written);
    for (std::size_t i = 0; i < list.events.size(); ++i) {
        if (!Same(list.events[i], read.events[i]) || read.events[i].stamp != list.events[i].stamp) {
            Show("read", list.events[i]);
            Show(how, read.events[i]);
            Broken(how, written);
        }
    }
    if (DaysOf(read.events) != DaysOf(list.events))
        Broken(how, written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto first = ParseHolidays(std::string(reinterpret_cast<const char*>(data), size));
    if (!first)
        return 0;
    const WrittenHolidays list(first->list);
    std::string written;
    for (const std::string_view piece : list.Text())
        written += piece;
    ExpectTheSame(list.List(), ParseHolidays(written), written, "read again");
    ExpectTheSame(
        list.List(), ParseHolidays(written, list.Known()), written, "read again, texts known");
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
