#include "holiday_file.h"

#include "date_file.h"
#include "yearly_rule.h"

#include <libical/ical.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <tuple>

namespace {

using calendar::CivilDate;
using Kind = StoreError::Kind;

using calendar::kFirstYear;
using calendar::kLastYear;
constexpr const char* kLeaveOutProperty = "X-VELMORA-LEAVE-OUT";
// No calendar program nests components deeper (a calendar, an event, an alarm), nor writes a line
// longer: libical frees nested components by recursion and reads a long line in quadratic time.
constexpr std::size_t kDeepestNesting = 16;
constexpr std::size_t kLongestLine = 256 * 1024;
constexpr std::size_t kLargestFile = 256U << 20;

struct ComponentDeleter
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// A property with a DATE value, written out for libical to read: it writes no year after 3000
// from a time value.
icalproperty* DateProperty(const char* name, const CivilDate& date)
{
    char text[64];
    std::snprintf(
        text, sizeof text, "%s;VALUE=DATE:%04d%02d%02d", name, date.year, date.month, date.day);
    return icalproperty_new_from_string(text);
}

std::string Text(const char* text)
{
    return text ? text : "";
}

// The calendar day of a DATE or DATE-TIME value as written (YYYYMMDD, then maybe a time of day):
// read here rather than by libical, which takes no year after 3000.
std::optional<CivilDate> DayWritten(const icalproperty* property)
{
    const std::string value = Text(icalproperty_get_value_as_string(property));
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (value.size() < 8 || !std::all_of(value.begin(), value.begin() + 8, digit))
        return std::nullopt;
    const CivilDate day { std::stoi(value.substr(0, 4)), std::stoi(value.substr(4, 2)),
        std::stoi(value.substr(6, 2)) };
    if (day.month < 1 || day.month > 12 || day.day < 1
        || day.day > calendar::DaysInMonth(day.year, day.month))
        return std::nullopt;
    return day;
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

// An event by its place among the events, and its name when it has one: "3 (New Year)".
std::string EventName(int index, const std::string& summary)
{
    return std::to_string(index) + (summary.empty() ? "" : " (" + summary + ")");
}

// A recurrence rule read by libical from text, with the calendar name it may hold freed.
class Rule
{
public:
    explicit Rule(const std::string& text)
        : m_rule(icalrecurrencetype_from_string(text.c_str())) { }
    ~Rule() { std::free(m_rule.rscale); }
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    const icalrecurrencetype& operator*() const { return m_rule; }
    const icalrecurrencetype* operator->() const { return &m_rule; }

private:
    icalrecurrencetype m_rule;
};

std::vector<int> Values(const short* list, std::size_t size)
{
    std::vector<int> values;
    for (std::size_t at = 0; at < size && list[at] != ICAL_RECURRENCE_ARRAY_MAX; ++at)
        values.push_back(list[at]);
    return values;
}

YearlyRuleParts PartsOf(const icalrecurrencetype& rule)
{
    YearlyRuleParts parts;
    parts.interval = rule.interval;
    parts.count = rule.count;
    if (!icaltime_is_null_time(rule.until))
        parts.until = CivilDate { rule.until.year, rule.until.month, rule.until.day };
    for (const int month : Values(rule.by_month, ICAL_BY_MONTH_SIZE))
        parts.months.push_back(icalrecurrencetype_month_month(static_cast<short>(month)));
    parts.weekNumbers = Values(rule.by_week_no, ICAL_BY_WEEKNO_SIZE);
    parts.yearDays = Values(rule.by_year_day, ICAL_BY_YEARDAY_SIZE);
    parts.monthDays = Values(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    for (const int day : Values(rule.by_day, ICAL_BY_DAY_SIZE)) {
        parts.weekdays.emplace_back(icalrecurrencetype_day_position(static_cast<short>(day)),
            icalrecurrencetype_day_day_of_week(static_cast<short>(day)));
    }
    parts.setPositions = Values(rule.by_set_pos, ICAL_BY_SETPOS_SIZE);
    if (rule.week_start != ICAL_NO_WEEKDAY)
        parts.weekStart = rule.week_start;
    return parts;
}

// Why a yearly rule cannot be followed, as far as its text tells; zeroWeekday: its text names a
// weekday 0, which libical reads as every such weekday.
std::optional<PassedOver> CannotFollowText(const icalrecurrencetype& rule, bool zeroWeekday)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE)
        return PassedOver::NotYearly;
    if (rule.rscale && std::string(rule.rscale) != "GREGORIAN")
        return PassedOver::OtherCalendar;
    if (zeroWeekday)
        return PassedOver::NoSuchWeekday;
    const YearlyRuleParts parts = PartsOf(rule);
    if (!parts.weekNumbers.empty() && parts.interval > 1)
        return PassedOver::WeeksEveryFewYears;
    return std::nullopt;
}

// The rule of an event worked out, unless it gives more days a year than a holiday.
std::optional<YearlyRule> HolidayRule(const HolidayEvent& event, const icalrecurrencetype& rule)
{
    YearlyRule yearly(PartsOf(rule), event.date, kMostDaysAYear);
    if (yearly.MostDaysAYear() > kMostDaysAYear)
        return std::nullopt;
    return yearly;
}

std::optional<PassedOver> CannotFollow(
    const HolidayEvent& event, const icalrecurrencetype& rule, bool zeroWeekday)
{
    if (const auto reason = CannotFollowText(rule, zeroWeekday))
        return reason;
    if (!HolidayRule(event, rule))
        return PassedOver::TooManyDays;
    return std::nullopt;
}

// Calls add with every day a yearly event gives up to last, in order, less its exceptions;
// with none when its rule cannot be followed.
void ForEachDayOf(const HolidayEvent& event, const std::function<void(calendar::SerialDay)>& add,
    calendar::SerialDay last)
{
    const Rule rule(event.yearlyRule);
    if (CannotFollowText(*rule, false))
        return;
    const std::optional<YearlyRule> yearly = HolidayRule(event, *rule);
    if (!yearly)
        return;
    std::vector<calendar::SerialDay> exceptions;
    for (const CivilDate& day : event.exceptions)
        exceptions.push_back(calendar::SerialFromCivil(day.year, day.month, day.day));
    std::sort(exceptions.begin(), exceptions.end());
    yearly->ForEachDay(
        [&](calendar::SerialDay day) {
            if (!std::binary_search(exceptions.begin(), exceptions.end(), day))
                add(day);
        },
        last);
}

// A UID for an event that came without one: made from what it is, so that the same event read
// again gets the same one (FNV-1a, 64 bits).
std::string MadeUid(const HolidayEvent& event)
{
    std::string key = std::to_string(event.date.year) + "-" + std::to_string(event.date.month) + "-"
        + std::to_string(event.date.day) + "\n" + event.name + "\n" + event.yearlyRule;
    for (const CivilDate& day : event.exceptions)
        key += "\n" + std::to_string(day.year * 10000 + day.month * 100 + day.day);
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

// libical's note on a property it could not read; an empty value (SUMMARY:) is read as empty.
std::string ErrorIn(icalcomponent* vevent)
{
    for (icalproperty* error = icalcomponent_get_first_property(vevent, ICAL_XLICERROR_PROPERTY);
         error; error = icalcomponent_get_next_property(vevent, ICAL_XLICERROR_PROPERTY)) {
        const std::string text = Text(icalproperty_get_xlicerror(error));
        if (text.rfind("No value for ", 0) != 0)
            return text;
    }
    return {};
}

// One VEVENT as a holiday; an error or a reason to pass it over.
struct EventReading
{
    std::optional<HolidayEvent> event;
    std::optional<StoreError> error;
    std::optional<PassedOver> skipped;
    std::string summary; // of an event passed over
};

EventReading Failed(StoreError error)
{
    return { {}, std::move(error), {}, {} };
}

EventReading PassOver(PassedOver reason, std::string summary)
{
    return { {}, {}, reason, std::move(summary) };
}

EventReading ReadEvent(icalcomponent* vevent, int index, bool zeroWeekday)
{
    const std::string summary = CalendarText(Text(icalcomponent_get_summary(vevent)));
    const std::string name = EventName(index, summary);
    if (const std::string error = ErrorIn(vevent); !error.empty())
        return Failed({ Kind::EventUnreadable, { name, error } });
    const icalproperty* dtstart = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    const std::optional<CivilDate> start = dtstart ? DayWritten(dtstart) : std::nullopt;
    if (!start)
        return Failed({ Kind::EventWithoutStart, { name } });
    HolidayEvent event { *start, summary, {}, {},
        CalendarText(Text(icalcomponent_get_uid(vevent))) };
    if (icalproperty* rule = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        if (const auto reason = CannotFollow(event, recurrence, zeroWeekday))
            return PassOver(*reason, summary);
        char* text = icalrecurrencetype_as_string_r(&recurrence);
        event.yearlyRule = Text(text);
        std::free(text);
    }
    for (icalproperty* exdate = icalcomponent_get_first_property(vevent, ICAL_EXDATE_PROPERTY);
         exdate; exdate = icalcomponent_get_next_property(vevent, ICAL_EXDATE_PROPERTY)) {
        const std::optional<CivilDate> day = DayWritten(exdate);
        if (!day)
            return Failed({ Kind::ExceptionNotDate, { name } });
        event.exceptions.push_back(*day);
    }
    if (event.date.year > kLastYear || (event.yearlyRule.empty() && event.date.year < kFirstYear))
        return PassOver(PassedOver::OutsideRange, summary);
    if (event.uid.empty())
        event.uid = MadeUid(event);
    return { std::move(event), {}, {}, {} };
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

// Adds the event, the index-th of the file, to what was read, unless something is wrong with it.
StoreResult<> AddEvent(ReadHolidays& read, EventReading&& event, int index)
{
    if (event.error)
        return *event.error;
    if (event.event)
        read.list.events.push_back(std::move(*event.event));
    else
        read.skipped.push_back({ index, std::move(event.summary), *event.skipped });
    return {};
}

// One event's text read as a holiday; nothing when libical does not read it as one event.
std::optional<EventReading> ReadEventText(
    const std::string& text, std::pair<std::size_t, std::size_t> span, int index, const Scan& scan)
{
    const auto [begin, end] = span;
    const Component vevent(icalparser_parse_string(text.substr(begin, end - begin).c_str()));
    if (!vevent || icalcomponent_isa(vevent.get()) != ICAL_VEVENT_COMPONENT)
        return std::nullopt;
    return ReadEvent(vevent.get(), index, scan.zeroWeekdayEvents.count(index) > 0);
}

// Each event's text read on its own, in order; a file of many on two threads at once, halving
// the wait. libical parses separate texts without shared state.
std::vector<std::optional<EventReading>> ReadEventTexts(const std::string& text, const Scan& scan)
{
    const std::size_t count = scan.eventSpans.size();
    std::vector<std::optional<EventReading>> events(count);
    const auto readSome = [&](std::size_t first, std::size_t last) {
        for (std::size_t at = first; at < last; ++at)
            events[at] = ReadEventText(text, scan.eventSpans[at], static_cast<int>(at) + 1, scan);
    };
    constexpr std::size_t kManyEvents = 1000;
    if (count < kManyEvents) {
        readSome(0, count);
        return events;
    }
    auto firstHalf = std::async(std::launch::async, readSome, 0, count / 2);
    readSome(count / 2, count);
    firstHalf.get();
    return events;
}

// The calendars without their events, then each event on its own: libical's tree of a whole file
// of thousands of events costs more than all the rest. Nothing when the file holds an event the
// scan did not find (a BEGIN line written another way), so that the whole file is read instead.
std::optional<StoreResult<ReadHolidays>> ReadEventByEvent(const std::string& text, const Scan& scan)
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
    ReadHolidays read;
    read.list.events.reserve(scan.eventSpans.size());
    for (icalcomponent* vcalendar : CalendarsOf(root.get())) {
        if (icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT))
            return std::nullopt;
        read.list.leaveOut = read.list.leaveOut || LeavesOut(vcalendar);
    }
    int index = 0;
    for (std::optional<EventReading>& event : ReadEventTexts(text, scan)) {
        if (!event)
            return std::nullopt;
        if (const auto added = AddEvent(read, std::move(*event), ++index); !added)
            return added.Error();
    }
    SortHolidays(read.list.events);
    return read;
}

} // namespace

namespace {

StoreResult<ReadHolidays> ParseText(const std::string& text)
{
    const Scan scan = ScanText(text);
    if (scan.problem)
        return *scan.problem;
    if (auto read = ReadEventByEvent(text, scan))
        return std::move(*read);
    const Component root(icalparser_parse_string(text.c_str()));
    if (!root)
        return StoreError { Kind::NotCalendar };
    ReadHolidays read;
    int index = 0;
    for (icalcomponent* vcalendar : CalendarsOf(root.get())) {
        read.list.leaveOut = read.list.leaveOut || LeavesOut(vcalendar);
        for (icalcomponent* vevent
             = icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT);
             vevent; vevent = icalcomponent_get_next_component(vcalendar, ICAL_VEVENT_COMPONENT)) {
            ++index;
            EventReading event = ReadEvent(vevent, index, scan.zeroWeekdayEvents.count(index) > 0);
            if (const auto added = AddEvent(read, std::move(event), index); !added)
                return added.Error();
        }
    }
    SortHolidays(read.list.events);
    return read;
}

} // namespace

StoreResult<ReadHolidays> ParseHolidays(const std::string& file)
{
    // Some programs start their exports with a byte-order mark.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    return file.starts_with(bom) ? ParseText(file.substr(bom.size())) : ParseText(file);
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

std::string FormatHolidays(const HolidayList& list)
{
    const Component vcalendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(vcalendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        vcalendar.get(), icalproperty_new_prodid("-//Velmora//Holidays//EN"));
    icalproperty* leaveOut = icalproperty_new_x(list.leaveOut ? "TRUE" : "FALSE");
    icalproperty_set_x_name(leaveOut, kLeaveOutProperty);
    icalcomponent_add_property(vcalendar.get(), leaveOut);
    const icaltimetype now = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    for (const HolidayEvent& event : list.events) {
        icalcomponent* vevent = icalcomponent_new_vevent();
        icalcomponent_set_uid(vevent, event.uid.c_str());
        icalcomponent_set_dtstamp(vevent, now);
        icalcomponent_add_property(vevent, DateProperty("DTSTART", event.date));
        if (!event.name.empty()) // an empty SUMMARY would not be read back
            icalcomponent_set_summary(vevent, event.name.c_str());
        if (!event.yearlyRule.empty()) {
            icalcomponent_add_property(
                vevent, icalproperty_new_from_string(("RRULE:" + event.yearlyRule).c_str()));
        }
        for (const CivilDate& day : event.exceptions)
            icalcomponent_add_property(vevent, DateProperty("EXDATE", day));
        icalcomponent_add_component(vcalendar.get(), vevent);
    }
    char* text = icalcomponent_as_ical_string_r(vcalendar.get());
    std::string formatted = Text(text);
    std::free(text);
    return formatted;
}

namespace {

// The supported days as bits: a set of at most 3 million days in 366 KiB, whatever the events.
class DaySet
{
public:
    DaySet() : m_bits(static_cast<std::size_t>((kLast - kFirst) / 64 + 1)) { }
    void Add(calendar::SerialDay day)
    {
        if (day < kFirst || day > kLast)
            return;
        const auto at = static_cast<std::size_t>(day - kFirst);
        m_bits[at / 64] |= std::uint64_t { 1 } << (at % 64);
    }
    std::vector<calendar::SerialDay> Days() const
    {
        std::vector<calendar::SerialDay> days;
        for (std::size_t word = 0; word < m_bits.size(); ++word) {
            for (std::uint64_t bits = m_bits[word]; bits; bits &= bits - 1)
                days.push_back(
                    kFirst + static_cast<calendar::SerialDay>(word * 64) + std::countr_zero(bits));
        }
        return days;
    }

private:
    static constexpr calendar::SerialDay kFirst = calendar::SerialFromCivil(kFirstYear, 1, 1);
    static constexpr calendar::SerialDay kLast = calendar::SerialFromCivil(kLastYear, 12, 31);
    std::vector<std::uint64_t> m_bits;
};

} // namespace

std::vector<std::pair<calendar::SerialDay, std::string>> NamedDaysBetween(
    const std::vector<HolidayEvent>& events, calendar::SerialDay first, calendar::SerialDay last)
{
    std::map<calendar::SerialDay, std::vector<std::string>> names;
    const auto name = [&](calendar::SerialDay day, const HolidayEvent& event) {
        std::vector<std::string>& onDay = names[day];
        if (std::find(onDay.begin(), onDay.end(), event.name) == onDay.end())
            onDay.push_back(event.name);
    };
    for (const HolidayEvent& event : events) {
        const calendar::SerialDay start
            = calendar::SerialFromCivil(event.date.year, event.date.month, event.date.day);
        if (event.yearlyRule.empty()) {
            if (start >= first && start <= last)
                name(start, event);
            continue;
        }
        if (start <= last) {
            ForEachDayOf(
                event,
                [&](calendar::SerialDay day) {
                    if (day >= first)
                        name(day, event);
                },
                last);
        }
    }
    std::vector<std::pair<calendar::SerialDay, std::string>> named;
    for (const auto& [day, onDay] : names) {
        std::string joined;
        for (const std::string& one : onDay)
            joined += (joined.empty() ? "" : ", ") + one;
        named.emplace_back(day, joined);
    }
    return named;
}

std::vector<calendar::SerialDay> DaysOf(const std::vector<HolidayEvent>& events)
{
    DaySet set;
    for (const HolidayEvent& event : events) {
        if (event.yearlyRule.empty())
            set.Add(calendar::SerialFromCivil(event.date.year, event.date.month, event.date.day));
        else
            ForEachDayOf(
                event, [&set](calendar::SerialDay day) { set.Add(day); },
                calendar::SerialFromCivil(kLastYear, 12, 31));
    }
    return set.Days();
}

YearlyPattern PatternOf(const HolidayEvent& event)
{
    if (event.yearlyRule.empty())
        return {};
    const Rule rule(event.yearlyRule);
    const YearlyRuleParts parts = PartsOf(*rule);
    const bool plain = rule->freq == ICAL_YEARLY_RECURRENCE && !rule->rscale && parts.interval <= 1
        && parts.count == 0 && !parts.until && Values(rule->by_second, ICAL_BY_SECOND_SIZE).empty()
        && Values(rule->by_minute, ICAL_BY_MINUTE_SIZE).empty()
        && Values(rule->by_hour, ICAL_BY_HOUR_SIZE).empty() && parts.yearDays.empty()
        && parts.weekNumbers.empty() && parts.setPositions.empty();
    if (!plain || parts.months.size() > 1)
        return {};
    const int month = parts.months.empty() ? event.date.month : parts.months.front();
    if (parts.weekdays.empty() && parts.monthDays.size() <= 1) {
        const int day = parts.monthDays.empty() ? event.date.day : parts.monthDays.front();
        if (day < 1 || day > calendar::DaysInMonth(2000, month))
            return {};
        return { YearlyPattern::Kind::Day, month, day, 0, 0 };
    }
    if (parts.weekdays.size() == 1 && parts.monthDays.empty() && parts.months.size() == 1) {
        const auto [position, weekday] = parts.weekdays.front();
        if (position >= -5 && position <= 5 && position != 0 && weekday >= 1 && weekday <= 7)
            return { YearlyPattern::Kind::Weekday, month, 0, weekday, position };
    }
    return {};
}

void SortHolidays(std::vector<HolidayEvent>& events)
{
    // By day, the day as one number, and by name only between the events of one day; then each
    // event moved once: an event is a few strings and a vector.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(events.size());
    for (std::size_t at = 0; at < events.size(); ++at) {
        const CivilDate& day = events[at].date;
        order.emplace_back((day.year * 100 + day.month) * 100 + day.day, at);
    }
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first
                                  : events[a.second].name < events[b.second].name;
    });
    std::vector<HolidayEvent> sorted;
    sorted.reserve(events.size());
    for (const auto& [day, at] : order)
        sorted.push_back(std::move(events[at]));
    events = std::move(sorted);
}
