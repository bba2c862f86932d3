#pragma once

#include "store_result.h"

#include <optional>
#include <ostream>

// What an operation of the store failed with; nothing when it succeeded.
template<class T> std::optional<StoreError> FailureOf(const StoreResult<T>& result)
{
    if (result)
        return std::nullopt;
    return result.Error();
}

// How a failing check shows a failure: its kind by number, then its facts.
inline void PrintTo(const StoreError& error, std::ostream* out)
{
    *out << "failure " << static_cast<int>(error.kind);
    for (const std::string& fact : error.facts)
        *out << " \"" << fact << '"';
}
