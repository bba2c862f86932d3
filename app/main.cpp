#include "orvendal_app.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool HasDisplay()
{
    return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY")
        || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fputs("velmora: no display to show the window on; run it in a desktop session, or "
                   "without a window as QT_QPA_PLATFORM=offscreen velmora\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    COrvendalApp app;
    app.InitInstance();
    return 0;
}
