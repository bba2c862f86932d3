#include "program_text.h"

#include "language_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QString ProgramText(const char* text)
{
    return text && *text ? QCoreApplication::translate(kTextContext, text) : QString();
}

QString ProgramText(const std::string& text)
{
    return ProgramText(text.c_str());
}

QString ProgramText(const Message& message)
{
    return QString::fromStdString(FillIn(ProgramText(message.text).toStdString(), message.values));
}

namespace {

// The languages of the translation files in a folder, named prefix_<language>.qm.
std::vector<std::string> LanguagesIn(const QString& folder, const QString& prefix)
{
    std::vector<std::string> languages;
    for (const QString& file : QDir(folder).entryList({ prefix + QStringLiteral("_*.qm") }))
        languages.push_back(file.mid(prefix.size() + 1).chopped(3).toStdString());
    return languages;
}

// The language of the translation in the folder for the user's languages, chosen as the
// command line chooses; empty for English.
QString ChosenIn(const QString& folder, const QString& prefix)
{
    const std::vector<std::string> languages = LanguagesIn(folder, prefix);
    const std::vector<std::string_view> offered(languages.begin(), languages.end());
    return QString::fromStdString(ChooseLanguage(PreferredLanguages(), offered));
}

bool LoadFor(QTranslator& translator, const QString& folder, const QString& prefix)
{
    const QString language = ChosenIn(folder, prefix);
    return !language.isEmpty() && translator.load(prefix + u'_' + language, folder);
}

constexpr const char* kProgramTranslations = ":/i18n";

} // namespace

QString ProgramLanguage()
{
    return ChosenIn(QString::fromLatin1(kProgramTranslations), QStringLiteral("velmora"));
}

void InstallTranslations()
{
    // The program's own are built into it; Qt's (its buttons, its context menus, the key names
    // of the menus) come with Qt.
    static QTranslator program;
    if (LoadFor(program, QString::fromLatin1(kProgramTranslations), QStringLiteral("velmora")))
        QCoreApplication::installTranslator(&program);
    static QTranslator qt;
    if (LoadFor(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("qtbase")))
        QCoreApplication::installTranslator(&qt);
}
