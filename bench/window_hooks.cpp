#include "window_hooks.h"

[[gnu::noinline]] BOOL HookedEngine::ValidateInterval()
{
    seen += m_nInterval;
    return TRUE;
}

[[gnu::noinline]] void HookedEngine::WriteControls()
{
    seen += m_nDays + m_nWeeks + m_nWeekDays + m_nMonths + m_nMonthDays + m_nYears + m_nYearMonths
        + m_nYearDays + m_nDayOfYear1 + m_nDayOfYear2 + static_cast<long long>(m_dtPick1)
        + static_cast<long long>(m_dtPick2) + static_cast<long long>(m_strCalculating.size());
}

[[gnu::noinline]] void HookedEngine::ShowControls(std::span<const int> ids, bool show)
{
    seen += static_cast<long long>(ids.size()) + (show ? 1 : 0);
}

[[gnu::noinline]] void HookedEngine::StepProgress()
{
    ++seen;
}

[[gnu::noinline]] void HookedEngine::FocusControl(int id)
{
    seen += id;
}

[[gnu::noinline]] void HookedEngine::ShowMessage(const std::string& text)
{
    seen += static_cast<long long>(text.size());
}
