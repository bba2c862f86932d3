#pragma once

#include "open_folder.h"

#include <QFileSystemWatcher>

#include <filesystem>
#include <functional>

// Tells when the holiday file may have been changed by another window: watches its folder, where
// a change replaces the file, and the file, which a change in a read-only folder writes where it
// is. Every notice of either is passed on; what changed is for the receiver to find out.
class HolidayWatch : public QObject
{
public:
    HolidayWatch(const std::filesystem::path& file, std::function<void()> changed);

private:
    // The file anew: one that is replaced is a file no longer watched.
    void WatchFile();

    const OpenFolder m_folder; // watched by this path, whatever the bytes of its name
    const QString m_file;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
};
