#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// An argument or a line of input as a message quotes it: on one line, a control character or a
// byte that is no UTF-8 written as an escape (\n, \t, \x01, \xff), and no more than
// kQuotedCharacters characters, "…" standing for the rest.
inline constexpr std::size_t kQuotedCharacters = 40;

std::string Quoted(std::string_view text);

// The text whole, its control characters alone written as escapes: a file's name as given, on
// one line.
std::string OnOneLine(std::string_view text);
