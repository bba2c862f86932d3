#include "save_date.h"

#include <cmath>

void CSaveDate::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dtDate1 << m_dtDate2;
    else
        ar >> m_dtDate1 >> m_dtDate2;
}

COleDateTime TodayMarker()
{
    COleDateTime marker;
    marker.SetDate(1752, 9, 14);
    return marker;
}

bool IsTodayMarker(const COleDateTime& date)
{
    return date.GetYear() == 1752 && date.GetMonth() == 9 && date.GetDay() == 14;
}

namespace {

enum class DateProblem : std::size_t {
    NotValid,
    NotANumber,
    OutOfRange
};

std::optional<DateProblem> ProblemWithDate(const COleDateTime& date)
{
    if (date.m_status != COleDateTime::valid)
        return DateProblem::NotValid;
    if (!std::isfinite(date.m_dt))
        return DateProblem::NotANumber;
    const COleDateTime checked(date.m_dt);
    if (checked.GetStatus() != COleDateTime::valid || !calendar::InRange(checked.GetYear()))
        return DateProblem::OutOfRange;
    return std::nullopt;
}

// Whole sentences for each date, so that each language words them its own way.
constexpr const char* kProblemTexts[2][3] = {
    { TRANSLATABLE("Velmora", "the 1st date is marked as not valid"),
        TRANSLATABLE("Velmora", "the 1st date is not a number"),
        TRANSLATABLE("Velmora", "the 1st date is not within 1752 and 9999") },
    { TRANSLATABLE("Velmora", "the 2nd date is marked as not valid"),
        TRANSLATABLE("Velmora", "the 2nd date is not a number"),
        TRANSLATABLE("Velmora", "the 2nd date is not within 1752 and 9999") },
};

} // namespace

std::optional<Message> ProblemWith(const CSaveDate& record)
{
    const COleDateTime* dates[] = { &record.m_dtDate1, &record.m_dtDate2 };
    for (std::size_t which = 0; which < 2; ++which) {
        if (const auto problem = ProblemWithDate(*dates[which]))
            return Message { kProblemTexts[which][static_cast<std::size_t>(*problem)] };
    }
    return std::nullopt;
}
