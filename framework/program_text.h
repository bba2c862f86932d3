#pragma once

#include <QString>

#include <string>

// Every text of the program's own reaches the screen through Qt's translation, in one context,
// so that a translation file can replace any of them. Texts kept in tables are marked with
// QT_TRANSLATE_NOOP("Velmora", ...) where they are written, so that lupdate finds them; a text
// that no loaded translation knows is shown as it is.
inline constexpr const char* kTextContext = "Velmora";

QString ProgramText(const char* text);
QString ProgramText(const std::string& text);
