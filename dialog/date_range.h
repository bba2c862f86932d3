#pragma once

#include "calendar.h"
#include "ole_date_time.h"

// The first and last days the window's pickers and calendars offer.
inline COleDateTime FirstDate()
{
    return COleDateTime(calendar::kFirstYear, 1, 1, 0, 0, 0);
}

inline COleDateTime LastDate()
{
    return COleDateTime(calendar::kLastYear, 12, 31, 0, 0, 0);
}
