#pragma once

#include "calendar.h"
#include "region_holidays.h"

#include <optional>
#include <string_view>
#include <vector>

// The forms in which the data writes days (see scripts/holidays/write_data.py): a day, days in a
// row, or a day of every year from one year to another by a rule (a date, days after Easter or
// the Orthodox Easter, the Nth weekday of a month).

// Appends the days of a form; false when the text is none of the forms.
bool AppendDaysOfForm(std::string_view form, std::vector<calendar::SerialDay>& days);
// Rest days as the data writes them: mon to sun, separated by commas.
std::optional<Weekend> RestDaysOf(std::string_view days);
// A whole number in decimal, nothing around it.
std::optional<int> DataNumber(std::string_view text);
