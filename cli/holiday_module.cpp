// The module that reads holiday files for the command line: see holiday_module.h. What it gives
// is held in memory of the C library's, which velmora_holidays_free gives back; no C++ object and
// no exception leaves it.
#include "holiday_module.h"

#include "holiday_file.h"
#include "message.h"
#include "store_texts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// C linkage keeps the names plain, as dlsym looks them up, and default visibility exports them
// even from a build that hides its symbols.
#define VELMORA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

char* Copy(const std::string& text)
{
    char* copy = ::strdup(text.c_str());
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

void* Allocate(std::size_t count, std::size_t size)
{
    // calloc may give null for no elements, which would pass for a lack of memory; asking for at
    // least one makes null mean failure only.
    void* memory = std::calloc(count ? count : 1, size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

// Each block is put into answer as soon as it is allocated, so when a later step throws,
// velmora_holidays_free finds all that was made.
void Fill(velmora_holidays& answer, const char* path, velmora_translate translate)
{
    const auto translated = [translate](const Message& message) {
        return FillIn(translate(message.text), message.values);
    };
    const auto text = ReadHolidayText(path);
    if (!text) {
        answer.problem = Copy(translated(StoreMessage(text.Error(), path)));
        return;
    }
    const auto parsed = ParseHolidays(*text);
    if (!parsed) {
        answer.problem = Copy(translated(StoreMessage(parsed.Error(), path)));
        return;
    }
    const std::vector<calendar::SerialDay> days = DaysOf(parsed->list.events);
    auto* kept = static_cast<std::int64_t*>(Allocate(days.size(), sizeof(std::int64_t)));
    answer.days = kept;
    std::copy(days.begin(), days.end(), kept);
    answer.day_count = days.size();
    const std::vector<std::string> lines = PassedOverLines(
        parsed->skipped, translated, [](std::size_t count) { return std::to_string(count); });
    auto** passedOver = static_cast<char**>(Allocate(lines.size(), sizeof(char*)));
    answer.passed_over = passedOver;
    // Copy runs before the count goes up, so if it throws, the count covers only the lines already
    // stored.
    for (const std::string& line : lines)
        passedOver[answer.passed_over_count++] = Copy(line);
}

} // namespace

VELMORA_EXPORT unsigned velmora_holidays_interface(void)
{
    return VELMORA_HOLIDAYS_INTERFACE;
}

VELMORA_EXPORT velmora_holidays* velmora_holidays_read(
    const char* path, velmora_translate translate)
{
    // Zeroed, so an answer can be freed at any stage: its pointers are null and its counts 0 until
    // Fill sets them.
    auto* answer = static_cast<velmora_holidays*>(std::calloc(1, sizeof(velmora_holidays)));
    if (!answer)
        return nullptr;
    try {
        Fill(*answer, path, translate);
        return answer;
    } catch (...) {
        // The exception's kind is lost here: the caller sees null, which the command reports as
        // running out of memory.
        velmora_holidays_free(answer);
        return nullptr;
    }
}

VELMORA_EXPORT void velmora_holidays_free(velmora_holidays* holidays)
{
    if (!holidays)
        return;
    // free accepts null and a count of 0 passes over the loop, so a partly filled answer needs no
    // case of its own. The lines go before the array that holds them.
    std::free(const_cast<char*>(holidays->problem));
    std::free(const_cast<std::int64_t*>(holidays->days));
    for (std::size_t line = 0; line < holidays->passed_over_count; ++line)
        std::free(const_cast<char*>(holidays->passed_over[line]));
    std::free(const_cast<char**>(holidays->passed_over));
    std::free(holidays);
}
