#include "orvendal_app.h"
#include "paths.h"
#include "program_text.h"
#include "readable_style.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <filesystem>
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
    if (!chosen)
        OfferNoDisplayLast();
    QApplication application(argc, argv);
    UseReadableStyle();
    InstallTranslations();
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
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
