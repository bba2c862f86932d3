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

std::optional<Message> ProblemWith(const CSaveDate& record)
{
    const auto problem = [](const COleDateTime& date) -> int {
        if (date.m_status != COleDateTime::valid)
            return 0;
        if (!std::isfinite(date.m_dt))
            return 1;
        const COleDateTime checked(date.m_dt);
        if (checked.GetStatus() != COleDateTime::valid || checked.GetYear() < 1752)
            return 2;
        return -1;
    };
    static constexpr const char* kFirst[] = {
        TRANSLATABLE("Velmora", "the 1st date is marked as not valid"),
        TRANSLATABLE("Velmora", "the 1st date is not a number"),
        TRANSLATABLE("Velmora", "the 1st date is not within 1752 and 9999"),
    };
    static constexpr const char* kSecond[] = {
        TRANSLATABLE("Velmora", "the 2nd date is marked as not valid"),
        TRANSLATABLE("Velmora", "the 2nd date is not a number"),
        TRANSLATABLE("Velmora", "the 2nd date is not within 1752 and 9999"),
    };
    if (const int first = problem(record.m_dtDate1); first >= 0)
        return Message { kFirst[first] };
    if (const int second = problem(record.m_dtDate2); second >= 0)
        return Message { kSecond[second] };
    return std::nullopt;
}
