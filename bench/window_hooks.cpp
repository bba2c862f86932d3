/*
 * Each hook adds what it reads, or a small constant for its flag or call, to the running total
 * seen. The total only has to depend on every value read; its amount means nothing.
 * ShowProgressBar adds 1 or 2, ShowDayResult 3 or 4, ShowOtherResults 5 or 6.
 */
#include "window_hooks.h"

[[gnu::noinline]] BOOL HookedEngine::ValidateInterval()
{
    // The interval is never refused.
    seen += m_nInterval;
    return TRUE;
}

[[gnu::noinline]] void HookedEngine::WriteControls()
{
    seen += m_nDays + m_nWeeks + m_nWeekDays + m_nMonths + m_nMonthDays + m_nYears + m_nYearMonths
        + m_nYearDays + m_nDayOfYear1 + m_nDayOfYear2 + static_cast<long long>(m_dtPick1)
        + static_cast<long long>(m_dtPick2) + static_cast<long long>(m_strCalculating.size());
}

[[gnu::noinline]] void HookedEngine::ShowProgressBar(bool show)
{
    seen += show ? 1 : 2;
}

[[gnu::noinline]] void HookedEngine::ShowDayResult(bool show)
{
    seen += show ? 3 : 4;
}

[[gnu::noinline]] void HookedEngine::ShowOtherResults(bool show)
{
    seen += show ? 5 : 6;
}

[[gnu::noinline]] void HookedEngine::StepProgress()
{
    ++seen;
}

[[gnu::noinline]] void HookedEngine::FocusButton(Button button)
{
    seen += static_cast<int>(button);
}

[[gnu::noinline]] void HookedEngine::ShowMessage(const Message& message)
{
    seen += static_cast<long long>(message.values.size());
}
