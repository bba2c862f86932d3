#include "orvendal_app.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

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
    if (!chosen) {
        qunsetenv("QT_QPA_PLATFORM"); // programs started from here choose for themselves
        qInstallMessageHandler(previousHandler);
        if (QGuiApplication::platformName() == QLatin1String(kOffscreen)) {
            std::fprintf(stderr,
                "%s: no display to show the window on; run it in a desktop session, or "
                "without a window as %s -platform offscreen\n",
                argv[0], argv[0]);
            return 1;
        }
    }
    COrvendalApp app;
    app.InitInstance();
    return 0;
}
