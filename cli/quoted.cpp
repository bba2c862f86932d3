/*
 * Makes text fit for a single line by walking it one UTF-8 sequence at a time: SequenceLength
 * measures, AppendEscape spells out bytes that must not appear raw. Quoted also escapes broken
 * UTF-8 and limits the length, while OnOneLine passes broken bytes through unchanged. In both, a
 * byte that starts no valid sequence is taken alone, so each turn removes at least one byte and
 * the walk ends.
 */
#include "quoted.h"

namespace {

// The length of the UTF-8 sequence at the start of text; 0 when it is none (a stray or
// overlong byte, a surrogate, a code point past U+10FFFF, a sequence cut short).
std::size_t SequenceLength(std::string_view text)
{
    // The text must not be empty, as its first byte is read at once. The cast keeps bytes from
    // 0x80 up from comparing as negative where char is signed.
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong ones, so
    // leads begin at 0xC2.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
    }
    // The second byte settles the rest: E0 80 is overlong, ED A0 starts the surrogate U+D800, and
    // F4 90 starts U+110000.
    const unsigned char second = byte(1);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool surrogate = lead == 0xED && second >= 0xA0;
    const bool beyond = lead == 0xF4 && second >= 0x90;
    return overlong || surrogate || beyond ? 0 : length;
}

// C0 and C1 control characters and DEL, which a terminal may take for commands.
bool IsControl(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return first < 0x20 || first == 0x7F;
    // C1 controls are C2 80 to C2 9F in UTF-8; C2 A0, the no-break space, is an ordinary
    // character.
    return character.size() == 2 && first == 0xC2
        && static_cast<unsigned char>(character[1]) < 0xA0;
}

void AppendEscape(std::string& quoted, unsigned char byte)
{
    switch (byte) {
    case '\n':
        quoted += "\\n";
        return;
    case '\r':
        quoted += "\\r";
        return;
    case '\t':
        quoted += "\\t";
        return;
    default:
        constexpr char kHex[] = "0123456789abcdef";
        quoted += "\\x";
        // High half first: 0x1B becomes \x1b.
        quoted += kHex[byte >> 4];
        quoted += kHex[byte & 0xF];
    }
}

} // namespace

std::string Quoted(std::string_view text)
{
    std::string quoted;
    std::size_t characters = 0;
    while (!text.empty()) {
        // Tested while text is left, so exactly 40 characters get no "…". An escape counts as one
        // character, however long it is written.
        if (characters == kQuotedCharacters)
            return quoted + "…";
        const std::size_t length = SequenceLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || IsControl(character)) {
            for (const char byte : character)
                AppendEscape(quoted, static_cast<unsigned char>(byte));
        } else {
            quoted.append(character);
        }
        text.remove_prefix(character.size());
        ++characters;
    }
    return quoted;
}

std::string OnOneLine(std::string_view text)
{
    std::string line;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length != 0 && IsControl(character)) {
            for (const char byte : character)
                AppendEscape(line, static_cast<unsigned char>(byte));
        } else {
            line.append(character);
        }
        text.remove_prefix(character.size());
    }
    return line;
}
