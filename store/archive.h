#pragma once

#include "message.h"
#include "ole_date_time.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// Reading past the end of what an archive holds.
class CArchiveException : public std::runtime_error
{
public:
    CArchiveException()
        : std::runtime_error(
            TRANSLATABLE("Velmora", "An attempt was made to access an unnamed file past its end."))
    { }
};

// The bytes of a record, written or read field by field, little-endian.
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

    // A date value is its status as a 32-bit integer, then its DATE as an 8-byte double.
    CArchive& operator<<(const COleDateTime& date);
    CArchive& operator>>(COleDateTime& date);

private:
    void Write(std::uint64_t value, std::size_t size);
    std::uint64_t Read(std::size_t size);

    Mode m_mode;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};
