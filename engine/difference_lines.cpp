/*
 * Turns a Difference into text in two forms: a labelled message with numbered places, and a record
 * of tab-separated fields or one JSON object. Both walk kResultGroups, so the table alone sets the
 * order of the results. A record grows in one string through Field calls until Line ends it; the
 * text stays there until the next Field or Line call clears it, so a view from Line must be used
 * or copied before then.
 */
#include "difference_lines.h"

#include "date_engine.h"

#include <charconv>
#include <vector>

namespace {

constexpr const char* kLabelledLines = TRANSLATABLE("Velmora",
    "In Days: %1\nIn Weeks: %2 %3\nIn Months: %4 %5\nIn Years: %6 %7 %8\nDay of Year: %9 %10\n");

constexpr std::size_t ResultCount()
{
    std::size_t count = 0;
    for (const ResultGroup& group : kResultGroups)
        count += group.count;
    return count;
}

// Whether the text's places are %1 to %count, each once, in that order.
constexpr bool HasPlacesInOrder(std::string_view text, std::size_t count)
{
    // Counts up with the places found, so a repeated, missing or swapped number fails at once. All
    // digits are read, making %10 ten and not %1 before a 0; a bare % reads as 0 and fails too.
    std::size_t expected = 1;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        std::size_t number = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            number = number * 10 + static_cast<std::size_t>(text[at] - '0');
        if (number != expected++)
            return false;
    }
    return expected == count + 1;
}

// A result added to the table without a place in the text stops the build here.
static_assert(ResultCount() == 10 && HasPlacesInOrder(kLabelledLines, ResultCount()),
    "the labelled lines have a place for each result, in the groups' order");

// Fills from the last digit back, which pads with zeros: 7 with count 2 gives "07". count must not
// exceed the buffer's 4.
void AppendDigits(std::string& text, int value, int count)
{
    char digits[4];
    for (int at = count - 1; at >= 0; --at, value /= 10)
        digits[at] = static_cast<char>('0' + value % 10);
    text.append(digits, static_cast<std::size_t>(count));
}

void AppendJsonText(std::string& text, std::string_view value)
{
    text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            text += "\\u00";
            text += kHex[(c >> 4) & 0xF];
            text += kHex[c & 0xF];
        } else {
            text += c;
        }
    }
    text += '"';
}

} // namespace

Message DifferenceLines(const Difference& results)
{
    std::vector<std::string> values;
    for (const ResultGroup& group : kResultGroups) {
        for (std::size_t i = 0; i < group.count; ++i)
            values.push_back(std::to_string(results.*group.values[i]));
    }
    return { kLabelledLines, std::move(values) };
}

Message DifferenceLines(const CDateEngine& e)
{
    // Filled by position, and every member is an int: the order must follow Difference's
    // declaration, as the compiler would not notice a swap.
    return DifferenceLines(
        Difference { e.m_nDays, e.m_nWeeks, e.m_nWeekDays, e.m_nMonths, e.m_nMonthDays, e.m_nYears,
            e.m_nYearMonths, e.m_nYearDays, e.m_nDayOfYear1, e.m_nDayOfYear2 });
}

void ResultRecord::StartRecordIfEnded()
{
    if (m_ended) {
        m_text.clear(); // keeps its room for the next record
        m_ended = false;
    }
}

// The name goes into JSON unescaped, so it must hold no quote, backslash or control character;
// with tabs it is not written.
void ResultRecord::StartField(std::string_view name)
{
    StartRecordIfEnded();
    if (m_form == Form::Tabs) {
        if (!m_empty)
            m_text += '\t';
    } else {
        m_text += m_empty ? "{\"" : ", \"";
        m_text += name;
        m_text += "\": ";
    }
    m_empty = false;
}

void ResultRecord::AppendNumber(int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_text.append(digits, end);
}

ResultRecord& ResultRecord::Field(std::string_view name, calendar::CivilDate date)
{
    StartField(name);
    if (m_form == Form::Json)
        m_text += '"';
    AppendDigits(m_text, date.year, 4);
    m_text += '-';
    AppendDigits(m_text, date.month, 2);
    m_text += '-';
    AppendDigits(m_text, date.day, 2);
    if (m_form == Form::Json)
        m_text += '"';
    return *this;
}

ResultRecord& ResultRecord::Field(std::string_view name, int value)
{
    StartField(name);
    AppendNumber(value);
    return *this;
}

// With tabs, 51 and 3 become two fields; in JSON, [51, 3]. No values give an empty field or [].
ResultRecord& ResultRecord::Field(std::string_view name, std::span<const int> values)
{
    StartField(name);
    const bool json = m_form == Form::Json;
    if (json)
        m_text += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_text += json ? ", " : "\t";
        AppendNumber(values[i]);
    }
    if (json)
        m_text += ']';
    return *this;
}

ResultRecord& ResultRecord::Field(std::string_view name, std::string_view text)
{
    StartField(name);
    if (m_form == Form::Json) {
        AppendJsonText(m_text, text);
        return *this;
    }
    for (const char c : text)
        m_text += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return *this;
}

std::string_view ResultRecord::Line()
{
    // Needed for a second Line in a row, which then gives an empty record instead of repeating the
    // last.
    StartRecordIfEnded();
    if (m_form == Form::Json)
        m_text += m_empty ? "{}" : "}";
    m_text += '\n';
    m_empty = true;
    m_ended = true;
    return m_text;
}

// Leaves the record open, so the caller can add fields before calling Line.
ResultRecord& AddDifference(ResultRecord& record, calendar::CivilDate from, calendar::CivilDate to,
    const Difference& results)
{
    record.Field("from", from).Field("to", to);
    for (const ResultGroup& group : kResultGroups) {
        int values[3] = {};
        for (std::size_t i = 0; i < group.count; ++i)
            values[i] = results.*group.values[i];
        if (group.count == 1)
            record.Field(group.name, values[0]);
        else
            record.Field(group.name, std::span<const int>(values, group.count));
    }
    return record;
}
