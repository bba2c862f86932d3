#pragma once

#include "holiday_file.h"
#include "holidays.h"

#include <string>

// The user's holiday list as the program keeps it: read from its file (holidays.ics in the data
// folder), and every change written back at once, replacing the file whole. A change that cannot
// be saved changes nothing.
class HolidayBook
{
public:
    // file: the path in the system's bytes.
    explicit HolidayBook(std::string file);

    // A file that is not there is an empty list. A file that cannot be read, or is no calendar,
    // is kept: the first change moves it aside, its name followed by kOldFileSuffix. So is one
    // that holds events the list passes over, which it gives.
    StoreResult<std::vector<SkippedEvent>> Load();
    static constexpr const char* kOldFileSuffix = ".old";

    const HolidayList& List() const { return m_list; }
    const HolidayDays& Days() const { return m_days; }
    bool LeavesOut() const { return m_list.leaveOut; }
    // Whether the list makes the day a holiday, by a day of its own or by a rule.
    bool IsHoliday(const calendar::CivilDate& date) const;
    // Whether every day the event covers is a holiday already.
    bool Covers(const HolidayEvent& event) const;

    StoreResult<> SetLeaveOut(bool leaveOut);
    // Adds the event with its name as it reads back, and a new UID unless it has one (an event
    // removed and brought back keeps its own).
    StoreResult<> Add(HolidayEvent event);
    // A UID no other event has.
    std::string NewUid();
    StoreResult<> Remove(std::size_t index);

    struct Imported
    {
        std::size_t eventsAdded;
        std::size_t yearlyAdded; // of the events added, those that come back year after year
        std::vector<SkippedEvent> skipped; // events passed over, and why
    };
    // Merges the events of an iCalendar text that are not in the list yet; a malformed text
    // changes nothing and says what is wrong.
    StoreResult<Imported> Import(const std::string& text);

private:
    StoreResult<> Save(HolidayList next);

    const std::string m_file;
    HolidayList m_list;
    HolidayDays m_days;
    bool m_fileUnread = false; // the file is there but was not read whole: not to be lost
    int m_added = 0;           // for the names of added days
};
