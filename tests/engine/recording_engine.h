#pragma once

#include "date_engine.h"

#include <initializer_list>
#include <string>
#include <vector>

// An engine without a window that records what it asks of the window, in order.
class RecordingEngine : public CDateEngine
{
public:
    BOOL ValidateInterval() override
    {
        ++validations;
        events.push_back("validate");
        return TRUE;
    }
    void WriteControls() override { events.push_back("write"); }
    void ShowProgressBar(bool show) override
    {
        events.push_back(show ? "show progress" : "hide progress");
    }
    void ShowDayResult(bool show) override { events.push_back(show ? "show days" : "hide days"); }
    void ShowOtherResults(bool show) override
    {
        events.push_back(show ? "show other results" : "hide other results");
    }
    void StepProgress() override
    {
        events.push_back("step");
        walkingDateAtStep.push_back(m_dtWork1 > m_dtWork2 ? m_dblDate1 : m_dblDate2);
    }
    void FocusButton(Button button) override
    {
        const char* names[] = { "Ago", "Later", "Today" };
        events.push_back(std::string("focus ") + names[static_cast<int>(button)]);
    }
    void ShowMessage(const Message& message) override
    {
        events.push_back("message");
        messages.push_back(message.English());
    }

    // Both the picker and the calendar value of each date, as the window keeps them.
    void SetDates(const COleDateTime& first, const COleDateTime& second)
    {
        m_dtPick1 = m_dtCal1 = first;
        m_dtPick2 = m_dtCal2 = second;
    }

    // Ticks the skip boxes of these days of the week (1 = Sunday ... 7 = Saturday) and clears
    // the others.
    void SkipWeekdays(std::initializer_list<int> daysOfWeek)
    {
        for (BOOL& box : m_bSkipDay)
            box = FALSE;
        for (const int dow : daysOfWeek)
            m_bSkipDay[BoxOfDayOfWeek(dow)] = TRUE;
    }

    int Count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == event ? 1 : 0;
        return n;
    }

    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<double> walkingDateAtStep;
    int validations = 0;
};

constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kTuesday = 3;
constexpr int kWednesday = 4;
constexpr int kThursday = 5;
constexpr int kFriday = 6;
constexpr int kSaturday = 7;

inline COleDateTime Date(int year, int month, int day, int hour = 0, int minute = 0)
{
    return COleDateTime(year, month, day, hour, minute, 0);
}
