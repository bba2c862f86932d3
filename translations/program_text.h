#pragma once

#include "message.h"

#include <QString>

#include <string>

// Every text of the program's own reaches its user through Qt's translation, in one context, so
// that a translation file can replace any of them. Texts kept in tables are marked with
// QT_TRANSLATE_NOOP("Velmora", ...) where they are written, and texts of the layers without Qt
// with TRANSLATABLE("Velmora", ...), so that lupdate finds them; a text that no loaded
// translation knows is shown as it is.
inline constexpr const char* kTextContext = "Velmora";

QString ProgramText(const char* text);
QString ProgramText(const std::string& text);
// The message's text translated, its values put in.
QString ProgramText(const Message& message);

// Loads the program's translation and Qt's own for the user's language, chosen from the
// environment as the command line chooses (see ChooseLanguage): English, the texts as written,
// when none is near. Needs the application object. Dates keep the user's locale.
void InstallTranslations();
// The language of the program's translation that InstallTranslations loads (pt_BR), empty for
// English.
QString ProgramLanguage();
