#pragma once

#include "archive.h"
#include "ole_date_time.h"
#include "store_result.h"

#include <cstdint>
#include <vector>

// The record of the two saved dates in date.dat: each date's status, then its DATE.
class CSaveDate
{
public:
    virtual ~CSaveDate() = default;

    void Serialize(CArchive& ar);

    COleDateTime m_dtDate1;
    COleDateTime m_dtDate2;
};

// The record's size in bytes: each date's 32-bit status and 64-bit DATE.
inline constexpr std::size_t kRecordSize = 2 * (sizeof(std::int32_t) + sizeof(DATE));
static_assert(kRecordSize == 24);

// The date that stands for "today" in the file: 14 September 1752 00:00.
COleDateTime TodayMarker();
// A date read from the file is the marker whatever its time of day.
bool IsTodayMarker(const COleDateTime& date);

// The record at the start of the bytes, if it is two dates of 1752 to 9999: RecordShort when the
// bytes end before its last field, else what is wrong with its first date that is none.
StoreResult<CSaveDate> RecordFrom(std::vector<std::uint8_t> bytes);
