// Counts and walks over skipped weekdays and holidays, held against the plain definition walked
// one day at a time, on random holiday sets (fixed seed): holidays on skipped weekdays, on either
// end, and given twice included.
#include "holidays.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using calendar::SerialDay;

struct Fixture
{
    // Indexed by day of week, 1 for Sunday to 7 for Saturday, with 1 meaning skipped; slot 0 is
    // never read.
    int skipByDow[8] = {};
    // Kept as drawn, unsorted and with repeats, since a plain search gives the same answer either
    // way.
    std::vector<SerialDay> holidays;
};

bool Kept(const Fixture& f, SerialDay day)
{
    const bool skippedWeekday = f.skipByDow[calendar::DayOfWeek(day)] == 1;
    const bool holiday = std::find(f.holidays.begin(), f.holidays.end(), day) != f.holidays.end();
    return !skippedWeekday && !holiday;
}

// Counts from and leaves out to. When to is not after from the loop never runs and the count is 0,
// so CountBetween is held to 0 for such pairs too.
std::int64_t WalkedCount(const Fixture& f, SerialDay from, SerialDay to)
{
    std::int64_t counted = 0;
    for (SerialDay day = from; day < to; ++day)
        counted += Kept(f, day) ? 1 : 0;
    return counted;
}

// Moves before it tests, so the starting day is never counted and a walk ends on a kept day. With
// the weekend skipped, one day forward from a Friday passes Saturday and Sunday without lowering
// count and stops on Monday.
SerialDay WalkedStep(const Fixture& f, SerialDay day, std::int64_t count, int direction)
{
    while (count > 0) {
        day += direction;
        count -= Kept(f, day) ? 1 : 0;
    }
    return day;
}

TEST(Holidays, CountsAndWalksAsADayByDayWalkDoes)
{
    std::mt19937_64 random(20261216);
    const SerialDay base = calendar::SerialFromCivil(2000, 1, 1);
    for (int round = 0; round < 3000; ++round) {
        Fixture f;
        const unsigned mask = random() % 127; // never all seven skipped: a walk must end
        for (int dow = 1; dow <= 7; ++dow)
            f.skipByDow[dow] = (mask >> (dow - 1)) & 1;
        const int span = 20 + static_cast<int>(random() % 1500);
        const int holidays = static_cast<int>(random() % 120);
        for (int i = 0; i < holidays; ++i)
            f.holidays.push_back(base + static_cast<SerialDay>(random() % span));
        if (!f.holidays.empty())
            f.holidays.push_back(f.holidays.front()); // the same day twice
        // Drawn independently of to, so the two ends come in either order and may be equal.
        const SerialDay from = base + static_cast<SerialDay>(random() % span);
        const SerialDay to = base + static_cast<SerialDay>(random() % span);
        // Has to come before HolidayDays is built from the list below, or the walk and the class
        // would be given different holidays.
        if (round % 5 == 0)
            f.holidays.push_back(round % 10 == 0 ? from : to); // on an end
        const SkippedWeekdays weekdays(f.skipByDow);
        const HolidayDays days(f.holidays);
        const KeptDays kept(weekdays, days);
        SCOPED_TRACE(testing::Message() << "round " << round << ", mask " << mask);
        ASSERT_EQ(kept.CountBetween(from, to), WalkedCount(f, from, to));
        // At least 1, and up to 400, so a walk can run past either end of the stretch that holds
        // holidays.
        const std::int64_t count = 1 + static_cast<std::int64_t>(random() % 400);
        ASSERT_EQ(kept.WalkForward(from, count), WalkedStep(f, from, count, +1)) << count;
        ASSERT_EQ(kept.WalkBack(from, count), WalkedStep(f, from, count, -1)) << count;
    }
}

TEST(Holidays, AreHeldOnceAndLeftOutOnceOnSkippedWeekdays)
{
    const SerialDay saturday = calendar::SerialFromCivil(2006, 1, 7);
    const HolidayDays days({ saturday + 2, saturday, saturday + 2, saturday + 1 });
    const int weekend[8] = { 0, 1, 0, 0, 0, 0, 0, 1 };
    const int none[8] = {};
    EXPECT_EQ(days.Days().size(), 3U) << "each day once";
    const KeptDays workingDays(SkippedWeekdays(weekend), days);
    // Five weekdays less the Monday; the holidays on Saturday and Sunday take nothing more away.
    EXPECT_EQ(workingDays.CountBetween(saturday, saturday + 7), 4) << "Monday the holiday";
    EXPECT_EQ(workingDays.HolidaysBetween(saturday, saturday + 7), 1);
    const KeptDays everyDay(SkippedWeekdays(none), days);
    // Made after the other, which still holds its own days.
    EXPECT_EQ(everyDay.CountBetween(saturday, saturday + 7), 4);
    // With no weekday skipped all three holidays would count, so 3 here would mean that the second
    // object had disturbed the first.
    EXPECT_EQ(workingDays.HolidaysBetween(saturday, saturday + 7), 1);
}

} // namespace
