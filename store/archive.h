#pragma once

#include "ole_date_time.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of a record, written or read field by field, little-endian. A read past the end of
// the bytes reads zeros and marks the archive short.
class CArchive
{
public:
    enum Mode {
        store,
        load,
    };

    // A storing archive starts empty; a loading one reads the given bytes.
    explicit CArchive(Mode mode, std::vector<std::uint8_t> bytes = {});

    bool IsStoring() const { return m_mode == store; }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    // Whether a read went past the end.
    bool IsShort() const { return m_short; }

    // A date value is its status as a 32-bit integer, then its DATE as an 8-byte double.
    CArchive& operator<<(const COleDateTime& date);
    CArchive& operator>>(COleDateTime& date);

private:
    void Write(std::uint64_t value, std::size_t size);
    std::uint64_t Read(std::size_t size);

    Mode m_mode;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_short = false;
};
