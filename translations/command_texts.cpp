#include "command_texts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const TextTable* TableOf(std::string_view name)
{
    for (const TextTable& table : kLanguageTables) {
        if (name == table.language)
            return &table;
    }
    return nullptr;
}

// A locale's name without its encoding or modifier: de_DE of de_DE.UTF-8@euro.
std::string_view Bare(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

} // namespace

CommandTexts CommandTexts::ForEnvironment()
{
    if (const char* list = std::getenv("LANGUAGE"); list && *list)
        return ForLanguages(list);
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        if (const char* locale = std::getenv(name); locale && *locale)
            return ForLanguages(locale);
    }
    return {};
}

CommandTexts CommandTexts::ForLanguages(std::string_view languages)
{
    CommandTexts texts;
    while (!languages.empty() && !texts.m_table) {
        const std::size_t end = std::min(languages.find(':'), languages.size());
        const std::string_view locale = Bare(languages.substr(0, end));
        texts.m_table = TableOf(locale);
        if (!texts.m_table)
            texts.m_table = TableOf(locale.substr(0, locale.find('_')));
        languages.remove_prefix(std::min(end + 1, languages.size()));
    }
    return texts;
}

const char* CommandTexts::Translate(const char* source) const
{
    if (!m_table)
        return source;
    const auto found = std::lower_bound(m_table->texts.begin(), m_table->texts.end(), source,
        [](const TextPair& pair, const char* text) { return std::strcmp(pair.source, text) < 0; });
    if (found == m_table->texts.end() || std::strcmp(found->source, source) != 0)
        return source;
    return found->translation;
}

std::string CommandTexts::Text(const Message& message) const
{
    return FillIn(Translate(message.text), message.values);
}
