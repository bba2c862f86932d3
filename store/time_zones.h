#pragma once

#include "calendar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The zone of coordinated universal time, as the zone of an event written with Z is kept.
inline constexpr const char* kUtcZone = "UTC";

// The IANA name of the zone that a TZID names as calendar programs write it: an IANA name or one
// of its aliases, one behind a path (/mozilla.org/20050126_1/Europe/Berlin), or a Windows name
// (W. Europe Standard Time). Nothing when no zone known here goes by it.
std::optional<std::string> ZoneNamed(const std::string& tzid);

// A moment, in seconds from 1 January 1970 00:00 UTC.
using Moment = std::int64_t;

// Wall-clock times in named zones and the moments they are, from ICU's time zone data (which
// goes on by each zone's last rules to 9999); each zone is opened once.
class ZoneClocks
{
public:
    ZoneClocks();
    ~ZoneClocks();
    ZoneClocks(const ZoneClocks&) = delete;
    ZoneClocks& operator=(const ZoneClocks&) = delete;

    // The moment of a wall-clock time, a day and a second of it, in a zone: an IANA name or
    // kUtcZone. A time that the zone skips or repeats when its clocks change is taken as ICU
    // takes it.
    Moment MomentAt(const std::string& zone, calendar::SerialDay day, int second);
    // The wall-clock day in the zone at a moment.
    calendar::SerialDay DayAt(const std::string& zone, Moment moment);

private:
    class Calendars;
    std::unique_ptr<Calendars> m_calendars;
};

// The user's calendar day at a moment: in the time zone the program runs in (TZ, else the
// system's), as the calendars and the date of today have it.
calendar::SerialDay UserDayAt(Moment moment);
