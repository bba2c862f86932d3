#include "line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::optional<LineReader::Line> LineReader::Next()
{
    for (;;) {
        if (AwaitingMark()) {
            if (!Read() && m_error)
                return std::nullopt;
            continue;
        }
        const char* data = m_buffer.get();
        if (const void* lineFeed = std::memchr(data + m_scanned, '\n', m_end - m_scanned)) {
            const auto end = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - data);
            Line line = Take(end);
            m_begin = m_scanned = end + 1;
            return line;
        }
        m_scanned = m_end;
        if (m_end - m_begin > kLongestLine) {
            m_passingOver = true; // its start is no longer needed
            m_begin = m_scanned = m_end = 0;
        }
        if (m_ended) {
            if (m_begin == m_end && !m_passingOver)
                return std::nullopt;
            Line line = Take(m_end);
            m_begin = m_scanned = m_end;
            return line;
        }
        if (!Read() && m_error)
            return std::nullopt; // what was read of the line is not a line
    }
}

LineReader::Line LineReader::Take(std::size_t end)
{
    const bool tooLong = m_passingOver || end - m_begin > kLongestLine;
    m_passingOver = false;
    if (tooLong)
        return { {}, true };
    return { std::string_view(m_buffer.get() + m_begin, end - m_begin), false };
}

bool LineReader::AwaitingMark()
{
    if (!m_atStart)
        return false;
    const std::string_view read(m_buffer.get(), m_end);
    if (!m_ended && read.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(read))
        return true;
    if (read.starts_with(kByteOrderMark))
        m_begin = m_scanned = kByteOrderMark.size();
    m_atStart = false;
    return false;
}

bool LineReader::Read()
{
    if (m_end == kBufferSize) {
        // The line started to the front: it is no longer than kLongestLine, so that most of
        // the buffer is free for what comes.
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        m_scanned -= m_begin;
        m_end -= m_begin;
        m_begin = 0;
    }
    for (;;) {
        const ssize_t read = ::read(m_file, m_buffer.get() + m_end, kBufferSize - m_end);
        if (read > 0) {
            m_end += static_cast<std::size_t>(read);
            return true;
        }
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Input left non-blocking by whoever handed it over: wait until it comes.
            pollfd wanted { m_file, POLLIN, 0 };
            ::poll(&wanted, 1, -1);
            continue;
        }
        m_error = read < 0 ? errno : 0;
        m_ended = true;
        return false;
    }
}
