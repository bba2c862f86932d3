#pragma once

#include "calendar.h"
#include "difference.h"
#include "message.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class CDateEngine;

// How the results are written, wherever they are shown, pasted or printed: one order and one set
// of names for the labelled lines, the tab-separated fields and the JSON objects alike.

// The results in their order, each group under its JSON name: In Days, In Weeks (weeks, days),
// In Months (months, days), In Years (years, months, days), Day of Year (of each date).
struct ResultGroup
{
    const char* name;
    std::size_t count; // one: a number; more: an array
    int Difference::*values[3];
};

inline constexpr ResultGroup kResultGroups[] = {
    { "days", 1, { &Difference::days } },
    { "weeks", 2, { &Difference::weeks, &Difference::weekDays } },
    { "months", 2, { &Difference::months, &Difference::monthDays } },
    { "years", 3, { &Difference::years, &Difference::yearMonths, &Difference::yearDays } },
    { "dayOfYear", 2, { &Difference::dayOfYear1, &Difference::dayOfYear2 } },
};

// The results as labelled lines, the same wherever they are shown or pasted: "In Days: 258",
// "In Weeks: 51 3", "In Months: 11 19", "In Years: 0 11 19" and "Day of Year: 74 69", each
// ended by a line feed.
Message DifferenceLines(const Difference& results);
// The results of the engine's last recalculation.
Message DifferenceLines(const CDateEngine& results);

// One record a line, for scripts: its fields apart by tabs (an array's values as fields of their
// own), or a JSON object with the fields' names. Made without printf: a stream writes millions.
class ResultRecord
{
public:
    enum class Form {
        Tabs,
        Json,
    };

    explicit ResultRecord(Form form) : m_form(form) { }

    ResultRecord& Field(std::string_view name, calendar::CivilDate date); // YYYY-MM-DD
    ResultRecord& Field(std::string_view name, int value);
    ResultRecord& Field(std::string_view name, std::span<const int> values);
    // Text as UTF-8: escaped in JSON; a control character, such as a tab, a blank in a field.
    ResultRecord& Field(std::string_view name, std::string_view text);

    // The record ended by a line feed, until the next field starts the next record.
    std::string_view Line();

private:
    void StartRecordIfEnded();
    void StartField(std::string_view name);
    void AppendNumber(int value);

    Form m_form;
    std::string m_text;
    bool m_empty = true;  // no field yet
    bool m_ended = false; // Line was called: the next field starts anew
};

// The difference between from and to, as given: the two dates, then the results' groups.
ResultRecord& AddDifference(ResultRecord& record, calendar::CivilDate from, calendar::CivilDate to,
    const Difference& results);
