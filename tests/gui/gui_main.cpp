// The window tests run on the real widgets, without a display unless one is asked for.
#include "readable_style.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its choices beside the dates: in each test's own folder.
    qputenv("VELMORA_HOME", ".");
    QApplication application(argc, argv);
    UseReadableStyle();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
