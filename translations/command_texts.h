#pragma once

#include "message.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The program's texts in the user's language for the command line, which runs without Qt: the
// translations of the window's .ts files, made into tables when the program is built.

struct TextPair
{
    const char* source;
    const char* translation;
};

struct TextTable
{
    const char* language;            // as in velmora_<language>.ts: de, pt_BR
    std::span<const TextPair> texts; // sorted by source, byte by byte
};

extern const std::span<const TextTable> kLanguageTables;

class CommandTexts
{
public:
    // The texts in the user's language, chosen from the environment as the window chooses (see
    // ChooseLanguage); none: the texts as written.
    static CommandTexts ForEnvironment();
    // The texts of the language chosen for these, best first.
    static CommandTexts ForLanguages(const std::vector<std::string>& preferred);

    // The language chosen, as in velmora_<language>.ts; empty for English, the texts as written.
    const char* Language() const { return m_table ? m_table->language : ""; }

    const char* Translate(const char* source) const;
    // The message's text translated, its values put in.
    std::string Text(const Message& message) const;

private:
    const TextTable* m_table = nullptr;
};
