/*
 * Reads dates and steps by taking matched characters off the front of a string_view, so that each
 * small reader leaves the rest for the next. ReadDate tries one form after another until one fits
 * the whole text; the fields then pass through Checked, which tells a day that does not exist from
 * a text that is no date. ReadByFormat does not ask whether a format holds all the fields of a
 * date: IsDateFormat answers that, before the format is used. No state is kept between calls.
 */
#include "date_text.h"

#include <array>
#include <cctype>
#include <climits>

namespace {

using calendar::CivilDate;

// In lower case, as SameWord needs them; an index here plus one is the month's number.
constexpr std::array<std::string_view, 12> kMonthNames = { "january", "february", "march", "april",
    "may", "june", "july", "august", "september", "october", "november", "december" };

// Only ASCII digits, in every locale, without a library call for each.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

char Lower(char c)
{
    // std::tolower takes the values of an unsigned char, while a plain char may be negative for
    // bytes past ASCII.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// word must already be in lower case: only text is folded.
bool SameWord(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != word[i])
            return false;
    }
    return true;
}

// Reads least to most digits at the front of text into value; false when there are fewer.
bool ReadNumber(std::string_view& text, std::size_t least, std::size_t most, int& value)
{
    std::size_t length = 0;
    // Callers ask for nine digits at most, so the value stays below 1,000,000,000 and fits an int.
    // On failure neither text nor value has changed.
    long long number = 0;
    while (length < text.size() && length < most && IsDigit(text[length]))
        number = number * 10 + (text[length++] - '0');
    if (length < least)
        return false;
    value = static_cast<int>(number);
    text.remove_prefix(length);
    return true;
}

// A month by its English name or the name's first three letters, at the front of text.
bool ReadMonthName(std::string_view& text, int& month)
{
    std::size_t length = 0;
    while (length < text.size() && std::isalpha(static_cast<unsigned char>(text[length])))
        ++length;
    // All letters at the front count as one word: Dec2026 gives december and leaves 2026, while
    // Sept is neither a full name nor three letters and fails.
    const std::string_view word = text.substr(0, length);
    for (std::size_t index = 0; index < kMonthNames.size(); ++index) {
        if (SameWord(word, kMonthNames[index])
            || (length == 3 && SameWord(word, kMonthNames[index].substr(0, 3)))) {
            month = static_cast<int>(index) + 1;
            text.remove_prefix(length);
            return true;
        }
    }
    return false;
}

// A month or day that was never read stays zero, and Checked refuses it.
struct Fields
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// The fields of a date that the format reads, the whole text; nothing when it does not match.
std::optional<Fields> ReadByFormat(std::string_view text, std::string_view format)
{
    Fields fields;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '%' && at + 1 < format.size() && format[at + 1] != '%') {
            const char field = format[++at];
            // The year takes as many digits as it can, up to nine, so %Y%m%d does not read
            // 20261216: the year takes all eight and %m finds none. ReadBasic is there for that
            // form.
            const bool read = field == 'Y'     ? ReadNumber(text, 4, 9, fields.year)
                : field == 'm'                 ? ReadNumber(text, 1, 2, fields.month)
                : field == 'd'                 ? ReadNumber(text, 1, 2, fields.day)
                : field == 'b' || field == 'B' ? ReadMonthName(text, fields.month)
                                               : false;
            if (!read)
                return std::nullopt;
        } else if (IsBlank(c)) {
            if (text.empty() || !IsBlank(text.front()))
                return std::nullopt;
            while (!text.empty() && IsBlank(text.front()))
                text.remove_prefix(1);
        } else {
            // A single % at the very end of the format also comes here and matches itself.
            at += c == '%' ? 1 : 0; // %% is a percent sign
            if (text.empty() || text.front() != c)
                return std::nullopt;
            text.remove_prefix(1);
        }
    }
    // Text left over is a mismatch: %Y-%m-%d does not read 2026-12-16x.
    if (!text.empty())
        return std::nullopt;
    return fields;
}

constexpr std::string_view kBuiltInFormats[] = { "%Y-%m-%d", "%Y/%m/%d" };

// The form a file of dates holds most often, 2026-12-16, read without a format's walk.
std::optional<Fields> ReadIso(std::string_view text)
{
    // With the length and both hyphens known, each front() below has a character to look at: after
    // the year, -12-16 is left, and after the month, -16.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    Fields fields;
    std::string_view rest = text;
    if (!ReadNumber(rest, 4, 4, fields.year) || rest.front() != '-')
        return std::nullopt;
    rest.remove_prefix(1);
    if (!ReadNumber(rest, 2, 2, fields.month) || rest.front() != '-')
        return std::nullopt;
    rest.remove_prefix(1);
    if (!ReadNumber(rest, 2, 2, fields.day) || !rest.empty())
        return std::nullopt;
    return fields;
}

// ISO's basic form: eight digits, no separators.
std::optional<Fields> ReadBasic(std::string_view text)
{
    if (text.size() != 8)
        return std::nullopt;
    Fields fields;
    // Equal least and most counts give the fields fixed widths, so 20261216 splits into 2026, 12
    // and 16.
    if (!ReadNumber(text, 4, 4, fields.year) || !ReadNumber(text, 2, 2, fields.month)
        || !ReadNumber(text, 2, 2, fields.day) || !text.empty())
        return std::nullopt;
    return fields;
}

std::variant<CivilDate, DateTextError> Checked(const Fields& fields)
{
    // The month is tested first, so that DaysInMonth is asked only about months 1 to 12. The year
    // passes as it was read.
    if (fields.month < 1 || fields.month > 12 || fields.day < 1
        || fields.day > calendar::DaysInMonth(fields.year, fields.month))
        return DateTextError::NoSuchDay;
    return CivilDate { fields.year, fields.month, fields.day };
}

} // namespace

std::variant<CivilDate, DateTextError> ReadDate(
    std::string_view text, CivilDate today, std::span<const std::string> formats)
{
    // This shortcut must not come before given formats: by %Y-%d-%m, 2026-03-04 is 3 April, but
    // ReadIso would make it 4 March.
    if (formats.empty()) {
        if (const auto fields = ReadIso(text))
            return Checked(*fields);
    }
    constexpr std::pair<std::string_view, int> kWords[]
        = { { "today", 0 }, { "yesterday", -1 }, { "tomorrow", 1 } };
    for (const auto& [word, offset] : kWords) {
        if (SameWord(text, word)) {
            // Counting in serial days carries over the ends of months and years: yesterday on
            // 2026-03-01 is 2026-02-28.
            return calendar::CivilFromSerial(
                calendar::SerialFromCivil(today.year, today.month, today.day) + offset);
        }
    }
    for (const std::string& format : formats) {
        // The first format that matches decides, even when there is no such day: with %d/%m/%Y
        // ahead of %m/%d/%Y, 12/25/2026 is refused for its month 25.
        if (const auto fields = ReadByFormat(text, format))
            return Checked(*fields);
    }
    for (const std::string_view format : kBuiltInFormats) {
        if (const auto fields = ReadByFormat(text, format))
            return Checked(*fields);
    }
    if (const auto fields = ReadBasic(text))
        return Checked(*fields);
    return DateTextError::NotADate;
}

bool IsDateFormat(std::string_view format)
{
    int years = 0;
    int months = 0;
    int days = 0;
    for (std::size_t at = 0; at + 1 < format.size(); ++at) {
        if (format[at] != '%')
            continue;
        // The index moves past this character too, so in %%Y the Y is plain text and counts no
        // year.
        const char field = format[++at];
        years += field == 'Y';
        months += field == 'm' || field == 'b' || field == 'B';
        days += field == 'd';
        if (field != '%' && field != 'Y' && field != 'm' && field != 'b' && field != 'B'
            && field != 'd')
            return false;
    }
    return years == 1 && months == 1 && days == 1;
}

std::optional<DateStep> ReadStep(std::string_view text)
{
    int sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    DateStep step;
    bool seen[4] = {};
    bool any = false;
    while (!text.empty()) {
        long long count = 0;
        std::size_t digits = 0;
        while (digits < text.size() && IsDigit(text[digits])) {
            // Testing after each digit stops count long before a long long could overflow, and a
            // count up to INT_MAX fits an int with either sign.
            count = count * 10 + (text[digits++] - '0');
            if (count > INT_MAX)
                return std::nullopt;
        }
        if (digits == 0)
            return std::nullopt;
        text.remove_prefix(digits);
        char unit = 'd';
        if (!text.empty() && !IsDigit(text.front())) {
            unit = Lower(text.front());
            text.remove_prefix(1);
        } else if (any || !text.empty()) {
            return std::nullopt; // a bare number stands alone
        }
        // The letter's place picks both the seen flag and the field below, so the two orders must
        // agree: w is at 2, which is weeks.
        const std::size_t index = std::string_view("ymwd").find(unit);
        if (index == std::string_view::npos || seen[index])
            return std::nullopt;
        seen[index] = true;
        any = true;
        int* const field[] = { &step.years, &step.months, &step.weeks, &step.days };
        *field[index] = sign * static_cast<int>(count);
    }
    // An empty text or a lone sign comes here without a unit.
    if (!any)
        return std::nullopt;
    return step;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // For a text of blanks only, substr would throw, as npos lies past its end.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
