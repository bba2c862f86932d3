#include "weekday_rule_text.h"

#include "program_text.h"
#include "skipped_weekdays.h"

#include <array>
#include <utility>

namespace {

// Each place's weekdays, Monday to Sunday: one text each, since the word for the place agrees
// with the weekday's gender in some languages (primo lunedì, prima domenica).
constexpr std::pair<int, std::array<const char*, 7>> kWeekdaysByPlace[] = {
    { 1,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "first Sunday"),
        } },
    { 2,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second Sunday"),
        } },
    { 3,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "third Sunday"),
        } },
    { 4,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fourth Sunday"),
        } },
    { 5,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "fifth Sunday"),
        } },
    { -1,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "last Sunday"),
        } },
    { -2,
        {
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Monday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Tuesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Wednesday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Thursday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Friday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Saturday"),
            //: %1 of "every year: %1 of May"; the place agrees with the weekday's gender
            QT_TRANSLATE_NOOP("Velmora", "second to last Sunday"),
        } },
};

// Each month's rule: one text each, since the month's name takes a case or an elision in some
// languages (premier lundi d'avril, первый понедельник мая).
constexpr const char* kMonthRules[] = {
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of January"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of February"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of March"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of April"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of May"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of June"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of July"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of August"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of September"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of October"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of November"),
    //: A holiday's yearly rule: %1 is a weekday by its place in the month ("fourth Thursday")
    QT_TRANSLATE_NOOP("Velmora", "every year: %1 of December"),
};

} // namespace

QString WeekdayRuleText(int position, int dayOfWeek, int month)
{
    for (const auto& [place, weekdays] : kWeekdaysByPlace) {
        if (place == position)
            return ProgramText(kMonthRules[month - 1])
                .arg(ProgramText(weekdays[BoxOfDayOfWeek(dayOfWeek)]));
    }
    return QString();
}
