#pragma once

#include "holiday_file.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What reads back as the same list: an event without a name is written without SUMMARY.
std::string FormatHolidays(const HolidayList& list);

// The holiday list with the text of the file that holds it, kept event by event, so that a
// change to a long list writes the other events' text as it is: the time a change takes grows
// with what it changes, not with the list.
class WrittenHolidays
{
public:
    // list: in the list's order (SortHolidays). An event without the time it was written gets
    // the time of this writing.
    explicit WrittenHolidays(HolidayList list = {});

    const HolidayList& List() const { return m_list; }

    // A change to the list made ready: its events with their text, each at its place in the
    // list's order (after the events of its day and name), written before it is made.
    class Change
    {
    public:
        // Takes the event's place among the events of the list as it is now.
        void Add(HolidayEvent event);
        void Remove(std::size_t index);
        void SetLeaveOut(bool leaveOut);
        bool Empty() const
        {
            return m_added.empty() && !m_removed && m_leaveOut == m_written.LeavesOut();
        }

    private:
        friend class WrittenHolidays;
        explicit Change(const WrittenHolidays& written);
        // Counts the zones of an event added (by 1) or removed (by -1), the calendar's start made
        // anew when the zones it defines change.
        void CountZones(const HolidayEvent& event, int by);

        struct Added
        {
            std::size_t before; // the list's events before it
            HolidayEvent event;
            std::string text;
        };
        const WrittenHolidays& m_written;
        std::vector<Added> m_added;           // by place
        std::optional<std::size_t> m_removed; // the index of the event removed
        bool m_leaveOut;
        std::map<std::string, int> m_zones;
        std::string m_head;
    };
    Change NewChange() const { return Change(*this); }

    // Each event by its text, for the file read again; valid while the list stays as it is.
    KnownEvents Known() const;

    // The file's text, in pieces that stay valid while neither the list nor the change changes.
    std::vector<std::string_view> Text() const;
    std::vector<std::string_view> TextWith(const Change& change) const;
    // Makes the change, made ready on the list as it is now.
    void Make(Change change);

private:
    bool LeavesOut() const { return m_list.leaveOut; }
    // The start of the calendar: its properties and the definitions of the zones it uses.
    static std::string HeadOf(bool leaveOut, const std::map<std::string, int>& zones);
    // Whether the zones counted are others: a zone's first event added or last removed.
    static bool CountZones(const HolidayEvent& event, int by, std::map<std::string, int>& zones);

    // One event added or removed, as the Holidays box does: the others stay as they are, those
    // after it moved.
    void MakeOne(Change& change);
    // More: the list made anew.
    void Merge(Change& change);
    // Where the text of the event of that index starts in m_texts.
    std::size_t StartOf(std::size_t index) const { return index ? m_ends[index - 1] : 0; }

    HolidayList m_list;
    std::string m_texts;                // every event's, in the list's order: the file's middle
    std::vector<std::size_t> m_ends;    // where each event's text ends in m_texts
    std::map<std::string, int> m_zones; // the zones the events' times are kept in, by events
    std::string m_head;
};
