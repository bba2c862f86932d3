#include "holiday_file.h"

#include "atomic_file.h"
#include "event_days.h"
#include "recurrence.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;
using Kind = StoreError::Kind;

using calendar::kFirstYear;
// No calendar program nests components deeper (a calendar, an event, an alarm), nor writes a line
// longer: libical frees nested components by recursion and reads a long line in quadratic time.
constexpr std::size_t kDeepestNesting = 16;
constexpr std::size_t kLongestLine = 256 * 1024;
constexpr std::size_t kLargestFile = 256U << 20;
constexpr std::int64_t kSecondsADay = 86400;

struct ComponentDeleter
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

std::string Text(const char* text)
{
    return text ? text : "";
}

SerialDay Serial(const CivilDate& date)
{
    return calendar::SerialFromCivil(date.year, date.month, date.day);
}

// A DATE or DATE-TIME value as written: read here rather than by libical, which takes no year
// after 3000.
struct Written
{
    CivilDate date;
    std::optional<int> second; // a DATE-TIME's time of day, in seconds from midnight
    bool utc = false;          // written with Z
    std::string tzid;          // its TZID, unquoted
};

// YYYYMMDD, maybe followed by THHMMSS and maybe by Z; of a PERIOD, its start.
std::optional<Written> WrittenValue(icalproperty* property)
{
    const std::string value = Text(icalproperty_get_value_as_string(property));
    const auto digits = [&](std::size_t from, std::size_t count) {
        return value.size() >= from + count
            && std::all_of(value.begin() + static_cast<std::ptrdiff_t>(from),
                value.begin() + static_cast<std::ptrdiff_t>(from + count),
                [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
    const auto number
        = [&](std::size_t from, std::size_t count) { return std::stoi(value.substr(from, count)); };
    if (!digits(0, 8))
        return std::nullopt;
    Written written { { number(0, 4), number(4, 2), number(6, 2) }, {}, false,
        Text(icalproperty_get_parameter_as_string(property, "TZID")) };
    const CivilDate& day = written.date;
    if (day.month < 1 || day.month > 12 || day.day < 1
        || day.day > calendar::DaysInMonth(day.year, day.month))
        return std::nullopt;
    if (value.size() > 8 && value[8] == 'T') {
        // A leap second is the last second of its minute here.
        if (!digits(9, 6) || number(9, 2) > 23 || number(11, 2) > 59 || number(13, 2) > 60)
            return std::nullopt;
        written.second = number(9, 2) * 3600 + number(11, 2) * 60 + std::min(number(13, 2), 59);
        written.utc = value.size() > 15 && value[15] == 'Z';
    }
    return written;
}

// The moment of a wall-clock time read as if in UTC: what a floating time is measured by.
Moment AsUtc(const CivilDate& date, int second)
{
    return (Serial(date) - calendar::SerialFromCivil(1970, 1, 1)) * kSecondsADay + second;
}

// What a look at the text finds before libical reads it: a broken nesting of BEGIN and END
// lines, named by its line (libical mends what it can), nesting or lines beyond any calendar's;
// and the events whose rule numbers a weekday 0, which libical reads as every such weekday.
struct Scan
{
    std::optional<StoreError> problem;
    std::set<int> zeroWeekdayEvents; // by their place among the events of the calendars
    // Where each event of a calendar stands in the text, from its BEGIN line to the start of the
    // line after its END, in order.
    std::vector<std::pair<std::size_t, std::size_t>> eventSpans;
};

// Whether an RRULE's BYDAY names a weekday with the place 0 (0MO, +0TU, -00WE).
bool NamesWeekdayZero(const std::string& line)
{
    const auto start = line.find("BYDAY=");
    if (start == std::string::npos)
        return false;
    const std::string list = line.substr(start + 6, line.find(';', start) - start - 6);
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        std::size_t at = item.empty() || (item[0] != '+' && item[0] != '-') ? 0 : 1;
        const std::size_t digits = at;
        while (at < item.size() && std::isdigit(static_cast<unsigned char>(item[at])))
            ++at;
        if (at > digits && item.find_first_not_of('0', digits) == at)
            return true;
    }
    return false;
}

// Goes through the logical lines (a line that starts with a blank goes on the one before).
Scan ScanText(const std::string& text)
{
    std::vector<std::string> open;
    int events = 0;
    std::size_t logicalLength = 0;
    std::string logical; // its start, enough to know a BEGIN, END or RRULE line
    int logicalNumber = 0;
    std::size_t logicalStart = 0;
    Scan scan;
    // Takes the logical line that ends where the next one starts.
    const auto finish = [&](std::size_t nextStart) -> std::optional<StoreError> {
        const std::string line = std::to_string(logicalNumber);
        if (logicalLength > kLongestLine)
            return StoreError { Kind::LineTooLong, { line, std::to_string(kLongestLine) } };
        if (logicalNumber == 1 && logical != "BEGIN:VCALENDAR")
            return StoreError { Kind::NotCalendarStart };
        if (logical.rfind("BEGIN:", 0) == 0) {
            if (open.size() == 1 && open.front() == "VCALENDAR" && logical == "BEGIN:VEVENT") {
                ++events;
                scan.eventSpans.emplace_back(logicalStart, logicalStart);
            }
            open.push_back(logical.substr(6));
            if (open.size() > kDeepestNesting)
                return StoreError { Kind::NestedTooDeep,
                    { line, std::to_string(kDeepestNesting) } };
        } else if (logical.rfind("END:", 0) == 0) {
            if (open.empty())
                return StoreError { Kind::EndOfNothing, { line, logical } };
            if (open.back() != logical.substr(4))
                return StoreError { Kind::EndOfAnother, { line, logical, open.back() } };
            open.pop_back();
            if (open.size() == 1 && open.front() == "VCALENDAR" && logical == "END:VEVENT")
                scan.eventSpans.back().second = nextStart;
        } else if (logical.rfind("RRULE", 0) == 0 && open.size() == 2 && open.back() == "VEVENT"
            && NamesWeekdayZero(logical)) {
            scan.zeroWeekdayEvents.insert(events);
        }
        return std::nullopt;
    };
    constexpr std::size_t kKept = 4096;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::size_t length = end - at;
        if (length > 0 && text[at + length - 1] == '\r')
            --length;
        ++number;
        const bool continues = number > 1 && length > 0 && (text[at] == ' ' || text[at] == '\t');
        if (!continues) {
            if (number > 1)
                scan.problem = finish(at);
            if (scan.problem)
                return scan;
            logical.clear();
            logicalLength = 0;
            logicalNumber = number;
            logicalStart = at;
        }
        const std::size_t from = continues ? 1 : 0;
        logicalLength += length - std::min(length, from);
        if (logical.size() < kKept)
            logical.append(text, at + from, std::min(length - std::min(length, from), kKept));
        at = end + 1;
    }
    if (number == 0)
        return { StoreError { Kind::HolidayFileEmpty }, {}, {} };
    scan.problem = finish(text.size());
    if (!scan.problem && !open.empty())
        scan.problem = StoreError { Kind::NeverEnded, { std::to_string(number), open.back() } };
    return scan;
}

// The zones a file's times are written in: a zone the program knows by its name, else one the
// file defines (VTIMEZONE), through libical.
class FileZones
{
public:
    explicit FileZones(std::vector<icalcomponent*> calendars)
        : m_calendars(std::move(calendars)) { }

    ZoneClocks& Clocks() { return m_clocks; }

    // The zone a time of day is written in as an event keeps it: an IANA name, kUtcZone, or
    // empty for a floating time. Nothing when only the file defines it, or nobody does.
    std::optional<std::string> KnownZone(const Written& time)
    {
        if (time.utc)
            return kUtcZone;
        if (time.tzid.empty())
            return std::string();
        auto known = m_known.find(time.tzid);
        if (known == m_known.end())
            known = m_known.emplace(time.tzid, ZoneNamed(time.tzid)).first;
        return known->second;
    }

    // The moment of a time of day; nothing for a floating time and for a zone nobody defines.
    std::optional<Moment> MomentOf(const Written& time)
    {
        if (!time.second)
            return std::nullopt;
        if (const std::optional<std::string> zone = KnownZone(time)) {
            if (zone->empty())
                return std::nullopt;
            return m_clocks.MomentAt(*zone, Serial(time.date), *time.second);
        }
        icaltimezone* defined = nullptr;
        for (icalcomponent* vcalendar : m_calendars) {
            if (!defined)
                defined = icalcomponent_get_timezone(vcalendar, time.tzid.c_str());
        }
        if (!defined)
            return std::nullopt;
        icaltimetype local = icaltime_null_time();
        local.year = time.date.year;
        local.month = time.date.month;
        local.day = time.date.day;
        local.hour = *time.second / 3600;
        local.minute = *time.second / 60 % 60;
        local.second = *time.second % 60;
        const icaltimetype utc = icaltime_convert_to_zone(
            icaltime_set_timezone(&local, defined), icaltimezone_get_utc_timezone());
        if (icaltime_is_null_time(utc) || !icaltime_is_valid_time(utc))
            return std::nullopt;
        return AsUtc(
            { utc.year, utc.month, utc.day }, utc.hour * 3600 + utc.minute * 60 + utc.second);
    }

private:
    std::vector<icalcomponent*> m_calendars;
    std::map<std::string, std::optional<std::string>> m_known;
    ZoneClocks m_clocks;
};

// The wall-clock day in an event's zone of a date or time written for it (EXDATE, RDATE,
// RECURRENCE-ID): a date, or a time in the event's own zone, as written.
CivilDate DayFor(const Written& time, const std::optional<EventClock>& clock, FileZones& zones)
{
    if (!time.second || !clock || clock->zone.empty())
        return time.date;
    const std::optional<Moment> moment = zones.MomentOf(time);
    if (!moment)
        return time.date;
    return calendar::CivilFromSerial(zones.Clocks().DayAt(clock->zone, *moment));
}

// Why a rule cannot be followed; zeroWeekday: its text names a weekday 0, which libical reads
// as every such weekday.
std::optional<PassedOver> CannotFollow(const HolidayEvent& event, bool zeroWeekday)
{
    const std::optional<RuleText> rule = ReadRule(event.rule);
    if (!rule || rule->parts.interval < 1)
        return PassedOver::Malformed;
    if (rule->withinADay)
        return PassedOver::RepeatsWithinADay;
    if (rule->otherCalendar)
        return PassedOver::OtherCalendar;
    if (zeroWeekday)
        return PassedOver::NoSuchWeekday;
    if (!Endless(rule->parts))
        return std::nullopt;
    if (!RepeatsByYears(rule->parts))
        return PassedOver::RepeatsOften;
    if (Recurrence(rule->parts, event.date, kMostDaysAYear).MostDaysAYear() > kMostDaysAYear)
        return PassedOver::TooManyDays;
    return std::nullopt;
}

std::string DayNumber(const CivilDate& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
    return text;
}

// A UID for an event that came without one: made from what it is, so that the same event read
// again gets the same one (FNV-1a, 64 bits).
std::string MadeUid(const HolidayEvent& event)
{
    std::string key = std::to_string(event.date.year) + "-" + std::to_string(event.date.month) + "-"
        + std::to_string(event.date.day) + "\n" + event.name + "\n" + event.rule;
    for (const CivilDate& day : event.exceptions)
        key += "\n" + std::to_string(day.year * 10000 + day.month * 100 + day.day);
    // What earlier versions did not read adds to the key only where there is some, so that an
    // event they read keeps its UID.
    for (const CivilDate& day : event.additions)
        key += "\n+" + DayNumber(day);
    if (event.days != 1)
        key += "\ndays " + std::to_string(event.days);
    if (event.clock) {
        key += "\nat " + std::to_string(event.clock->second) + " " + event.clock->zone + " for "
            + std::to_string(event.clock->length);
    }
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char text[40];
    std::snprintf(
        text, sizeof text, "velmora-%016llx@velmora", static_cast<unsigned long long>(hash));
    return text;
}

// Whether libical noted a property it could not read; an empty value (SUMMARY:) is read as
// empty.
bool Unreadable(icalcomponent* vevent)
{
    for (icalproperty* error = icalcomponent_get_first_property(vevent, ICAL_XLICERROR_PROPERTY);
         error; error = icalcomponent_get_next_property(vevent, ICAL_XLICERROR_PROPERTY)) {
        if (Text(icalproperty_get_xlicerror(error)).rfind("No value for ", 0) != 0)
            return true;
    }
    return false;
}

// One VEVENT as read: a holiday, or why it is passed over.
struct EventReading
{
    int index = 0;       // its place among the file's events, from 1
    std::string summary; // its name
    std::string uid;     // as written, maybe empty
    std::optional<HolidayEvent> event;
    std::optional<PassedOver> skipped;
    std::optional<CivilDate> changes; // RECURRENCE-ID: the start of the event it changes
    bool cancelled = false;           // STATUS:CANCELLED
};

// How long an event lasts: DTEND, else DURATION; false when one is written but cannot be read.
bool ReadLength(icalcomponent* vevent, const Written& start, HolidayEvent& event, FileZones& zones)
{
    std::optional<std::int64_t> seconds;
    if (icalproperty* dtend = icalcomponent_get_first_property(vevent, ICAL_DTEND_PROPERTY)) {
        const std::optional<Written> end = WrittenValue(dtend);
        if (!end)
            return false;
        if (!start.second) {
            event.days
                = static_cast<int>(std::max<SerialDay>(Serial(end->date) - Serial(start.date), 1));
            return true;
        }
        const auto moment = [&](const Written& time) {
            return zones.MomentOf(time).value_or(AsUtc(time.date, time.second.value_or(0)));
        };
        seconds = moment(*end) - moment(start);
    } else if (icalproperty* duration
        = icalcomponent_get_first_property(vevent, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype length = icalproperty_get_duration(duration);
        seconds = ((std::int64_t { length.weeks } * 7 + length.days) * 24 + length.hours) * 3600
            + std::int64_t { length.minutes } * 60 + length.seconds;
        if (length.is_neg)
            *seconds = -*seconds;
    }
    if (!seconds)
        return true;
    if (event.clock)
        event.clock->length = std::max<std::int64_t>(*seconds, 0);
    else
        event.days = static_cast<int>(
            std::max<std::int64_t>((*seconds + kSecondsADay - 1) / kSecondsADay, 1));
    return true;
}

// The days of the properties of a kind (EXDATE, RDATE), in the event's zone; false when one is
// no date.
bool ReadDays(icalcomponent* vevent, icalproperty_kind kind, const HolidayEvent& event,
    FileZones& zones, std::vector<CivilDate>& days)
{
    for (icalproperty* property = icalcomponent_get_first_property(vevent, kind); property;
         property = icalcomponent_get_next_property(vevent, kind)) {
        const std::optional<Written> day = WrittenValue(property);
        if (!day)
            return false;
        days.push_back(DayFor(*day, event.clock, zones));
    }
    return true;
}

// DTSTAMP as written, when it is a time in UTC (20270103T225721Z); else empty.
std::string StampOf(icalcomponent* vevent)
{
    icalproperty* property = icalcomponent_get_first_property(vevent, ICAL_DTSTAMP_PROPERTY);
    const std::string stamp = property ? Text(icalproperty_get_value_as_string(property)) : "";
    const auto digits = [](auto from, auto to) {
        return std::all_of(
            from, to, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
    const bool utc = stamp.size() == 16 && stamp[8] == 'T' && stamp[15] == 'Z'
        && digits(stamp.begin(), stamp.begin() + 8) && digits(stamp.begin() + 9, stamp.end() - 1);
    return utc ? stamp : std::string();
}

EventReading ReadEvent(icalcomponent* vevent, int index, bool zeroWeekday, FileZones& zones)
{
    EventReading reading { index, CalendarText(Text(icalcomponent_get_summary(vevent))),
        CalendarText(Text(icalcomponent_get_uid(vevent))), {}, {}, {},
        icalcomponent_get_status(vevent) == ICAL_STATUS_CANCELLED };
    const auto passOver = [&reading](PassedOver reason) {
        reading.skipped = reason;
        return reading;
    };
    if (Unreadable(vevent))
        return passOver(PassedOver::Malformed);
    icalproperty* dtstart = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    if (!dtstart)
        return passOver(PassedOver::WithoutStart);
    std::optional<Written> start = WrittenValue(dtstart);
    if (!start)
        return passOver(PassedOver::Malformed);
    HolidayEvent event { start->date, reading.summary, {}, {}, reading.uid };
    if (start->second) {
        int second = *start->second;
        std::optional<std::string> zone = zones.KnownZone(*start);
        if (!zone) {
            // A zone only the file defines: the event is kept in UTC.
            const std::optional<Moment> moment = zones.MomentOf(*start);
            if (!moment)
                return passOver(PassedOver::UnknownTimeZone);
            zone = kUtcZone;
            event.date = calendar::CivilFromSerial(zones.Clocks().DayAt(kUtcZone, *moment));
            second = static_cast<int>(*moment - AsUtc(event.date, 0));
        }
        event.clock = EventClock { second, *zone, 0 };
    }
    if (!ReadLength(vevent, *start, event, zones))
        return passOver(PassedOver::Malformed);
    if (icalproperty* rule = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        char* text = icalrecurrencetype_as_string_r(&recurrence);
        event.rule = Text(text);
        std::free(text);
        if (const auto reason = CannotFollow(event, zeroWeekday))
            return passOver(*reason);
    }
    if (!ReadDays(vevent, ICAL_EXDATE_PROPERTY, event, zones, event.exceptions)
        || !ReadDays(vevent, ICAL_RDATE_PROPERTY, event, zones, event.additions))
        return passOver(PassedOver::Malformed);
    if (icalproperty* changes
        = icalcomponent_get_first_property(vevent, ICAL_RECURRENCEID_PROPERTY)) {
        const std::optional<Written> day = WrittenValue(changes);
        if (!day)
            return passOver(PassedOver::Malformed);
        reading.changes = DayFor(*day, event.clock, zones);
    }
    if (event.rule.empty() && event.additions.empty() && event.date.year < kFirstYear)
        return passOver(PassedOver::OutsideRange);
    if (event.uid.empty())
        event.uid = MadeUid(event);
    event.stamp = StampOf(vevent);
    reading.event = std::move(event);
    return reading;
}

bool LeavesOut(icalcomponent* vcalendar)
{
    for (icalproperty* property = icalcomponent_get_first_property(vcalendar, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(vcalendar, ICAL_X_PROPERTY)) {
        if (Text(icalproperty_get_x_name(property)) == kLeaveOutProperty)
            return Text(icalproperty_get_x(property)) == "TRUE";
    }
    return false;
}

} // namespace

std::string CalendarText(const std::string& text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        bool whole = length > 0 && at + length <= text.size();
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; whole && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            whole = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t kLeast[] = { 0, 0, 0x80, 0x800, 0x10000 };
        whole = whole && code >= kLeast[length] && code <= 0x10FFFF
            && (code < 0xD800 || code > 0xDFFF);
        if (!whole) {
            clean += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        if (code >= 0x20 ? code != 0x7F : code == '\t' || code == '\n')
            clean.append(text, at, length);
        at += length;
    }
    // libical reads a value without the blanks around it.
    const std::size_t first = clean.find_first_not_of(" \t\n");
    return first == std::string::npos
        ? std::string()
        : clean.substr(first, clean.find_last_not_of(" \t\n") - first + 1);
}

namespace {

// The calendars of a parsed text: the root, or the calendars under it when there are several.
std::vector<icalcomponent*> CalendarsOf(icalcomponent* root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return { root };
    std::vector<icalcomponent*> calendars;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars.push_back(c);
    return calendars;
}

// The holidays of the events read, in the file's order: a change of one start of another event
// (RECURRENCE-ID) takes the start from it, and is a holiday of its own unless cancelled; a
// change of an event passed over is passed over with it.
ReadHolidays Combine(std::vector<EventReading> readings, bool leaveOut)
{
    std::map<std::string, EventReading*> changed; // by UID, the first of each
    const bool anyChanges = std::any_of(readings.begin(), readings.end(),
        [](const EventReading& reading) { return reading.changes.has_value(); });
    for (EventReading& reading : readings) {
        if (anyChanges && !reading.changes && !reading.uid.empty())
            changed.emplace(reading.uid, &reading);
    }
    for (EventReading& reading : readings) {
        if (reading.skipped)
            continue;
        if (!reading.changes) {
            if (reading.cancelled)
                reading.skipped = PassedOver::Cancelled;
            continue;
        }
        const auto found = changed.find(reading.uid);
        EventReading* other = found == changed.end() ? nullptr : found->second;
        if (other && (other->skipped || other->cancelled)) {
            reading.skipped = other->skipped.value_or(PassedOver::Cancelled);
            continue;
        }
        if (other)
            other->event->exceptions.push_back(*reading.changes);
        if (!reading.cancelled)
            reading.event->uid += "/" + DayNumber(*reading.changes);
        else if (other)
            reading.event.reset();
        else
            reading.skipped = PassedOver::Cancelled;
    }
    ReadHolidays read;
    read.list.leaveOut = leaveOut;
    for (EventReading& reading : readings) {
        if (reading.skipped)
            read.skipped.push_back({ reading.index, std::move(reading.summary), *reading.skipped });
        else if (reading.event)
            read.list.events.push_back(std::move(*reading.event));
    }
    SortHolidays(read.list.events);
    return read;
}

// One event's text read on its own; nothing when libical does not read it as one event.
std::optional<EventReading> ReadEventText(const std::string& text,
    std::pair<std::size_t, std::size_t> span, int index, const Scan& scan, FileZones& zones)
{
    const auto [begin, end] = span;
    const Component vevent(icalparser_parse_string(text.substr(begin, end - begin).c_str()));
    if (!vevent || icalcomponent_isa(vevent.get()) != ICAL_VEVENT_COMPONENT)
        return std::nullopt;
    return ReadEvent(vevent.get(), index, scan.zeroWeekdayEvents.count(index) > 0, zones);
}

// The calendars without their events, then each event on its own, on one thread (libical keeps
// its error state and counters in globals): libical's tree of a whole file of thousands of
// events costs more than all the rest. Nothing when the file holds an event the scan did not
// find (a BEGIN line written another way), so that the whole file is read instead.
std::optional<ReadHolidays> ReadEventByEvent(
    const std::string& text, const Scan& scan, const KnownEvents& known)
{
    std::string calendarsAlone;
    std::size_t from = 0;
    for (const auto& [begin, end] : scan.eventSpans) {
        calendarsAlone.append(text, from, begin - from);
        from = end;
    }
    calendarsAlone.append(text, from);
    const Component root(icalparser_parse_string(calendarsAlone.c_str()));
    if (!root)
        return std::nullopt;
    bool leaveOut = false;
    const std::vector<icalcomponent*> calendars = CalendarsOf(root.get());
    for (icalcomponent* vcalendar : calendars) {
        if (icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT))
            return std::nullopt;
        leaveOut = leaveOut || LeavesOut(vcalendar);
    }
    FileZones zones(calendars);
    std::vector<EventReading> readings;
    readings.reserve(scan.eventSpans.size());
    for (const auto& span : scan.eventSpans) {
        const int index = static_cast<int>(readings.size()) + 1;
        const auto found
            = known.find(std::string_view(text).substr(span.first, span.second - span.first));
        if (found != known.end() && !InAZone(*found->second)) {
            const HolidayEvent& event = *found->second;
            readings.push_back({ index, event.name, event.uid, event, {}, {}, false });
            continue;
        }
        auto reading = ReadEventText(text, span, index, scan, zones);
        if (!reading)
            return std::nullopt;
        readings.push_back(std::move(*reading));
    }
    return Combine(std::move(readings), leaveOut);
}

StoreResult<ReadHolidays> ParseText(const std::string& text, const KnownEvents& known)
{
    const Scan scan = ScanText(text);
    if (scan.problem)
        return *scan.problem;
    if (auto read = ReadEventByEvent(text, scan, known))
        return std::move(*read);
    const Component root(icalparser_parse_string(text.c_str()));
    if (!root)
        return StoreError { Kind::NotCalendar };
    const std::vector<icalcomponent*> calendars = CalendarsOf(root.get());
    FileZones zones(calendars);
    bool leaveOut = false;
    std::vector<EventReading> readings;
    for (icalcomponent* vcalendar : calendars) {
        leaveOut = leaveOut || LeavesOut(vcalendar);
        for (icalcomponent* vevent
             = icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT);
             vevent; vevent = icalcomponent_get_next_component(vcalendar, ICAL_VEVENT_COMPONENT)) {
            const int index = static_cast<int>(readings.size()) + 1;
            readings.push_back(
                ReadEvent(vevent, index, scan.zeroWeekdayEvents.count(index) > 0, zones));
        }
    }
    return Combine(std::move(readings), leaveOut);
}

} // namespace

StoreResult<ReadHolidays> ParseHolidays(const std::string& file)
{
    return ParseHolidays(file, {});
}

StoreResult<ReadHolidays> ParseHolidays(const std::string& file, const KnownEvents& known)
{
    // Some programs start their exports with a byte-order mark.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    return file.starts_with(bom) ? ParseText(file.substr(bom.size()), known)
                                 : ParseText(file, known);
}

namespace {

StoreError TooLarge()
{
    return { Kind::HolidayFileTooLarge, { std::to_string(kLargestFile >> 20) } };
}

} // namespace

StoreResult<std::string> ReadHolidayText(const std::string& path)
{
    struct stat status
    { };
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && static_cast<std::uintmax_t>(status.st_size) > kLargestFile)
        return TooLarge();
    auto text = ReadFileText(path, kLargestFile + 1);
    if (!text)
        return text.Error();
    if (text->size() > kLargestFile)
        return TooLarge();
    return std::move(*text);
}

bool ListsBefore(const HolidayEvent& a, const HolidayEvent& b)
{
    const auto day
        = [](const CivilDate& date) { return (date.year * 100 + date.month) * 100 + date.day; };
    return day(a.date) != day(b.date) ? day(a.date) < day(b.date) : a.name < b.name;
}

bool InAZone(const HolidayEvent& event)
{
    return event.clock && !event.clock->zone.empty() && event.clock->zone != kUtcZone;
}

void SortHolidays(std::vector<HolidayEvent>& events)
{
    // The places sorted, then each event moved once: an event is a few strings and vectors.
    std::vector<std::size_t> order(events.size());
    for (std::size_t at = 0; at < events.size(); ++at)
        order[at] = at;
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return ListsBefore(events[a], events[b]); });
    std::vector<HolidayEvent> sorted;
    sorted.reserve(events.size());
    for (const std::size_t at : order)
        sorted.push_back(std::move(events[at]));
    events = std::move(sorted);
}
