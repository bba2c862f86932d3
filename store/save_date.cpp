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

std::optional<std::string> ProblemWithDate(const COleDateTime& date)
{
    if (date.m_status != COleDateTime::valid)
        return "is marked as not valid";
    if (!std::isfinite(date.m_dt))
        return "is not a number";
    const COleDateTime checked(date.m_dt);
    if (checked.GetStatus() != COleDateTime::valid || checked.GetYear() < 1752)
        return "is not within 1752 and 9999";
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProblemWith(const CSaveDate& record)
{
    if (const auto problem = ProblemWithDate(record.m_dtDate1))
        return "the 1st date " + *problem;
    if (const auto problem = ProblemWithDate(record.m_dtDate2))
        return "the 2nd date " + *problem;
    return std::nullopt;
}
