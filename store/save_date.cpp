/*
 * Reads and writes the record of two saved dates, and checks a record loaded from raw bytes before
 * a caller gets it. RecordFrom loads through Serialize, whose order of fields is the layout of the
 * file, then puts each date through ProblemWithDate and turns the first problem found into a
 * StoreError.
 */
#include "save_date.h"

#include <cmath>
#include <optional>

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

using Kind = StoreError::Kind;

// The values index the columns of kProblems, so both must keep the same order.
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
    // The stored status is a field apart from the number, so the number is checked again through a
    // date built from it.
    const COleDateTime checked(date.m_dt);
    if (checked.GetStatus() != COleDateTime::valid || !calendar::InRange(checked.GetYear()))
        return DateProblem::OutOfRange;
    return std::nullopt;
}

// Each date's problems apart, so that each language words them as whole sentences.
constexpr Kind kProblems[2][3] = {
    { Kind::FirstDateNotValid, Kind::FirstDateNotANumber, Kind::FirstDateOutOfRange },
    { Kind::SecondDateNotValid, Kind::SecondDateNotANumber, Kind::SecondDateOutOfRange },
};

} // namespace

StoreResult<CSaveDate> RecordFrom(std::vector<std::uint8_t> bytes)
{
    CArchive load(CArchive::load, std::move(bytes));
    CSaveDate record;
    record.Serialize(load);
    if (load.IsShort())
        return StoreError { Kind::RecordShort };
    const COleDateTime* dates[] = { &record.m_dtDate1, &record.m_dtDate2 };
    for (std::size_t which = 0; which < 2; ++which) {
        if (const auto problem = ProblemWithDate(*dates[which]))
            return StoreError { kProblems[which][static_cast<std::size_t>(*problem)] };
    }
    return record;
}
