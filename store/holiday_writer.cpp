/*
 * Turns a holiday list into iCalendar text and keeps that text in step with the list, as a head,
 * the events' texts end to end, and a fixed end line. The events, their texts and the ends of
 * those texts run in one order and change together. A Change is prepared beside the list with its
 * own head, zone counts and event texts; TextWith gives the file as it would be with it, and Make
 * then takes it over. A Change holds indices into the list as it was, so it must be made before
 * the list changes otherwise.
 */
#include "holiday_writer.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <span>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;

constexpr std::int64_t kSecondsADay = 86400;
constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";
// No line is longer, its line end aside; a longer one goes on in lines that start with a blank.
constexpr std::size_t kLongestLine = 75;

struct ComponentDeleter
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Preconditions: value >= 0; digits: the fewest, with leading zeros.
void AppendNumber(std::string& text, long long value, int digits)
{
    char reversed[24];
    int count = 0;
    // The digits come out last first, so they are collected and turned round: 7 in two digits
    // gives '7', '0' and then "07". The loop runs at least once, so that 0 still gives a digit.
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || count < digits);
    while (count > 0)
        text += reversed[--count];
}

// YYYYMMDD
void AppendDay(std::string& text, const CivilDate& day)
{
    AppendNumber(text, day.year, 4);
    AppendNumber(text, day.month, 2);
    AppendNumber(text, day.day, 2);
}

// YYYYMMDDTHHMMSS
void AppendTime(std::string& text, const CivilDate& day, int second)
{
    AppendDay(text, day);
    text += 'T';
    AppendNumber(text, second / 3600, 2);
    AppendNumber(text, second / 60 % 60, 2);
    AppendNumber(text, second % 60, 2);
}

// A TEXT value: backslash, semicolon, comma and line end written with a backslash.
void AppendEscaped(std::string& text, std::string_view value)
{
    // The bytes of a longer UTF-8 character are above 127 and never equal one of these signs, so
    // going byte by byte leaves such characters whole.
    for (const char c : value) {
        if (c == '\\' || c == ';' || c == ',')
            text += '\\';
        if (c == '\n')
            text += "\\n";
        else
            text += c;
    }
}

// The content line, folded where it is too long, never inside a character, with its line end.
void AppendLine(std::string& text, std::string_view line)
{
    // The blank that opens a continued line counts towards its length, so later parts have room
    // for 74 bytes: an ASCII line of 200 bytes becomes parts of 75, 74 and 51. A line of exactly
    // 75 is not folded.
    for (std::size_t room = kLongestLine; line.size() > room; room = kLongestLine - 1) {
        std::size_t cut = room;
        // line[cut] would open the next part, and a UTF-8 byte of the form 10xxxxxx cannot open
        // one. With a two-byte character at bytes 74 and 75, the cut goes back from 75 to 74 and
        // the character moves to the next part whole.
        while ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) // within a character
            --cut;
        text.append(line.substr(0, cut));
        text += "\r\n ";
        line.remove_prefix(cut);
    }
    text.append(line);
    text += "\r\n";
}

// A date property, or for a timed event the day at its time of day in its zone.
std::string DayLine(
    std::string_view name, const CivilDate& day, const std::optional<EventClock>& clock)
{
    std::string line(name);
    if (!clock) {
        line += ";VALUE=DATE:";
        AppendDay(line, day);
        return line;
    }
    // A clock without a zone gets neither TZID nor Z, which iCalendar reads as local time wherever
    // the reader is. UTC is marked by the Z alone. Second 34200 in Europe/Berlin on 5 March 2024
    // gives ";TZID=Europe/Berlin:20240305T093000".
    if (!clock->zone.empty() && clock->zone != kUtcZone)
        line += ";TZID=" + clock->zone;
    line += ':';
    AppendTime(line, day, clock->second);
    if (clock->zone == kUtcZone)
        line += 'Z';
    return line;
}

// A DURATION of so many seconds.
std::string DurationLine(std::int64_t seconds)
{
    const std::int64_t days = seconds / kSecondsADay;
    const std::int64_t rest = seconds % kSecondsADay;
    std::string line = "DURATION:P";
    if (days > 0)
        line += std::to_string(days) + "D";
    // A length of 0 still needs a part after the P. 93600 seconds give P1DT7200S, 86400 give P1D
    // and 0 gives PT0S; the rest is not split into hours and minutes.
    if (rest > 0 || days == 0)
        line += "T" + std::to_string(rest) + "S";
    return line;
}

// How long the event lasts, where it is more than a day or, timed, more than no time: an
// all-day event's DTEND, unless that falls after 9999.
std::optional<std::string> LengthLine(const HolidayEvent& event)
{
    if (event.clock)
        return event.clock->length > 0 ? std::optional(DurationLine(event.clock->length))
                                       : std::nullopt;
    // iCalendar takes a date without an end to last that one day.
    if (event.days <= 1)
        return std::nullopt;
    // DTEND is the first day after the event: three days from 24 December end on the 27th.
    const SerialDay end
        = calendar::SerialFromCivil(event.date.year, event.date.month, event.date.day) + event.days;
    return end <= calendar::kLastDay
        ? DayLine("DTEND", calendar::CivilFromSerial(end), std::nullopt)
        : DurationLine(event.days * kSecondsADay);
}

// DTSTAMP's value: now, in UTC.
std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    ::gmtime_r(&now, &utc);
    std::string stamp;
    // tm counts years from 1900 and months from 0. The time goes in as one second of the day,
    // which AppendTime divides again.
    AppendTime(stamp, { utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday },
        utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec);
    return stamp + 'Z';
}

// An event as the file holds it. Written here rather than by libical, which takes some 6 µs an
// event: a list of 100,000 holidays would take more than half a second to write.
std::string EventText(const HolidayEvent& event)
{
    std::string text = "BEGIN:VEVENT\r\n";
    std::string line = "UID:";
    AppendEscaped(line, event.uid);
    AppendLine(text, line);
    // The stamp goes in as it is, so it must have been filled before: the constructor and
    // Change::Add both do that for an event without one.
    text += "DTSTAMP:";
    text += event.stamp;
    text += "\r\n";
    AppendLine(text, DayLine("DTSTART", event.date, event.clock));
    if (const std::optional<std::string> length = LengthLine(event))
        AppendLine(text, *length);
    if (!event.name.empty()) { // an empty SUMMARY would not be read back
        line = "SUMMARY:";
        AppendEscaped(line, event.name);
        AppendLine(text, line);
    }
    // The rule is not escaped, as its semicolons and commas separate its parts.
    if (!event.rule.empty())
        AppendLine(text, "RRULE:" + event.rule);
    // Added and excepted days take the event's own clock, so that they have the same form and zone
    // as DTSTART; an exception in another form would not match the occurrence it strikes out.
    for (const CivilDate& day : event.additions)
        AppendLine(text, DayLine("RDATE", day, event.clock));
    for (const CivilDate& day : event.exceptions)
        AppendLine(text, DayLine("EXDATE", day, event.clock));
    text += "END:VEVENT\r\n";
    return text;
}

} // namespace

std::string FormatHolidays(const HolidayList& list)
{
    // The pieces are views into this object, so it has to outlive the loop. It works on a copy,
    // and the caller's list keeps its empty stamps.
    const WrittenHolidays written(list);
    std::string text;
    for (const std::string_view piece : written.Text())
        text += piece;
    return text;
}

WrittenHolidays::WrittenHolidays(HolidayList list) : m_list(std::move(list))
{
    // Room for the events added one by one: the first does not move all the others.
    const std::size_t room = m_list.events.size() + m_list.events.size() / 8 + 16;
    m_list.events.reserve(room);
    m_ends.reserve(room);
    // Read once, so that the events without a stamp share one time.
    const std::string now = Now();
    for (HolidayEvent& event : m_list.events) {
        // The stamp is kept in the event too, before its text is made, so that list and text
        // agree.
        if (event.stamp.empty())
            event.stamp = now;
        m_texts += EventText(event);
        // An end is also the start of the next event's text, which is why StartOf needs no second
        // list.
        m_ends.push_back(m_texts.size());
        CountZones(event, 1, m_zones);
    }
    m_texts.reserve(m_texts.size() + m_texts.size() / 8);
    // Last, since the head defines the zones that the loop has just counted.
    m_head = HeadOf(m_list.leaveOut, m_zones);
}

bool WrittenHolidays::CountZones(
    const HolidayEvent& event, int by, std::map<std::string, int>& zones)
{
    // The clock is read below without a check, so InAZone may hold only for an event that has one.
    if (!InAZone(event))
        return false;
    // A zone not met before starts from 0. An event may be taken off only if it was counted, or
    // the count would go below 0.
    const int events = zones[event.clock->zone] += by;
    // HeadOf defines a zone for each key whatever its count, so a zone no longer used must go.
    if (events == 0)
        zones.erase(event.clock->zone);
    // A count of 1 means a new zone only on the way up: from 0 to 1 the set of zones changes, from
    // 2 to 1 it does not.
    return events == 0 || (events == 1 && by == 1);
}

// The definitions of the zones are those libical has: other calendar programs need them, this
// one knows the zones by their names.
std::string WrittenHolidays::HeadOf(bool leaveOut, const std::map<std::string, int>& zones)
{
    // The calendar owns the properties and components added to it, so freeing it frees them as
    // well.
    const Component vcalendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(vcalendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        vcalendar.get(), icalproperty_new_prodid("-//Velmora//Holidays//EN"));
    icalproperty* leaveOutProperty = icalproperty_new_x(leaveOut ? "TRUE" : "FALSE");
    icalproperty_set_x_name(leaveOutProperty, kLeaveOutProperty);
    icalcomponent_add_property(vcalendar.get(), leaveOutProperty);
    for (const auto& [zone, events] : zones) {
        icaltimezone* known = icaltimezone_get_builtin_timezone(zone.c_str());
        icalcomponent* definition = known ? icaltimezone_get_component(known) : nullptr;
        // A zone libical does not know gets no definition, though the events' lines still name it.
        if (!definition)
            continue;
        // The definition belongs to libical's own zone; the calendar needs a copy it can own and
        // alter.
        icalcomponent* vtimezone = icalcomponent_new_clone(definition);
        // libical's definitions can carry a longer identifier of its own. The TZID must be the
        // name DayLine writes, or the events would refer to no definition.
        if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, zone.c_str());
        icalcomponent_add_component(vcalendar.get(), vtimezone);
    }
    char* text = icalcomponent_as_ical_string_r(vcalendar.get());
    std::string head = text;
    std::free(text);
    // This counts on libical's text ending in exactly kCalendarEnd, which Text and TextWith put
    // back after the events.
    head.resize(head.size() - kCalendarEnd.size()); // the events come before the end
    return head;
}

// Zones and head are copies, so a change that is dropped leaves the list untouched. The list
// itself is held by reference and must outlive the change.
WrittenHolidays::Change::Change(const WrittenHolidays& written)
    : m_written(written),
      m_leaveOut(written.LeavesOut()),
      m_zones(written.m_zones),
      m_head(written.m_head)
{ }

void WrittenHolidays::Change::CountZones(const HolidayEvent& event, int by)
{
    // The class name is needed, as the member of the same name would hide the outer one. The head
    // is made anew only when the set of zones changes, which spares most events the way through
    // libical.
    if (WrittenHolidays::CountZones(event, by, m_zones))
        m_head = HeadOf(m_leaveOut, m_zones);
}

void WrittenHolidays::Change::Add(HolidayEvent event)
{
    const std::vector<HolidayEvent>& events = m_written.List().events;
    // The number of list events that stay before the new one, an event being removed still
    // counted. Equal events come first: B added to A, B, C gets 2.
    const auto before = static_cast<std::size_t>(
        std::upper_bound(events.begin(), events.end(), event, ListsBefore) - events.begin());
    // The same order among the events added, so their "before" never falls from one to the next;
    // TextWith and Merge rely on this to go through once.
    const auto at = std::upper_bound(m_added.begin(), m_added.end(), event,
        [](const HolidayEvent& one, const Added& other) { return ListsBefore(one, other.event); });
    CountZones(event, 1);
    if (event.stamp.empty())
        event.stamp = Now();
    std::string text = EventText(event);
    m_added.insert(at, { before, std::move(event), std::move(text) });
}

void WrittenHolidays::Change::Remove(std::size_t index)
{
    // A change removes one event at most: a second call replaces the first, whose event is counted
    // back in before the other is taken off.
    if (m_removed)
        CountZones(m_written.List().events[*m_removed], 1);
    m_removed = index;
    CountZones(m_written.List().events[index], -1);
}

void WrittenHolidays::Change::SetLeaveOut(bool leaveOut)
{
    if (leaveOut != m_leaveOut)
        m_head = HeadOf(leaveOut, m_zones);
    m_leaveOut = leaveOut;
}

KnownEvents WrittenHolidays::Known() const
{
    KnownEvents known;
    known.reserve(m_ends.size());
    for (std::size_t index = 0; index < m_ends.size(); ++index)
        known.emplace(
            std::string_view(m_texts).substr(StartOf(index), m_ends[index] - StartOf(index)),
            &m_list.events[index]);
    return known;
}

std::vector<std::string_view> WrittenHolidays::Text() const
{
    return { m_head, m_texts, kCalendarEnd };
}

std::vector<std::string_view> WrittenHolidays::TextWith(const Change& change) const
{
    // As a view, substr gives views into m_texts; on the string itself it would give temporary
    // copies, and the pieces would point to freed text.
    const std::string_view texts = m_texts;
    std::vector<std::string_view> pieces { change.m_head };
    // The list's events in runs, each up to where the change adds or removes one.
    std::size_t from = 0; // the first event not written yet
    const auto writeTo = [&](std::size_t index) {
        pieces.push_back(texts.substr(StartOf(from), StartOf(index) - StartOf(from)));
        from = index;
    };
    const auto removeBefore = [&](std::size_t index) {
        // The second test keeps the removed event from being skipped twice. Of events 0 to 3, with
        // 1 removed and one added before 3, the pieces are 0, 2, the new one and 3.
        if (change.m_removed && *change.m_removed < index && from <= *change.m_removed) {
            writeTo(*change.m_removed);
            from = *change.m_removed + 1;
        }
    };
    for (const Change::Added& added : change.m_added) {
        removeBefore(added.before);
        writeTo(added.before);
        pieces.push_back(added.text);
    }
    // What follows the last added event: StartOf of the number of events is the end of m_texts, so
    // the last run reaches there.
    removeBefore(m_ends.size());
    writeTo(m_ends.size());
    pieces.push_back(kCalendarEnd);
    return pieces;
}

void WrittenHolidays::Make(Change change)
{
    m_head = std::move(change.m_head);
    m_zones = std::move(change.m_zones);
    m_list.leaveOut = change.m_leaveOut;
    // An event replaced counts as two, a removal and an addition, and goes through Merge. With
    // none, the new head and flag are the whole change.
    const std::size_t changed = change.m_added.size() + (change.m_removed ? 1 : 0);
    if (changed == 1)
        MakeOne(change);
    else if (changed > 1)
        Merge(change);
}

void WrittenHolidays::MakeOne(Change& change)
{
    std::vector<HolidayEvent>& events = m_list.events;
    std::size_t index = change.m_removed ? *change.m_removed : change.m_added.front().before;
    const std::size_t start = StartOf(index);
    std::ptrdiff_t moved = 0; // how far the texts after it move
    if (change.m_removed) {
        // Taken before m_ends loses the entry. With ends 100, 250 and 400, removing index 1 gives
        // a length of 150; the ends left are 100 and 400, and the latter moves to 250.
        const std::size_t length = m_ends[index] - start;
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(index));
        m_texts.erase(start, length);
        m_ends.erase(m_ends.begin() + static_cast<std::ptrdiff_t>(index));
        moved = -static_cast<std::ptrdiff_t>(length);
    } else {
        Change::Added& added = change.m_added.front();
        events.insert(events.begin() + static_cast<std::ptrdiff_t>(index), std::move(added.event));
        m_texts.insert(start, added.text);
        m_ends.insert(
            m_ends.begin() + static_cast<std::ptrdiff_t>(index), start + added.text.size());
        moved = static_cast<std::ptrdiff_t>(added.text.size());
        // The new event's end is already right; only those after it move. A text of 60 put in at
        // index 1 of ends 100, 250 and 400 gives 100, 160, 310 and 460.
        ++index;
    }
    for (std::size_t& end : std::span(m_ends).subspan(index))
        end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end) + moved);
}

void WrittenHolidays::Merge(Change& change)
{
    std::vector<HolidayEvent>& events = m_list.events;
    std::vector<HolidayEvent> mergedEvents;
    std::string mergedTexts;
    std::vector<std::size_t> mergedEnds;
    mergedEvents.reserve(events.size() + change.m_added.size());
    mergedEnds.reserve(events.size() + change.m_added.size());
    // Room enough for the result, as the text of a removed event is still counted.
    std::size_t length = m_texts.size();
    for (const Change::Added& added : change.m_added)
        length += added.text.size();
    mergedTexts.reserve(length);
    const auto take = [&](HolidayEvent&& event, std::string_view text) {
        mergedEvents.push_back(std::move(event));
        mergedTexts += text;
        mergedEnds.push_back(mergedTexts.size());
    };
    auto added = change.m_added.begin();
    // One step past the last event, for those added at the end of the list.
    for (std::size_t index = 0; index <= events.size(); ++index) {
        for (; added != change.m_added.end() && added->before == index; ++added)
            take(std::move(added->event), added->text);
        // An empty optional differs from any index, so without a removal every event is kept.
        if (index < events.size() && index != change.m_removed)
            take(std::move(events[index]),
                std::string_view(m_texts).substr(StartOf(index), m_ends[index] - StartOf(index)));
    }
    // Replaced only now, since the loop reads the old texts and ends while it builds the new ones.
    events = std::move(mergedEvents);
    m_texts = std::move(mergedTexts);
    m_ends = std::move(mergedEnds);
}
