#include "holiday_book.h"

#include "atomic_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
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

StoreResult<std::vector<SkippedEvent>> HolidayBook::Load()
{
    if (::access(m_file.c_str(), F_OK) != 0)
        return std::vector<SkippedEvent>(); // no list yet
    const auto text = ReadHolidayText(m_file);
    if (!text) {
        m_fileUnread = true;
        return text.Error();
    }
    auto parsed = ParseHolidays(*text);
    if (!parsed) {
        m_fileUnread = true;
        return parsed.Error();
    }
    m_fileUnread = !parsed->skipped.empty();
    m_list = std::move(parsed->list);
    m_days = HolidayDays(DaysOf(m_list.events));
    return std::move(parsed->skipped);
}

bool HolidayBook::IsHoliday(const calendar::CivilDate& date) const
{
    const auto days = m_days.Days();
    return std::binary_search(
        days.begin(), days.end(), calendar::SerialFromCivil(date.year, date.month, date.day));
}

StoreResult<> HolidayBook::Save(HolidayList next)
{
    SortHolidays(next.events);
    if (m_fileUnread) {
        const std::string old = m_file + kOldFileSuffix;
        if (std::rename(m_file.c_str(), old.c_str()) != 0)
            return StoreError { StoreError::Kind::OldFileNotKept,
                { std::filesystem::path(old).filename().string() } };
        m_fileUnread = false;
    }
    const std::string text = FormatHolidays(next);
    const auto written = ReplaceFile(m_file, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!written)
        return written;
    m_list = std::move(next);
    m_days = HolidayDays(DaysOf(m_list.events));
    return {};
}

StoreResult<> HolidayBook::SetLeaveOut(bool leaveOut)
{
    HolidayList next = m_list;
    next.leaveOut = leaveOut;
    return Save(std::move(next));
}

bool HolidayBook::Covers(const HolidayEvent& event) const
{
    const auto days = m_days.Days();
    const std::vector<calendar::SerialDay> covered = DaysOf({ event });
    return std::includes(days.begin(), days.end(), covered.begin(), covered.end());
}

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
    HolidayList next = m_list;
    next.events.push_back(std::move(event));
    return Save(std::move(next));
}

StoreResult<> HolidayBook::Remove(std::size_t index)
{
    if (index >= m_list.events.size())
        return {};
    HolidayList next = m_list;
    next.events.erase(next.events.begin() + static_cast<std::ptrdiff_t>(index));
    return Save(std::move(next));
}

StoreResult<HolidayBook::Imported> HolidayBook::Import(const std::string& text)
{
    const auto parsed = ParseHolidays(text);
    if (!parsed)
        return parsed.Error();
    const ReadHolidays& read = *parsed;
    HolidayList next = m_list;
    std::set<std::string> uids;
    std::set<std::string> days;
    for (const HolidayEvent& event : next.events) {
        uids.insert(event.uid);
        days.insert(DayKey(event));
    }
    std::size_t eventsAdded = 0;
    std::size_t yearlyAdded = 0;
    for (const HolidayEvent& event : read.list.events) {
        const bool known
            = (!event.uid.empty() && uids.count(event.uid)) || days.count(DayKey(event));
        if (known)
            continue;
        next.events.push_back(event);
        uids.insert(event.uid);
        days.insert(DayKey(event));
        ++eventsAdded;
        yearlyAdded += RepeatsYearly(event) ? 1 : 0;
    }
    if (eventsAdded > 0) {
        if (const auto saved = Save(std::move(next)); !saved)
            return saved.Error();
    }
    return Imported { eventsAdded, yearlyAdded, read.skipped };
}
