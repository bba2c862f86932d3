#pragma once

#include <string>
#include <utility>
#include <vector>

// Marks a text of the program's own where it is written, so that the translation tools find it
// (they know this name); it is translated where it is shown, in the context named.
#define TRANSLATABLE(context, text) text

// A text for the user and the values of its %1, %2, ...: whoever shows it translates the text
// first and puts the values in after, so no sentence is made of English pieces at run time.
struct Message
{
    Message(const char* text, std::vector<std::string> values = {})
        : text(text), values(std::move(values))
    { }

    const char* text;
    std::vector<std::string> values;

    // The text as written, its values put in: what logs and tests read.
    std::string English() const;
};

// The text with %1 ... %99 replaced by the values in one pass, so that a value holding "%2" stays
// as it is.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);
