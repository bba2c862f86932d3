#pragma once

#include "holiday_file.h"
#include "holiday_writer.h"
#include "holidays.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <tuple>

// The user's holiday list as the program keeps it: read from its file (holidays.ics in the data
// folder), and every change written back at once, replacing the file whole. Other windows may
// change the file too: a change is made to the file as it is then, read again under a lock
// (FileLock) that they take as well, so that none undoes another's. A change that cannot be saved
// changes nothing.
class HolidayBook
{
public:
    // file: the path in the system's bytes.
    explicit HolidayBook(std::string file);

    // A file that is not there is an empty list. A file that cannot be read, or is no calendar,
    // is kept: the change that finds it so moves it aside, its name followed by kOldFileSuffix,
    // and makes its change to the list as last read. So is one that holds events the list passes
    // over, which it gives. A file that cannot be read leaves the list as it was.
    StoreResult<std::vector<SkippedEvent>> Load();
    static constexpr const char* kOldFileSuffix = ".old";
    // Whether the file is another than the list was last read from or written to: written since
    // by someone else, made, or removed.
    bool FileChanged() const;

    const HolidayList& List() const { return m_written.List(); }
    const HolidayDays& Days() const { return m_days; }
    bool LeavesOut() const { return List().leaveOut; }
    // Whether the list makes the day a holiday, by a day of its own or by a rule.
    bool IsHoliday(const calendar::CivilDate& date) const;
    // Whether every day the event covers is a holiday already.
    bool Covers(const HolidayEvent& event) const;

    StoreResult<> SetLeaveOut(bool leaveOut);
    // Adds the event with its name as it reads back, and a new UID unless it has one (an event
    // removed and brought back keeps its own, and is not added twice).
    StoreResult<> Add(HolidayEvent event);
    // A UID no other event has.
    std::string NewUid();
    // Removes the event of that place in List() (by its UID: the file may have changed since);
    // one removed already is no failure.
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
    // Which file the path names, and its last change: another when any of these differ.
    using FileStamp = std::tuple<dev_t, ino_t, off_t, long, long, long, long>;
    FileStamp StampOfFile() const;
    using ListChange = WrittenHolidays::Change;
    // Under the lock, with the list as the file holds it then (read again if another has changed
    // it), lets the change say what it changes and writes the list so changed.
    StoreResult<> Change(const std::function<void(const HolidayList&, ListChange&)>& change);
    void Use(HolidayList list);

    const std::string m_file;
    WrittenHolidays m_written;
    HolidayDays m_days;
    FileStamp m_stamp {}; // of the file the list was last read from or written to
    bool m_whole = true;  // whether the list holds that file whole: nothing passed over
    int m_added = 0;      // for the names of added days
};
