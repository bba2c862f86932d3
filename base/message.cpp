/*
 * Copies a text from left to right, replacing its numbered places; Message::English does so with
 * the untranslated text.
 */
#include "message.h"

#include <cctype>

std::string Message::English() const
{
    return FillIn(text, values);
}

std::string FillIn(const std::string& text, const std::vector<std::string>& values)
{
    const auto digit = [&text](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = at + 1;
        // At most two digits are read: given twelve values, %123 becomes the twelfth followed by
        // 3. A number without a value stays as written.
        while (text[at] == '%' && end < at + 3 && digit(end))
            ++end;
        const std::size_t number = end > at + 1 ? std::stoul(text.substr(at + 1, end - at - 1)) : 0;
        if (number >= 1 && number <= values.size()) {
            filled += values[number - 1];
            at = end - 1;
        } else {
            filled += text[at];
        }
    }
    return filled;
}
