/*
 * Reads the user's locale variables into an ordered list of bare names, then matches that list
 * against the languages offered. The two steps share no state: a caller hands the result of
 * PreferredLanguages to ChooseLanguage. Earlier preferences win over closer matches for later
 * ones.
 */
#include "language_choice.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A locale's name without its encoding or modifier: de_DE of de_DE.UTF-8@euro.
std::string_view Bare(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

// The language part of a locale's name: pt of pt_BR.
std::string_view LanguageOf(std::string_view locale)
{
    return locale.substr(0, locale.find('_'));
}

bool IsEnglish(std::string_view locale)
{
    // Expects a bare name: C.UTF-8 counts here because PreferredLanguages has already cut it to C.
    return LanguageOf(locale) == "en" || locale == "C" || locale == "POSIX";
}

} // namespace

std::vector<std::string> PreferredLanguages()
{
    std::string_view list;
    // A variable set but empty counts as unset, here and below.
    if (const char* languages = std::getenv("LANGUAGE"); languages && *languages) {
        list = languages;
    } else {
        for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
            if (const char* locale = std::getenv(name); locale && *locale) {
                list = locale;
                break;
            }
        }
    }
    std::vector<std::string> preferred;
    while (!list.empty()) {
        // For the last entry find gives npos; unclamped, end + 1 would wrap to 0 and the loop
        // would never end.
        const std::size_t end = std::min(list.find(':'), list.size());
        if (const std::string_view locale = Bare(list.substr(0, end)); !locale.empty())
            preferred.emplace_back(locale);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return preferred;
}

std::string ChooseLanguage(
    const std::vector<std::string>& preferred, std::span<const std::string_view> offered)
{
    const auto firstOffered = [offered](auto fits) {
        const auto found = std::find_if(offered.begin(), offered.end(), fits);
        return found == offered.end() ? std::string_view() : *found;
    };
    for (const std::string& wanted : preferred) {
        // English ends the search, so en:de gives the texts as written even when de is offered.
        if (IsEnglish(wanted))
            return {};
        const std::string_view locale = wanted;
        const std::string_view language = LanguageOf(locale);
        // Closest first: de_AT with de_CH and de offered gives de, whatever their order.
        const std::string_view nearest[] = {
            firstOffered([locale](std::string_view name) { return name == locale; }),
            firstOffered([language](std::string_view name) { return name == language; }),
            firstOffered(
                [language](std::string_view name) { return LanguageOf(name) == language; }),
        };
        for (const std::string_view name : nearest) {
            if (!name.empty())
                return std::string(name);
        }
    }
    return {};
}
