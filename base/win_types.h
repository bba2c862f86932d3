#pragma once

#include <cstdint>

// The plain types the program's state is declared with.
using BOOL = int; // a flag that may also hold other values: callers test for exactly 1
using WORD = std::uint16_t;
using DATE = double; // days since 30 December 1899 00:00, the fraction being the time of day

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
