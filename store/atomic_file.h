#pragma once

#include "store_result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Up to count bytes from the start of the file, following links; Unreadable when it cannot be
// opened or read, or is no regular file (a FIFO, a folder, a device, a socket). Never blocks.
StoreResult<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, std::size_t count);
// The same as text.
StoreResult<std::string> ReadFileText(const std::string& path, std::size_t count);

// Makes the bytes the file's whole contents. A link is followed and the file it leads to is
// written; the link stays. The bytes go to a new file beside it, renamed over it, so that a
// failure leaves the old file whole. A writable file in a folder the user may not write to is
// written in place, and only while its old and new contents each fit in a page of memory (one
// write finishes them whole): either way the file holds the old contents or the new. A replaced
// file keeps its permissions, a new one gets what the umask allows. Whether the file and folder may
// be written is the system's answer for the running user.
StoreResult<> ReplaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// The same with the contents in pieces that follow each other, written as they are: a long text
// kept piece by piece is not copied whole first.
StoreResult<> ReplaceFile(const std::string& path, std::span<const std::string_view> pieces);

// Removes what saves of the file that were ended midway left beside it, as each save does first.
void RemoveStaleTemporaries(const std::string& path);
