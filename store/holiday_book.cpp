/*
 * Holds the holiday list of one file in memory together with the days it covers, and saves edits
 * to it. Add, Remove, Import and SetLeaveOut pass their edit to Change, which locks, reads the
 * file anew, applies the edit to what it read and replaces the file. List and days are set
 * together by Use, and the stamp tells FileChanged whether the file is still the one they came
 * from.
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
    return std::to_string(event.date.year) + "-" + std::to_string(event.date.month) + "-"
        + std::to_string(event.date.day) + "\n" + event.name + "\n" + event.rule;
}

} // namespace

HolidayBook::HolidayBook(std::string file) : m_file(std::move(file)) { }

HolidayBook::FileStamp HolidayBook::StampOfFile() const
{
    struct stat status
    { };
    // A file that is not there has the empty stamp, so its appearing or vanishing counts as a
    // change.
    if (::stat(m_file.c_str(), &status) != 0)
        return {};
    // A save by rename shows in the inode, and an edit in place that keeps the size shows in the
    // times.
    return { status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
        status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec };
}

bool HolidayBook::FileChanged() const
{
    return StampOfFile() != m_stamp;
}

void HolidayBook::Use(HolidayList list)
{
    m_list = std::move(list);
    // Built from m_list, so it must come after the move above. DaysOf gives sorted days, which
    // IsHoliday and Covers rely on.
    m_days = HolidayDays(DaysOf(m_list.events));
}

StoreResult<std::vector<SkippedEvent>> HolidayBook::Load()
{
    // Taken first: a change made while the file is read is then seen as one.
    m_stamp = StampOfFile();
    if (::access(m_file.c_str(), F_OK) != 0) {
        Use({}); // no list yet, or no more
        return std::vector<SkippedEvent>();
    }
    const auto text = ReadHolidayText(m_file);
    // On an error here or in parsing, the former list and days stay in use. The stamp is already
    // the new one, so FileChanged does not report the same unreadable file again.
    if (!text)
        return text.Error();
    auto parsed = ParseHolidays(*text);
    if (!parsed)
        return parsed.Error();
    Use(std::move(parsed->list));
    return std::move(parsed->skipped);
}

bool HolidayBook::IsHoliday(const calendar::CivilDate& date) const
{
    const auto days = m_days.Days();
    return std::binary_search(
        days.begin(), days.end(), calendar::SerialFromCivil(date.year, date.month, date.day));
}

StoreResult<> HolidayBook::Change(const std::function<bool(HolidayList&)>& change)
{
    // Held until the return, so that reading, editing, replacing and stamping are one turn among
    // the programs that take this lock.
    const FileLock lock(m_file);
    HolidayList next = m_list; // when the file cannot be read: the list as last read
    bool keepAside = false;    // the file is there but was not read whole: not to be lost
    struct stat status
    { };
    // The edit starts from the file's list if it can be parsed, from an empty list if the file is
    // gone, and otherwise from the list in memory.
    if (::stat(m_file.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return StoreError { StoreError::Kind::NotRegularFile };
        const auto text = ReadHolidayText(m_file);
        auto parsed = text ? ParseHolidays(*text) : StoreResult<ReadHolidays>(text.Error());
        keepAside = !parsed || !parsed->skipped.empty();
        if (parsed)
            next = std::move(parsed->list);
    } else if (errno == ENOENT) {
        next = {};
    }
    // False from the edit means nothing to save: the file is not written, but what was just read
    // from it is still taken over.
    if (!change(next)) {
        Use(std::move(next));
        m_stamp = StampOfFile();
        return {};
    }
    SortHolidays(next.events);
    // Writing the list would lose the events that were skipped, or all of an unreadable file, so
    // the file is first moved to the name with kOldFileSuffix, replacing an earlier one there. If
    // that fails, nothing is written.
    if (keepAside) {
        const std::string old = m_file + kOldFileSuffix;
        if (std::rename(m_file.c_str(), old.c_str()) != 0)
            return StoreError { StoreError::Kind::OldFileNotKept,
                { std::filesystem::path(old).filename().string() } };
    }
    const std::string text = FormatHolidays(next);
    const auto written = ReplaceFile(m_file, std::vector<std::uint8_t>(text.begin(), text.end()));
    // The list and days in memory change only after a successful write.
    if (!written)
        return written;
    Use(std::move(next));
    m_stamp = StampOfFile();
    return {};
}

StoreResult<> HolidayBook::SetLeaveOut(bool leaveOut)
{
    return Change([leaveOut](HolidayList& list) {
        list.leaveOut = leaveOut;
        return true;
    });
}

bool HolidayBook::Covers(const HolidayEvent& event) const
{
    const auto days = m_days.Days();
    const std::vector<calendar::SerialDay> covered = DaysOf({ event });
    // std::includes needs both ranges sorted. An event that covers no day counts as covered.
    return std::includes(days.begin(), days.end(), covered.begin(), covered.end());
}

std::string HolidayBook::NewUid()
{
    // The counter tells apart two events added within one tick of the clock.
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    return "velmora-" + std::to_string(stamp) + "-" + std::to_string(++m_added) + "@velmora";
}

StoreResult<> HolidayBook::Add(HolidayEvent event)
{
    event.name = CalendarText(event.name);
    if (event.uid.empty())
        event.uid = NewUid();
    return Change([&event](HolidayList& list) {
        const bool there = std::any_of(list.events.begin(), list.events.end(),
            [&event](const HolidayEvent& known) { return known.uid == event.uid; });
        // An event whose UID is already in the file is left as it stands, and the call still
        // succeeds without writing.
        if (!there)
            list.events.push_back(event);
        return !there;
    });
}

StoreResult<> HolidayBook::Remove(std::size_t index)
{
    if (index >= m_list.events.size())
        return {};
    // The index is good only for the list in memory; Change may read a list altered by another
    // program, so the event is found again by its UID. If it is already gone, there is nothing to
    // save.
    const std::string uid = m_list.events[index].uid;
    return Change([&uid](HolidayList& list) {
        const auto found = std::find_if(list.events.begin(), list.events.end(),
            [&uid](const HolidayEvent& event) { return event.uid == uid; });
        if (found == list.events.end())
            return false;
        list.events.erase(found);
        return true;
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
    const auto saved = Change([&](HolidayList& list) {
        std::set<std::string> uids;
        std::set<std::string> days;
        for (const HolidayEvent& event : list.events) {
            uids.insert(event.uid);
            days.insert(DayKey(event));
        }
        for (const HolidayEvent& event : read.list.events) {
            // An empty UID matches nothing, so such events are compared by day, name and rule
            // alone. Keys of events just added are recorded too, which drops repeats within the
            // imported text itself.
            const bool known
                = (!event.uid.empty() && uids.count(event.uid)) || days.count(DayKey(event));
            if (known)
                continue;
            list.events.push_back(event);
            uids.insert(event.uid);
            days.insert(DayKey(event));
            ++eventsAdded;
            yearlyAdded += RepeatsYearly(event) ? 1 : 0;
        }
        return eventsAdded > 0;
    });
    if (!saved)
        return saved.Error();
    return Imported { eventsAdded, yearlyAdded, read.skipped };
}
