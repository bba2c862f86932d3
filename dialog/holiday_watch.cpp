#include "holiday_watch.h"

#include <QFile>

HolidayWatch::HolidayWatch(const std::filesystem::path& file, std::function<void()> changed)
    : m_folder(file.parent_path().string()),
      m_file(QFile::decodeName(m_folder.PathOf(file.filename().string()).c_str())),
      m_changed(std::move(changed))
{
    if (!m_folder)
        return;
    m_watcher.addPath(QFile::decodeName(m_folder.Path().c_str()));
    WatchFile();
    const auto notice = [this] {
        WatchFile();
        m_changed();
    };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, notice);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, notice);
}

void HolidayWatch::WatchFile()
{
    // Watched again even when still listed: a file replaced may be listed until its notice is
    // handled, while the path names another file already.
    m_watcher.removePath(m_file);
    if (QFile::exists(m_file))
        m_watcher.addPath(m_file);
}
