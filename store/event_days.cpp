/*
 * Turns calendar events into the serial days they cover. ReadRule has libical parse a recurrence
 * text and copies the result into RuleText; EventDays::ForEachDay walks the starts that rule gives
 * and passes on the days each start spans. DaysOf and NamedDaysBetween collect those days, which
 * come unordered and repeated, into sorted results. One EventDays serves a whole list of events
 * there, so its zone clocks are shared between them. PatternOf and RepeatsYearly look only at the
 * rule and walk no days.
 */
#include "event_days.h"

#include <libical/ical.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;

using calendar::kFirstDay;
using calendar::kLastDay;
constexpr std::int64_t kSecondsADay = 86400;
// A day and a time in one zone lie within two days of the same time in any other.
constexpr SerialDay kMostZoneShift = 2;
// Time zones follow their last rules well before this year, and the calendar repeats itself
// every 400 years (146,097 days): a timed event's days from then on repeat with the calendar.
constexpr int kZonesByRuleFrom = 2200;
// 400 * 365 days and 97 leap days. It is also 7 * 20871, so weekdays repeat with the cycle as well
// as dates.
constexpr SerialDay kCycleDays = 146097;

SerialDay Serial(const CivilDate& date)
{
    return calendar::SerialFromCivil(date.year, date.month, date.day);
}

// libical marks the end of a shorter list with ICAL_RECURRENCE_ARRAY_MAX; a full list has no mark,
// so size ends the loop as well.
std::vector<int> Values(const short* list, std::size_t size)
{
    std::vector<int> values;
    for (std::size_t at = 0; at < size && list[at] != ICAL_RECURRENCE_ARRAY_MAX; ++at)
        values.push_back(list[at]);
    return values;
}

// Nothing for a frequency shorter than a day, which ReadRule turns into withinADay.
std::optional<Frequency> FrequencyOf(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_DAILY_RECURRENCE:
        return Frequency::Daily;
    case ICAL_WEEKLY_RECURRENCE:
        return Frequency::Weekly;
    case ICAL_MONTHLY_RECURRENCE:
        return Frequency::Monthly;
    case ICAL_YEARLY_RECURRENCE:
        return Frequency::Yearly;
    default:
        return std::nullopt;
    }
}

// The supported days as bits: a set of at most 3 million days in 366 KiB, whatever the events.
class DaySet
{
public:
    // The last day has index kLastDay - kFirstDay, hence one word more than the quotient: an index
    // of 64 needs word 1, so two words.
    DaySet() : m_bits(static_cast<std::size_t>((kLastDay - kFirstDay) / 64 + 1)) { }
    // The day must lie from kFirstDay to kLastDay, as the index is not checked; DaysOf gives
    // ForEachDay just these bounds. Adding a day twice sets the same bit.
    void Add(SerialDay day)
    {
        const auto at = static_cast<std::size_t>(day - kFirstDay);
        m_bits[at / 64] |= std::uint64_t { 1 } << (at % 64);
    }
    std::vector<SerialDay> Days() const
    {
        std::vector<SerialDay> days;
        for (std::size_t word = 0; word < m_bits.size(); ++word) {
            // Each round takes the lowest set bit and clears it: 1100 in binary gives 2, then 3.
            // The days so come out ascending and without repeats, which the binary searches on
            // them rely on.
            for (std::uint64_t bits = m_bits[word]; bits; bits &= bits - 1)
                days.push_back(
                    kFirstDay + static_cast<SerialDay>(word * 64) + std::countr_zero(bits));
        }
        return days;
    }

private:
    std::vector<std::uint64_t> m_bits;
};

} // namespace

std::optional<RuleText> ReadRule(const std::string& text)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
    // The rscale string is the caller's to free. The guard stands before the first return, so that
    // an unreadable rule frees it too.
    const std::unique_ptr<char, decltype(&std::free)> rscale(rule.rscale, &std::free);
    if (rule.freq == ICAL_NO_RECURRENCE)
        return std::nullopt;
    RuleText read;
    RuleParts& parts = read.parts;
    const auto times = { Values(rule.by_hour, ICAL_BY_HOUR_SIZE),
        Values(rule.by_minute, ICAL_BY_MINUTE_SIZE), Values(rule.by_second, ICAL_BY_SECOND_SIZE) };
    const std::optional<Frequency> frequency = FrequencyOf(rule.freq);
    // BYHOUR=9,17 makes a list of two and so a rule within a day; BYHOUR=9 alone sets just
    // timesOfDay.
    read.withinADay = !frequency || std::any_of(times.begin(), times.end(), [](const auto& list) {
        return list.size() > 1;
    });
    read.timesOfDay
        = std::any_of(times.begin(), times.end(), [](const auto& list) { return !list.empty(); });
    read.otherCalendar = rule.rscale && std::string(rule.rscale) != "GREGORIAN";
    // A frequency shorter than a day is kept as Daily; withinADay, set above, still marks it.
    parts.frequency = frequency.value_or(Frequency::Daily);
    parts.interval = rule.interval;
    parts.count = rule.count;
    if (!icaltime_is_null_time(rule.until)) {
        parts.until = CivilDate { rule.until.year, rule.until.month, rule.until.day };
        if (!rule.until.is_date) {
            // Seconds since midnight: an UNTIL at 17:00:00 gives 61200. For a plain date it stays
            // unset, and PartsFollowed then takes the date as it is.
            read.untilSecond = rule.until.hour * 3600 + rule.until.minute * 60 + rule.until.second;
            read.untilUtc = icaltime_is_utc(rule.until) != 0;
        }
    }
    for (const int month : Values(rule.by_month, ICAL_BY_MONTH_SIZE))
        parts.months.push_back(icalrecurrencetype_month_month(static_cast<short>(month)));
    parts.weekNumbers = Values(rule.by_week_no, ICAL_BY_WEEKNO_SIZE);
    parts.yearDays = Values(rule.by_year_day, ICAL_BY_YEARDAY_SIZE);
    parts.monthDays = Values(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    // libical packs position and weekday into one number: -1FR comes apart as position -1 and
    // weekday 6, counting from Sunday as 1. Position 0 means every such weekday.
    for (const int day : Values(rule.by_day, ICAL_BY_DAY_SIZE)) {
        parts.weekdays.emplace_back(icalrecurrencetype_day_position(static_cast<short>(day)),
            icalrecurrencetype_day_day_of_week(static_cast<short>(day)));
    }
    parts.setPositions = Values(rule.by_set_pos, ICAL_BY_SETPOS_SIZE);
    if (rule.week_start != ICAL_NO_WEEKDAY)
        parts.weekStart = rule.week_start;
    return read;
}

bool Endless(const RuleParts& parts)
{
    return parts.count == 0 && !parts.until;
}

// Recurrence is given an UNTIL that is a day, so a time of day in it has to be settled here, by
// whether the event's start on that last day still comes in time.
RuleParts EventDays::PartsFollowed(const HolidayEvent& event, const RuleText& rule)
{
    RuleParts parts = rule.parts;
    if (!event.clock || !rule.untilSecond || !parts.until)
        return parts;
    // A timed event starts on a day as long as its start is not after UNTIL.
    const int second = event.clock->second;
    const std::string& zone = event.clock->zone;
    SerialDay last = Serial(*parts.until);
    // The last day is looked up in the event's zone, where it may differ from the UTC one. With
    // UNTIL at 10:00 UTC and a zone two hours ahead, a start at 11:00 keeps that day, while one at
    // 13:00 comes after the limit and moves it a day back.
    if (rule.untilUtc && !zone.empty()) {
        const Moment until = m_clocks.MomentAt(kUtcZone, last, *rule.untilSecond);
        last = m_clocks.DayAt(zone, until);
        if (m_clocks.MomentAt(zone, last, second) > until)
            --last;
    } else if (second > *rule.untilSecond) {
        // Here the two times of day are compared as they stand: with UNTIL at 32400, a start at
        // second 36000 is too late on that day.
        --last;
    }
    parts.until = calendar::CivilFromSerial(last);
    return parts;
}

std::pair<int, int> EventDays::SpanFrom(const HolidayEvent& event, SerialDay start)
{
    // A length below one day counts as one; three days give 0 and 2.
    if (!event.clock)
        return { 0, std::max(event.days, 1) - 1 };
    // The end itself is not covered, hence the second less: a start at 79200 lasting 7200 seconds
    // ends at midnight, and (79200 + 7199) / 86400 is 0, so the next day stays free.
    const EventClock& clock = *event.clock;
    // The last second it lasts, if any.
    const std::int64_t until = clock.length > 0 ? clock.length - 1 : 0;
    if (clock.zone.empty())
        return { 0, static_cast<int>((clock.second + until) / kSecondsADay) };
    // Both offsets are from the start's day in the event's own zone, so the first may be negative:
    // 01:00 in a zone three hours ahead of the user's is 22:00 on the day before, which gives -1.
    const Moment moment = m_clocks.MomentAt(clock.zone, start, clock.second);
    return { static_cast<int>(UserDayAt(moment) - start),
        static_cast<int>(UserDayAt(moment + until) - start) };
}

void EventDays::ForEachDay(const HolidayEvent& event, const std::function<void(SerialDay)>& add,
    SerialDay first, SerialDay last)
{
    if (event.rule.empty() && event.additions.empty() && event.exceptions.empty() && !event.clock) {
        // A day or days, as most holidays are: nothing to follow, in a list of any length.
        const SerialDay start = Serial(event.date);
        const SerialDay end = start + std::max(event.days, 1) - 1;
        for (SerialDay day = std::max(start, first); day <= std::min(end, last); ++day)
            add(day);
        return;
    }
    std::vector<SerialDay> exceptions;
    for (const CivilDate& day : event.exceptions)
        exceptions.push_back(Serial(day));
    // Sorted for the binary search in cover, which runs for every start.
    std::sort(exceptions.begin(), exceptions.end());
    // The spans of a timed event's starts in the years that repeat, by the start's place in
    // the cycle of the calendar.
    std::unordered_map<SerialDay, std::pair<int, int>> spans;
    const SerialDay zonesByRule = calendar::SerialFromCivil(kZonesByRuleFrom, 1, 1);
    const bool zoned = event.clock && !event.clock->zone.empty();
    // Handles one start. An exception drops the start with its whole span, and does so for added
    // dates too, as they pass through here as well.
    const auto cover = [&](SerialDay start) {
        if (std::binary_search(exceptions.begin(), exceptions.end(), start))
            return;
        std::pair<int, int> span;
        if (zoned && start >= zonesByRule + kCycleDays) {
            // Moves the start back by whole cycles into the first one: 300000 days after
            // zonesByRule becomes 300000 - 2 * 146097 = 7806 days after it. Zone lookups for far
            // years are thus bounded by the days of one cycle.
            const SerialDay alike = start - (start - zonesByRule) / kCycleDays * kCycleDays;
            auto found = spans.find(alike);
            if (found == spans.end())
                found = spans.emplace(alike, SpanFrom(event, alike)).first;
            span = found->second;
        } else {
            span = SpanFrom(event, start);
        }
        for (SerialDay day = std::max(start + span.first, first);
             day <= std::min(start + span.second, last); ++day)
            add(day);
    };
    // A start in another zone can fall after last and still cover it for the user. There is no
    // such limit at the front, since a long event may begin before first and reach into the range;
    // cover cuts off the days outside.
    const SerialDay lastStart = last + (event.clock ? kMostZoneShift : 0);
    const std::optional<RuleText> rule = event.rule.empty() ? std::nullopt : ReadRule(event.rule);
    // With no rule, or one that libical cannot read, the event's own date is its one start besides
    // the additions.
    if (rule)
        Recurrence(PartsFollowed(event, *rule), event.date).ForEachDay(cover, lastStart);
    else if (Serial(event.date) <= lastStart)
        cover(Serial(event.date));
    for (const CivilDate& addition : event.additions) {
        if (Serial(addition) <= lastStart)
            cover(Serial(addition));
    }
}

std::vector<std::pair<SerialDay, std::string>> NamedDaysBetween(
    const std::vector<HolidayEvent>& events, SerialDay first, SerialDay last)
{
    std::map<SerialDay, std::vector<std::string>> names;
    EventDays days;
    for (const HolidayEvent& event : events) {
        days.ForEachDay(
            event,
            [&](SerialDay day) {
                // Two events of one name, or one event covering the day twice, leave the name
                // there once. Names keep the order of the events.
                std::vector<std::string>& onDay = names[day];
                if (std::find(onDay.begin(), onDay.end(), event.name) == onDay.end())
                    onDay.push_back(event.name);
            },
            first, last);
    }
    std::vector<std::pair<SerialDay, std::string>> named;
    for (const auto& [day, onDay] : names) {
        std::string joined;
        for (const std::string& one : onDay)
            joined += (joined.empty() ? "" : ", ") + one;
        named.emplace_back(day, joined);
    }
    return named;
}

// Endless rules and overlapping events repeat days freely; the bit set absorbs that at a fixed
// size.
std::vector<SerialDay> DaysOf(const std::vector<HolidayEvent>& events)
{
    DaySet set;
    EventDays days;
    for (const HolidayEvent& event : events)
        days.ForEachDay(
            event, [&set](SerialDay day) { set.Add(day); }, kFirstDay, kLastDay);
    return set.Days();
}

// Gives the default pattern for a rule that a single date or a single weekday of one month cannot
// express, such as one with COUNT, UNTIL or an interval of 2.
YearlyPattern PatternOf(const HolidayEvent& event)
{
    const std::optional<RuleText> rule = event.rule.empty() ? std::nullopt : ReadRule(event.rule);
    if (!rule)
        return {};
    const RuleParts& parts = rule->parts;
    const bool plain = parts.frequency == Frequency::Yearly && !rule->otherCalendar
        && !rule->timesOfDay && parts.interval <= 1 && Endless(parts) && parts.yearDays.empty()
        && parts.weekNumbers.empty() && parts.setPositions.empty();
    if (!plain || parts.months.size() > 1)
        return {};
    const int month = parts.months.empty() ? event.date.month : parts.months.front();
    if (parts.weekdays.empty() && parts.monthDays.size() <= 1) {
        const int day = parts.monthDays.empty() ? event.date.day : parts.monthDays.front();
        // 2000 is a leap year, so 29 February passes. Days counted from the month's end, such as
        // -1, do not.
        if (day < 1 || day > calendar::DaysInMonth(2000, month))
            return {};
        return { YearlyPattern::Kind::Day, month, day, 0, 0 };
    }
    // The month must be named in the rule: without it, a yearly 1MO is the first Monday of the
    // year, not of the event's month.
    if (parts.weekdays.size() == 1 && parts.monthDays.empty() && parts.months.size() == 1) {
        const auto [position, weekday] = parts.weekdays.front();
        if (position >= -5 && position <= 5 && position != 0 && weekday >= 1 && weekday <= 7)
            return { YearlyPattern::Kind::Weekday, month, 0, weekday, position };
    }
    return {};
}

bool RepeatsYearly(const HolidayEvent& event)
{
    const std::optional<RuleText> rule = event.rule.empty() ? std::nullopt : ReadRule(event.rule);
    return rule && RepeatsByYears(rule->parts);
}

// Takes the event's own date as the start, whatever its rule or exceptions say.
std::pair<SerialDay, SerialDay> FirstDaysOf(const HolidayEvent& event)
{
    const SerialDay start = Serial(event.date);
    const auto [first, last] = EventDays().SpanFrom(event, start);
    return { start + first, start + last };
}
