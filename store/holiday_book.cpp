/*
 * Keeps the holiday list in memory in step with its file. Load reads the file; SetLeaveOut, Add,
 * Remove and Import each hand Change a function that records an edit, and Change rereads the file
 * if needed, writes the edited text and only then applies the edit in memory. m_stamp and m_whole
 * together decide whether the list can stand for the file without reading it again. m_days is
 * derived from the list and is rebuilt whenever that changes.
 */
#include "holiday_book.h"

#include "atomic_file.h"
#include "file_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same event as another: by its UID, or by its day, name and rule.
std::string DayKey(const HolidayEvent& event)
{
    // The time of day is not in the key: events of the same day, name and rule count as one even
    // at different hours.
    return std::to_string(event.date.year) + "-" + std::to_string(event.date.month) + "-"
        + std::to_string(event.date.day) + "\n" + event.name + "\n" + event.rule;
}

} // namespace

HolidayBook::HolidayBook(std::string file) : m_file(std::move(file)) { }

HolidayBook::FileStamp HolidayBook::StampOfFile() const
{
    struct stat status
    { };
    // A failed stat gives the empty stamp, so a file that disappears differs from the one read
    // before.
    if (::stat(m_file.c_str(), &status) != 0)
        return {};
    return { status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
        status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec };
}

bool HolidayBook::FileChanged() const
{
    return StampOfFile() != m_stamp;
}

// The days are computed from the list just stored, so the order matters.
void HolidayBook::Use(HolidayList list)
{
    m_written = WrittenHolidays(std::move(list));
    m_days = HolidayDays(DaysOf(List().events));
}

StoreResult<std::vector<SkippedEvent>> HolidayBook::Load()
{
    // Taken first: a change made while the file is read is then seen as one.
    m_stamp = StampOfFile();
    // Stays false on the error returns below, which makes the next Change go back to the file.
    m_whole = false;
    if (::access(m_file.c_str(), F_OK) != 0) {
        Use({}); // no list yet, or no more
        m_whole = true;
        return std::vector<SkippedEvent>();
    }
    const auto text = ReadHolidayText(m_file);
    if (!text)
        return text.Error();
    auto parsed = ParseHolidays(*text, m_written.Known());
    if (!parsed)
        return parsed.Error();
    Use(std::move(parsed->list));
    // With events passed over, the next Change reads the file again and moves it aside before
    // writing.
    m_whole = parsed->skipped.empty();
    return std::move(parsed->skipped);
}

bool HolidayBook::IsHoliday(const calendar::CivilDate& date) const
{
    const auto days = m_days.Days();
    return std::binary_search(
        days.begin(), days.end(), calendar::SerialFromCivil(date.year, date.month, date.day));
}

StoreResult<> HolidayBook::Change(
    const std::function<void(const HolidayList&, ListChange&)>& change)
{
    // Held until the function returns, so that reading, comparing stamps and writing are one turn
    // among the programs that take this lock.
    const FileLock lock(m_file);
    bool keepAside = false; // the file is there but was not read whole: not to be lost
    // The file as last read or written, whole, is the list: a long list is not read again.
    if (const FileStamp stamp = StampOfFile(); stamp != m_stamp || !m_whole) {
        struct stat status
        { };
        // Turns false when stat fails for another reason than a missing file. The list then stays
        // as it is, and m_whole false has the next change look again.
        bool read = true;
        if (::stat(m_file.c_str(), &status) == 0) {
            if (!S_ISREG(status.st_mode))
                return StoreError { StoreError::Kind::NotRegularFile };
            const auto text = ReadHolidayText(m_file);
            auto parsed = text ? ParseHolidays(*text, m_written.Known())
                               : StoreResult<ReadHolidays>(text.Error());
            keepAside = !parsed || !parsed->skipped.empty();
            if (parsed)
                Use(std::move(parsed->list)); // else the list as last read
        } else if (errno == ENOENT) {
            Use({});
        } else {
            read = false;
        }
        // The stamp from before the reading, so a write made meanwhile still shows as a change.
        m_stamp = stamp;
        m_whole = read && !keepAside;
    }
    ListChange edit = m_written.NewChange();
    // The function only records into edit; List() stays untouched until the file is written.
    change(List(), edit);
    // Nothing to write, so a file that would be kept aside is not moved either.
    if (edit.Empty())
        return {};
    if (keepAside) {
        const std::string old = m_file + kOldFileSuffix;
        // Must come before ReplaceFile, which would put the new contents over the old file. An
        // earlier file of that name is replaced.
        if (std::rename(m_file.c_str(), old.c_str()) != 0)
            return StoreError { StoreError::Kind::OldFileNotKept,
                { std::filesystem::path(old).filename().string() } };
    }
    const auto written = ReplaceFile(m_file, m_written.TextWith(edit));
    if (!written)
        return written;
    // Only after the write has succeeded, so a failed save leaves the list and its days as they
    // were.
    m_written.Make(std::move(edit));
    m_days = HolidayDays(DaysOf(List().events));
    // Taken again after the write, or FileChanged would report this program's own save.
    m_stamp = StampOfFile();
    m_whole = true;
    return {};
}

StoreResult<> HolidayBook::SetLeaveOut(bool leaveOut)
{
    return Change([leaveOut](const HolidayList&, ListChange& edit) { edit.SetLeaveOut(leaveOut); });
}

// Both sequences must be ascending, as DaysOf makes them. An event that covers no day, its starts
// all excepted, counts as covered.
bool HolidayBook::Covers(const HolidayEvent& event) const
{
    const auto days = m_days.Days();
    const std::vector<calendar::SerialDay> covered = DaysOf({ event });
    return std::includes(days.begin(), days.end(), covered.begin(), covered.end());
}

// The counter keeps apart two UIDs made within one tick of the clock.
std::string HolidayBook::NewUid()
{
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    return "velmora-" + std::to_string(stamp) + "-" + std::to_string(++m_added) + "@velmora";
}

StoreResult<> HolidayBook::Add(HolidayEvent event)
{
    event.name = CalendarText(event.name);
    if (event.uid.empty())
        event.uid = NewUid();
    // The UID is looked up in the list Change passes in, which may be newer than the one held when
    // Add was called. Moving the event out is possible because Change calls the function once.
    return Change([&event](const HolidayList& list, ListChange& edit) {
        if (std::none_of(list.events.begin(), list.events.end(),
                [&event](const HolidayEvent& known) { return known.uid == event.uid; }))
            edit.Add(std::move(event));
    });
}

StoreResult<> HolidayBook::Remove(std::size_t index)
{
    if (index >= List().events.size())
        return {};
    // A copy, since Change may replace the list and with it the event at this index.
    const std::string uid = List().events[index].uid;
    return Change([&uid](const HolidayList& list, ListChange& edit) {
        const auto found = std::find_if(list.events.begin(), list.events.end(),
            [&uid](const HolidayEvent& event) { return event.uid == uid; });
        if (found != list.events.end())
            edit.Remove(static_cast<std::size_t>(found - list.events.begin()));
    });
}

StoreResult<HolidayBook::Imported> HolidayBook::Import(const std::string& text)
{
    const auto parsed = ParseHolidays(text);
    if (!parsed)
        return parsed.Error();
    const ReadHolidays& read = *parsed;
    std::size_t eventsAdded = 0;
    std::size_t yearlyAdded = 0;
    const auto saved = Change([&](const HolidayList& list, ListChange& edit) {
        std::set<std::string> uids;
        std::set<std::string> days;
        for (const HolidayEvent& event : list.events) {
            uids.insert(event.uid);
            days.insert(DayKey(event));
        }
        for (const HolidayEvent& event : read.list.events) {
            // An event without a UID is matched by its day key alone.
            const bool known
                = (!event.uid.empty() && uids.count(event.uid)) || days.count(DayKey(event));
            if (known)
                continue;
            // Recorded at once, so an event that occurs twice in the imported text is added once.
            uids.insert(event.uid);
            days.insert(DayKey(event));
            ++eventsAdded;
            yearlyAdded += RepeatsYearly(event) ? 1 : 0;
            edit.Add(event);
        }
    });
    if (!saved)
        return saved.Error();
    return Imported { eventsAdded, yearlyAdded, read.skipped };
}
