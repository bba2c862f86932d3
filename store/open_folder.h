#pragma once

#include <string>

// A folder held open and named by a path that does not depend on the bytes of its own name, for
// libraries that take paths as Unicode text (Qt's), which a name in other bytes than UTF-8 cannot
// be given as. The path leads to the folder while the object lives.
class OpenFolder
{
public:
    // folder: the path in the system's bytes.
    explicit OpenFolder(const std::string& folder);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // Whether the folder could be opened.
    explicit operator bool() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    // A path to the folder itself, and to a name in it.
    std::string Path() const;
    std::string PathOf(const std::string& name) const { return Path() + '/' + name; }

private:
    int m_fd;
};
