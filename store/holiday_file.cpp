#include "holiday_file.h"

#include "date_file.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <tuple>

namespace {

using calendar::CivilDate;

constexpr int kFirstYear = 1752;
constexpr int kLastYear = 9999;
constexpr const char* kLeaveOutProperty = "X-VELMORA-LEAVE-OUT";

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

// A DATE value for libical to follow a recurrence from: built from its text, the one form its
// recurrences follow correctly (set field by field, each year comes out a day early).
icaltimetype RecurrenceStart(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return icaltime_from_string(text);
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

// The nesting of BEGIN and END lines, checked before libical, which mends what it can: so that a
// broken file is named by its line.
std::string CheckStructure(const std::string& text)
{
    std::istringstream lines(text);
    std::vector<std::string> open;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 && line != "BEGIN:VCALENDAR")
            return "line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)";
        if (line.rfind("BEGIN:", 0) == 0) {
            open.push_back(line.substr(6));
        } else if (line.rfind("END:", 0) == 0) {
            if (open.empty() || open.back() != line.substr(4))
                return "line " + std::to_string(number) + ": " + line + " does not end "
                    + (open.empty() ? std::string("anything") : "BEGIN:" + open.back());
            open.pop_back();
        }
    }
    if (number == 0)
        return "line 1: the file is empty";
    if (!open.empty())
        return "line " + std::to_string(number) + ": BEGIN:" + open.back() + " is never ended";
    return {};
}

std::string EventName(int index, const std::string& summary)
{
    return "event " + std::to_string(index) + (summary.empty() ? "" : " (" + summary + ")");
}

// One VEVENT as a holiday; an error or a reason to pass it over.
struct EventReading
{
    std::optional<HolidayEvent> event;
    std::string error;
    std::string skipped;
};

EventReading ReadEvent(icalcomponent* vevent, int index)
{
    const std::string summary = Text(icalcomponent_get_summary(vevent));
    const std::string name = EventName(index, summary);
    if (icalproperty* error = icalcomponent_get_first_property(vevent, ICAL_XLICERROR_PROPERTY))
        return { {}, name + ": " + Text(icalproperty_get_xlicerror(error)), {} };
    const icalproperty* dtstart = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    const std::optional<CivilDate> start = dtstart ? DayWritten(dtstart) : std::nullopt;
    if (!start)
        return { {}, name + ": it has no start date (DTSTART)", {} };
    HolidayEvent event { *start, summary, {}, {}, Text(icalcomponent_get_uid(vevent)) };
    if (icalproperty* rule = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        if (recurrence.freq != ICAL_YEARLY_RECURRENCE)
            return { {}, {}, name + ": it repeats, but not yearly" };
        char* text = icalrecurrencetype_as_string_r(&recurrence);
        event.yearlyRule = Text(text);
        std::free(text);
    }
    for (icalproperty* exdate = icalcomponent_get_first_property(vevent, ICAL_EXDATE_PROPERTY);
         exdate; exdate = icalcomponent_get_next_property(vevent, ICAL_EXDATE_PROPERTY)) {
        const std::optional<CivilDate> day = DayWritten(exdate);
        if (!day)
            return { {}, name + ": an exception (EXDATE) that is no date", {} };
        event.exceptions.push_back(*day);
    }
    if (event.date.year > kLastYear || (event.yearlyRule.empty() && event.date.year < kFirstYear))
        return { {}, {}, name + ": outside 1752 to 9999" };
    return { event, {}, {} };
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

std::variant<ReadHolidays, HolidayFileError> ParseHolidays(const std::string& file)
{
    // Some programs start their exports with a byte-order mark.
    const std::string bom = "\xEF\xBB\xBF";
    const std::string text = file.rfind(bom, 0) == 0 ? file.substr(bom.size()) : file;
    if (const std::string problem = CheckStructure(text); !problem.empty())
        return HolidayFileError { problem };
    const Component root(icalparser_parse_string(text.c_str()));
    if (!root)
        return HolidayFileError { "line 1: not an iCalendar file" };
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else {
        for (icalcomponent* c
             = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    ReadHolidays read;
    int index = 0;
    for (icalcomponent* vcalendar : calendars) {
        read.list.leaveOut = read.list.leaveOut || LeavesOut(vcalendar);
        for (icalcomponent* vevent
             = icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT);
             vevent; vevent = icalcomponent_get_next_component(vcalendar, ICAL_VEVENT_COMPONENT)) {
            EventReading event = ReadEvent(vevent, ++index);
            if (!event.error.empty())
                return HolidayFileError { event.error };
            if (event.event)
                read.list.events.push_back(std::move(*event.event));
            else
                read.skipped.push_back(event.skipped);
        }
    }
    SortHolidays(read.list.events);
    return read;
}

std::optional<std::string> ReadHolidayText(const std::string& path)
{
    constexpr std::size_t kLargestFile = 256U << 20;
    const auto bytes = ReadFileStart(path, kLargestFile);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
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
        icalcomponent_set_summary(vevent, event.name.c_str());
        if (!event.yearlyRule.empty()) {
            icalcomponent_add_property(vevent,
                icalproperty_new_rrule(icalrecurrencetype_from_string(event.yearlyRule.c_str())));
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

// The days of a yearly rule from its first day. libical follows a rule only up to 2582; the
// Gregorian calendar repeats itself every 400 years (146097 days, whole weeks), so a rule without
// an end repeats every lcm(interval, 400) years: one such period is followed from a first day
// moved back by whole periods, and laid out again up to 9999.
void AddYearlyDays(const HolidayEvent& event, std::vector<calendar::SerialDay>& days)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(event.yearlyRule.c_str());
    const calendar::SerialDay first
        = calendar::SerialFromCivil(event.date.year, event.date.month, event.date.day);
    const calendar::SerialDay last = calendar::SerialFromCivil(kLastYear, 12, 31);
    const bool endless = rule.count == 0 && icaltime_is_null_time(rule.until);
    const int interval = std::max<int>(rule.interval, 1);
    const int periodYears = std::lcm(interval, 400);
    const calendar::SerialDay periodDays = periodYears / 400 * 146097;
    // Periods moved back, so that one whole period from the first day lies within what libical
    // follows.
    constexpr int kLastYearFollowed = 2582;
    const int beyond = event.date.year + periodYears - kLastYearFollowed;
    const int periodsBack = endless && beyond > 0 ? (beyond + periodYears - 1) / periodYears : 0;
    CivilDate from = event.date;
    from.year -= periodsBack * periodYears;
    const calendar::SerialDay shift = periodsBack * periodDays;
    const calendar::SerialDay periodEnd
        = calendar::SerialFromCivil(from.year, from.month, from.day) + periodDays;
    icalrecur_iterator* occurrences = icalrecur_iterator_new(rule, RecurrenceStart(from));
    if (!occurrences)
        return;
    std::vector<calendar::SerialDay> period;
    for (icaltimetype day = icalrecur_iterator_next(occurrences); !icaltime_is_null_time(day);
         day = icalrecur_iterator_next(occurrences)) {
        const calendar::SerialDay serial = calendar::SerialFromCivil(day.year, day.month, day.day);
        if (endless && serial >= periodEnd)
            break;
        period.push_back(serial);
    }
    icalrecur_iterator_free(occurrences);
    const auto add = [&](calendar::SerialDay day) {
        if (day >= first && day <= last && day >= calendar::SerialFromCivil(kFirstYear, 1, 1))
            days.push_back(day);
    };
    if (!endless) {
        for (const calendar::SerialDay day : period)
            add(day);
        return;
    }
    for (calendar::SerialDay offset = shift; !period.empty() && period.front() + offset <= last;
         offset += periodDays) {
        for (const calendar::SerialDay day : period)
            add(day + offset);
    }
}

std::vector<calendar::SerialDay> DaysOf(const std::vector<HolidayEvent>& events)
{
    std::vector<calendar::SerialDay> days;
    for (const HolidayEvent& event : events) {
        if (event.yearlyRule.empty()) {
            if (event.date.year >= kFirstYear && event.date.year <= kLastYear)
                days.push_back(
                    calendar::SerialFromCivil(event.date.year, event.date.month, event.date.day));
            continue;
        }
        std::vector<calendar::SerialDay> ruleDays;
        AddYearlyDays(event, ruleDays);
        for (const CivilDate& day : event.exceptions) {
            const calendar::SerialDay exception
                = calendar::SerialFromCivil(day.year, day.month, day.day);
            ruleDays.erase(
                std::remove(ruleDays.begin(), ruleDays.end(), exception), ruleDays.end());
        }
        days.insert(days.end(), ruleDays.begin(), ruleDays.end());
    }
    return days;
}

namespace {

// The values of one of a rule's BY lists, up to the mark that ends it.
std::vector<short> Values(const short* list, std::size_t size)
{
    std::vector<short> values;
    for (std::size_t at = 0; at < size && list[at] != ICAL_RECURRENCE_ARRAY_MAX; ++at)
        values.push_back(list[at]);
    return values;
}

} // namespace

YearlyPattern PatternOf(const HolidayEvent& event)
{
    if (event.yearlyRule.empty())
        return {};
    icalrecurrencetype rule = icalrecurrencetype_from_string(event.yearlyRule.c_str());
    const bool plain = rule.freq == ICAL_YEARLY_RECURRENCE && rule.interval <= 1 && !rule.rscale
        && rule.count == 0 && icaltime_is_null_time(rule.until)
        && Values(rule.by_second, ICAL_BY_SECOND_SIZE).empty()
        && Values(rule.by_minute, ICAL_BY_MINUTE_SIZE).empty()
        && Values(rule.by_hour, ICAL_BY_HOUR_SIZE).empty()
        && Values(rule.by_year_day, ICAL_BY_YEARDAY_SIZE).empty()
        && Values(rule.by_week_no, ICAL_BY_WEEKNO_SIZE).empty()
        && Values(rule.by_set_pos, ICAL_BY_SETPOS_SIZE).empty();
    std::free(rule.rscale);
    const std::vector<short> months = Values(rule.by_month, ICAL_BY_MONTH_SIZE);
    const std::vector<short> days = Values(rule.by_day, ICAL_BY_DAY_SIZE);
    const std::vector<short> monthDays = Values(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    if (!plain || months.size() > 1
        || (months.size() == 1 && icalrecurrencetype_month_is_leap(months.front())))
        return {};
    const int month
        = months.empty() ? event.date.month : icalrecurrencetype_month_month(months.front());
    if (days.empty() && monthDays.size() <= 1) {
        const int day = monthDays.empty() ? event.date.day : monthDays.front();
        if (day < 1 || day > calendar::DaysInMonth(2000, month))
            return {};
        return { YearlyPattern::Kind::Day, month, day, 0, 0 };
    }
    if (days.size() == 1 && monthDays.empty() && months.size() == 1) {
        const int position = icalrecurrencetype_day_position(days.front());
        const int weekday = icalrecurrencetype_day_day_of_week(days.front());
        if (position >= -5 && position <= 5 && position != 0 && weekday >= 1 && weekday <= 7)
            return { YearlyPattern::Kind::Weekday, month, 0, weekday, position };
    }
    return {};
}

void SortHolidays(std::vector<HolidayEvent>& events)
{
    std::stable_sort(
        events.begin(), events.end(), [](const HolidayEvent& a, const HolidayEvent& b) {
            const auto key = [](const HolidayEvent& e) {
                return std::tie(e.date.year, e.date.month, e.date.day, e.name);
            };
            return key(a) < key(b);
        });
}
