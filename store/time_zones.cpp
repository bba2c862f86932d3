/*
 * Finds time zones by name and converts between wall-clock time and moments with ICU. ZoneNamed
 * gives a canonical name; MomentAt and DayAt take such a name and fetch the zone's calendar from
 * the map that Calendars keeps. That calendar is shared and changed by each call, so its fields
 * are cleared whenever it is fetched, and calls on one ZoneClocks must not overlap. UTC, and a
 * zone that ICU cannot open, are worked out by plain arithmetic on days of 86400 seconds.
 */
#include "time_zones.h"

#include <unicode/ucal.h>
#include <unicode/ustring.h>

#include <ctime>
#include <map>
#include <vector>

namespace {

using calendar::SerialDay;

constexpr SerialDay kEpochDay = calendar::SerialFromCivil(1970, 1, 1);
constexpr Moment kSecondsADay = 86400;
constexpr double kMillisecondsASecond = 1000;

// The day of coordinated universal time at a moment.
SerialDay UtcDayAt(Moment moment)
{
    // Division rounds toward zero, so a moment before 1970 is shifted first: -1 becomes -86400 /
    // 86400 = -1, the day 31 December 1969, where -1 / 86400 would give 0.
    return kEpochDay + (moment >= 0 ? moment : moment - kSecondsADay + 1) / kSecondsADay;
}

std::u16string Utf16(const std::string& text)
{
    // UTF-16 takes no more units than UTF-8 takes bytes, so this size is enough with a terminator.
    // Text that does not convert comes back empty, which Canonical refuses.
    std::u16string wide(text.size() + 1, u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &length, text.data(),
        static_cast<std::int32_t>(text.size()), &status);
    wide.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return wide;
}

std::string Utf8(const char16_t* text, std::int32_t length)
{
    // One UTF-16 unit takes at most three bytes in UTF-8, and a pair of units takes four.
    std::string narrow(static_cast<std::size_t>(length) * 3 + 1, '\0');
    std::int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(
        narrow.data(), static_cast<std::int32_t>(narrow.size()), &written, text, length, &status);
    narrow.resize(U_SUCCESS(status) ? static_cast<std::size_t>(written) : 0);
    return narrow;
}

// The zone's IANA name, when ICU knows the name as one of its zones.
std::optional<std::string> Canonical(const std::u16string& id)
{
    if (id.empty())
        return std::nullopt;
    char16_t canonical[128];
    UBool known = false;
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = ucal_getCanonicalTimeZoneID(
        id.data(), static_cast<std::int32_t>(id.size()), canonical, 128, &known, &status);
    // ICU can also succeed for a custom offset such as GMT+2, with known left false, so success
    // alone is not enough.
    if (U_FAILURE(status) || !known)
        return std::nullopt;
    return Utf8(canonical, length);
}

} // namespace

std::optional<std::string> ZoneNamed(const std::string& tzid)
{
    // The whole name first, then what follows each slash of a path before it.
    for (std::size_t from = 0; from != std::string::npos;) {
        if (auto zone = Canonical(Utf16(tzid.substr(from))))
            return zone;
        // A path is shortened from the left: 20050126_1/Europe/Berlin, then Europe/Berlin, which
        // matches before Berlin would be tried alone.
        const std::size_t slash = tzid.find('/', from);
        from = slash == std::string::npos ? slash : slash + 1;
    }
    const std::u16string windows = Utf16(tzid);
    char16_t id[128];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = ucal_getTimeZoneIDForWindowsID(
        windows.data(), static_cast<std::int32_t>(windows.size()), nullptr, id, 128, &status);
    // ICU reports a Windows name it does not know by length 0, not by an error.
    if (U_FAILURE(status) || length == 0)
        return std::nullopt;
    return Canonical(std::u16string(id, static_cast<std::size_t>(length)));
}

class ZoneClocks::Calendars
{
public:
    ~Calendars()
    {
        for (const auto& [zone, calendar] : m_open)
            ucal_close(calendar);
    }
    // A Gregorian calendar in the zone, its fields cleared.
    UCalendar* In(const std::string& zone)
    {
        auto found = m_open.find(zone);
        if (found == m_open.end()) {
            const std::u16string id = Utf16(zone);
            UErrorCode status = U_ZERO_ERROR;
            UCalendar* calendar = ucal_open(id.data(), static_cast<std::int32_t>(id.size()),
                "en_US_POSIX", UCAL_GREGORIAN, &status);
            // A zone that fails to open is kept as null, so it is not tried again.
            found = m_open.emplace(zone, U_SUCCESS(status) ? calendar : nullptr).first;
        }
        if (found->second)
            ucal_clear(found->second);
        return found->second;
    }

private:
    std::map<std::string, UCalendar*> m_open;
};

ZoneClocks::ZoneClocks() : m_calendars(std::make_unique<Calendars>()) { }

ZoneClocks::~ZoneClocks() = default;

Moment ZoneClocks::MomentAt(const std::string& zone, SerialDay day, int second)
{
    const Moment asUtc = (day - kEpochDay) * kSecondsADay + second;
    UCalendar* calendar = zone == kUtcZone ? nullptr : m_calendars->In(zone);
    if (!calendar)
        return asUtc;
    const calendar::CivilDate date = calendar::CivilFromSerial(day);
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts months from 0. Second 45296 of the day becomes 12:34:56.
    ucal_setDateTime(calendar, date.year, date.month - 1, date.day, second / 3600, second / 60 % 60,
        second % 60, &status);
    const UDate milliseconds = ucal_getMillis(calendar, &status);
    return U_SUCCESS(status) ? static_cast<Moment>(milliseconds / kMillisecondsASecond) : asUtc;
}

SerialDay ZoneClocks::DayAt(const std::string& zone, Moment moment)
{
    const SerialDay utcDay = UtcDayAt(moment);
    UCalendar* calendar = zone == kUtcZone ? nullptr : m_calendars->In(zone);
    if (!calendar)
        return utcDay;
    UErrorCode status = U_ZERO_ERROR;
    ucal_setMillis(calendar, static_cast<UDate>(moment) * kMillisecondsASecond, &status);
    const int year = ucal_get(calendar, UCAL_YEAR, &status);
    const int month = ucal_get(calendar, UCAL_MONTH, &status) + 1;
    const int day = ucal_get(calendar, UCAL_DATE, &status);
    return U_SUCCESS(status) ? calendar::SerialFromCivil(year, month, day) : utcDay;
}

SerialDay UserDayAt(Moment moment)
{
    const auto time = static_cast<std::time_t>(moment);
    std::tm local {};
    if (!::localtime_r(&time, &local))
        return UtcDayAt(moment);
    // tm counts years from 1900 and months from 0.
    return calendar::SerialFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
