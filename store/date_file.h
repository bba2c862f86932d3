#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file of the saved dates, by its bare name in the current directory.
inline constexpr const char* kDateFileName = "date.dat";

// Up to count bytes from the start of the file; nothing when it cannot be opened for reading.
std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, std::size_t count);

// Replaces the file with these bytes in one step: they go to a new file beside it, which is
// then renamed over it, so that a failure leaves the old file whole. A file or folder without
// any write permission is not written, for anyone. Returns what went wrong, or nothing.
std::optional<std::string> ReplaceFile(
    const std::string& path, const std::vector<std::uint8_t>& bytes);
