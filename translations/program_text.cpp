#include "program_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

void InstallTranslations()
{
    const QLocale language = QLocale::system();
    // The program's own are built into it; Qt's (its buttons, its context menus, the key names
    // of the menus) come with Qt.
    static QTranslator program;
    if (program.load(
            language, QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&program);
    static QTranslator qt;
    if (qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}
