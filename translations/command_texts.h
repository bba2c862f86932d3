#pragma once

#include "message.h"

#include <span>
#include <string>
#include <string_view>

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
    // The first language of the environment that has a table, as Qt chooses for the window: the
    // list in LANGUAGE, else LC_ALL, LC_MESSAGES or LANG; each as named (pt_BR), else by its
    // language alone (de of de_AT). None: the texts as written.
    static CommandTexts ForEnvironment();
    // The table of the first of the languages named that has one.
    static CommandTexts ForLanguages(std::string_view languages);

    const char* Translate(const char* source) const;
    // The message's text translated, its values put in.
    std::string Text(const Message& message) const;

private:
    const TextTable* m_table = nullptr;
};
