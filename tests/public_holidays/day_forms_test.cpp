// The forms in which the data writes days, read as the data's writer means them, and texts that
// are none of them refused.
#include "day_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using calendar::SerialDay;
using calendar::SerialFromCivil;

TEST(DayForms, GiveTheDaysTheyStandFor)
{
    struct Case
    {
        const char* form;
        std::vector<SerialDay> days;
    };
    const Case cases[] = {
        { "2027-01-06", { SerialFromCivil(2027, 1, 6) } },
        { "2027-03-10*3",
            { SerialFromCivil(2027, 3, 10), SerialFromCivil(2027, 3, 11),
                SerialFromCivil(2027, 3, 12) } },
        { "2027-12-31*2", { SerialFromCivil(2027, 12, 31), SerialFromCivil(2028, 1, 1) } },
        { "12-25/2026-2027", { SerialFromCivil(2026, 12, 25), SerialFromCivil(2027, 12, 25) } },
        { "02-29/2024-2024", { SerialFromCivil(2024, 2, 29) } },
        { "easter-2/2026-2027", { SerialFromCivil(2026, 4, 3), SerialFromCivil(2027, 3, 26) } },
        { "easter+60/2027-2027", { SerialFromCivil(2027, 5, 27) } },
        { "orthodox+1/2026-2027", { SerialFromCivil(2026, 4, 13), SerialFromCivil(2027, 5, 3) } },
        // The third Monday of January; the last Monday of May, in a May of five Mondays and of
        // four; the fourth Thursday of November.
        { "01-mon#3/2026-2027", { SerialFromCivil(2026, 1, 19), SerialFromCivil(2027, 1, 18) } },
        { "05-mon#-1/2026-2027", { SerialFromCivil(2026, 5, 25), SerialFromCivil(2027, 5, 31) } },
        { "11-thu#4/2027-2027", { SerialFromCivil(2027, 11, 25) } },
        { "05-mon#5/2027-2027", { SerialFromCivil(2027, 5, 31) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        std::vector<SerialDay> days;
        ASSERT_TRUE(AppendDaysOfForm(c.form, days));
        EXPECT_EQ(days, c.days);
    }
}

TEST(DayForms, RefuseWhatIsNoneOfThem)
{
    const char* const forms[] = {
        "",
        "2027-02-30",
        "2027-3-10",
        "1751-12-31",         // before the program's years
        "2027-03-10*0",       // no days in a row
        "2027-03-10*400",     // longer than any holiday
        "02-29/2024-2025",    // 2025 has no 29 February
        "02-mon#5/2027-2027", // February 2027 has four Mondays
        "05-mon#0/2027-2027",
        "05-mon#-2/2027-2027",
        "05-mnd#1/2027-2027",
        "13-01/2027-2027",
        "12-25/2027-2026", // years backwards
        "12-25/2027",
        "12-25/1700-1800",
        "easter/2027-2027", // no offset
        "easter+x/2027-2027",
        "whitsun+1/2027-2027",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        std::vector<SerialDay> days;
        EXPECT_FALSE(AppendDaysOfForm(form, days));
    }
}

TEST(DayForms, ReadRestDays)
{
    EXPECT_EQ(RestDaysOf("sat,sun"), (Weekend { 1U << 6 | 1U << 0 }));
    EXPECT_EQ(RestDaysOf("fri"), (Weekend { 1U << 5 }));
    EXPECT_EQ(RestDaysOf(""), (Weekend { 0 }));
    EXPECT_EQ(RestDaysOf("sat,sunday"), std::nullopt);
    EXPECT_EQ(RestDaysOf("sat,"), std::nullopt);
}

} // namespace
