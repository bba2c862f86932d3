/*
 * Picks one language table for the user's preferred languages and looks messages up in it by their
 * source text, falling back to that text when there is no table or no entry.
 */
#include "command_texts.h"

#include "language_choice.h"

#include <algorithm>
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

} // namespace

CommandTexts CommandTexts::ForEnvironment()
{
    return ForLanguages(PreferredLanguages());
}

CommandTexts CommandTexts::ForLanguages(const std::vector<std::string>& preferred)
{
    std::vector<std::string_view> offered;
    for (const TextTable& table : kLanguageTables)
        offered.emplace_back(table.language);
    CommandTexts texts;
    texts.m_table = TableOf(ChooseLanguage(preferred, offered));
    return texts;
}

// The binary search needs each table sorted by source in strcmp's byte order; an entry out of
// order could be missed and its message left untranslated.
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
    // Translated before the values go in, since the tables are searched by the unfilled text.
    return FillIn(Translate(message.text), message.values);
}
