/*
 * Turns fields into bytes and back through one pair of helpers. Storing appends; loading moves a
 * position forward, so fields must be read in the order and sizes they were written.
 */
#include "archive.h"

#include <bit>

CArchive::CArchive(Mode mode, std::vector<std::uint8_t> bytes)
    : m_mode(mode), m_bytes(std::move(bytes))
{ }

void CArchive::Write(std::uint64_t value, std::size_t size)
{
    for (std::size_t byte = 0; byte < size; ++byte)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

std::uint64_t CArchive::Read(std::size_t size)
{
    // The position never passes the end, so the subtraction cannot wrap. With 3 bytes left, a
    // 4-byte read uses none and skips them, so later fields read as zero too.
    if (m_bytes.size() - m_position < size) {
        m_short = true;
        m_position = m_bytes.size();
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < size; ++byte)
        value |= static_cast<std::uint64_t>(m_bytes[m_position++]) << (8 * byte);
    return value;
}

CArchive& CArchive::operator<<(const COleDateTime& date)
{
    Write(static_cast<std::uint32_t>(date.m_status), 4);
    Write(std::bit_cast<std::uint64_t>(date.m_dt), 8);
    return *this;
}

CArchive& CArchive::operator>>(COleDateTime& date)
{
    // By way of 32 unsigned bits, so that FF FF FF FF comes back as -1.
    const auto status = static_cast<std::int32_t>(static_cast<std::uint32_t>(Read(4)));
    const double number = std::bit_cast<double>(Read(8));
    // The fields as they stand, status included: whether they make a date is the reader's
    // question.
    date.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    date.m_dt = number;
    return *this;
}
