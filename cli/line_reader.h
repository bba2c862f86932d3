#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

// The lines of a file, without their line feeds, read in blocks as they come: a pipe's or a
// terminal's as soon as they are there. Each byte is looked at once, in a buffer that never
// grows: no more of a line is kept than kLongestLine, and a longer one is passed over to its end
// and given as too long. A byte-order mark at the start is passed over.
class LineReader
{
public:
    static constexpr std::size_t kLongestLine = 4096;
    static constexpr std::size_t kBufferSize = std::size_t { 1 } << 16; // well above the longest

    struct Line
    {
        std::string_view text; // valid until the next call; empty when too long
        bool tooLong = false;
    };

    explicit LineReader(int file) : m_file(file) { }

    // The next line, the last maybe without its line feed; nothing at the end of the input, or
    // when it could not be read (Error tells why).
    std::optional<Line> Next();
    // The errno of a read that failed; 0 when none did.
    int Error() const { return m_error; }

private:
    // Reads what comes after the bytes kept; false at the end of the input or on an error.
    bool Read();
    // Whether a byte-order mark may still begin the input, and it is passed over if it does.
    bool AwaitingMark();
    Line Take(std::size_t end);

    int m_file;
    std::unique_ptr<char[]> m_buffer = std::make_unique<char[]>(kBufferSize);
    std::size_t m_begin = 0;    // the line's start
    std::size_t m_scanned = 0;  // looked at for a line feed up to here
    std::size_t m_end = 0;      // the end of what was read
    bool m_passingOver = false; // within a line found too long, its start dropped
    bool m_atStart = true;
    bool m_ended = false;
    int m_error = 0;
};
