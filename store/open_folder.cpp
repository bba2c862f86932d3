/*
 * Keeps a folder's descriptor open and names the folder by its number under /proc.
 */
#include "open_folder.h"

#include <fcntl.h>
#include <unistd.h>

// O_PATH needs no read permission on the folder itself.
OpenFolder::OpenFolder(const std::string& folder)
    : m_fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{ }

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string OpenFolder::Path() const
{
    return "/proc/self/fd/" + std::to_string(m_fd);
}
