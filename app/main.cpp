#include "command_texts.h"
#include "orvendal_app.h"
#include "paths.h"
#include "program_text.h"
#include "readable_style.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr char kOffscreen[] = "offscreen";

// Whether the user chose where the window goes: "-platform" as every Qt program takes it, or
// the environment.
bool PlatformChosen(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

QtMessageHandler previousHandler = nullptr;

// While Qt tries the platforms in turn, its notes on those it could not start are no news.
void QuietWhilePlatformsAreTried(
    QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    previousHandler(type, context, text);
}

// The platform the user chose: the value of "-platform", else of QT_QPA_PLATFORM.
std::string ChosenPlatform(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
}

const char* programName = "velmora";
std::string chosenPlatform;

// Qt ends a program with an abort, and a page of advice, when the platform chosen cannot be
// started: the program says so in a line, with the platforms Qt names, and ends.
void OneLineWhenThePlatformFails(
    QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        if (!context.category || std::strncmp(context.category, "qt.qpa", 6) != 0)
            previousHandler(type, context, text);
        return;
    }
    const QString marker = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = text.indexOf(marker);
    QString platforms = at < 0 ? QString() : text.mid(at + marker.size()).section(u'\n', 0, 0);
    if (platforms.endsWith(u'.'))
        platforms.chop(1);
    //: %1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)
    const Message failed { QT_TRANSLATE_NOOP("Velmora",
                               "%1: the window cannot be shown on the platform %2; those at hand: "
                               "%3"),
        { programName, chosenPlatform, platforms.toStdString() } };
    std::fprintf(stderr, "%s\n", CommandTexts::ForEnvironment().Text(failed).c_str());
    std::_Exit(1);
}

// Qt ends a program with an abort when it cannot reach its display. Offered the desktop's
// platforms with "offscreen" last, it goes on without one instead, and the program says so.
void OfferNoDisplayLast()
{
    qputenv("QT_QPA_PLATFORM",
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "wayland;xcb;offscreen" : "xcb;offscreen");
    previousHandler = qInstallMessageHandler(QuietWhilePlatformsAreTried);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool chosen = PlatformChosen(argc, argv);
    if (!chosen) {
        OfferNoDisplayLast();
    } else {
        programName = argv[0];
        chosenPlatform = ChosenPlatform(argc, argv);
        previousHandler = qInstallMessageHandler(OneLineWhenThePlatformFails);
    }
    QApplication application(argc, argv);
    UseReadableStyle();
    InstallTranslations();
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    if (chosen)
        qInstallMessageHandler(previousHandler);
    if (!chosen) {
        qunsetenv("QT_QPA_PLATFORM"); // programs started from here choose for themselves
        qInstallMessageHandler(previousHandler);
        if (QGuiApplication::platformName() == QLatin1String(kOffscreen)) {
            const QString text = ProgramText(QT_TRANSLATE_NOOP("Velmora",
                "%1: no display to show the window on; run it in a desktop session, or without a "
                "window as %1 -platform offscreen; the calculations run without one as commands: "
                "velmora --help"));
            std::fprintf(stderr, "%s\n", qPrintable(text.arg(QFile::decodeName(argv[0]))));
            return 1;
        }
    }
    // Made at the start, so that the first save finds it; a folder that cannot be made is
    // reported by the save that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(paths::DataFolder(), ignored);
    COrvendalApp app;
    app.InitInstance();
    return 0;
}
