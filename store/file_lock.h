#pragma once

#include <string>

// An advisory lock (flock) held while the object lives, so that the programs that change a file
// take turns: each reads the file as the last left it and writes its change onto that. The lock
// is on a file beside the guarded one, its name followed by kSuffix, made when first needed and
// left there (removing it would let two programs hold locks on two files of that name). Where
// none can be made, as in a read-only folder, the guarded file itself is locked, if it is there;
// where the system gives no lock, the change goes ahead without one.
class FileLock
{
public:
    // Waits until the lock is free. guarded: the path in the system's bytes.
    explicit FileLock(const std::string& guarded);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static constexpr const char* kSuffix = ".lock";

private:
    int m_fd = -1;
};
