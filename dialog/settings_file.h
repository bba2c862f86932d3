#pragma once

#include <QString>

#include <map>

// velmora.conf, the choices kept between starts: values by key in its [General] section. Other
// windows may write it too: a write puts only the keys given onto the file as it is then, under
// the lock QSettings takes, and replaces the file whole.
namespace settings_file {

using Values = std::map<QString, QString>;

// The values the file holds. Nothing from a file that cannot be read, or is no regular file (a
// FIFO, a folder, a device): read without waiting, as nothing blocks a start.
Values Read();
// Whether the values were written; a file that is no regular file is left alone.
bool Write(const Values& changed);
// Removes what writes ended midway left beside the file: QSaveFile's temporaries, made under a
// lock that nobody holds any more, and the program's own.
void RemoveLeftovers();

} // namespace settings_file
