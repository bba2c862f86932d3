/*
 * Passes text to a stdio stream without locking and remembers the first failure, after which Write
 * and Flush only return false.
 */
#include "output.h"

#include <cerrno>
#include <stdio_ext.h>

Output::Output(std::FILE* file) : m_file(file)
{
    ::__fsetlocking(file, FSETLOCKING_BYCALLER);
}

bool Output::Write(std::string_view text)
{
    if (m_error)
        return false;
    // Cleared so that Failed cannot report an errno left by an earlier call.
    errno = 0;
    if (::fwrite_unlocked(text.data(), 1, text.size(), m_file) != text.size()
        || ::ferror_unlocked(m_file))
        Failed();
    return !m_error;
}

bool Output::Flush()
{
    if (m_error)
        return false;
    errno = 0;
    if (::fflush_unlocked(m_file) != 0 || ::ferror_unlocked(m_file))
        Failed();
    return !m_error;
}

void Output::Failed()
{
    // A failure that set no errno must still be nonzero to count.
    m_error = errno ? errno : EIO;
}
