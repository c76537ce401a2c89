// Runs every test inside one Qt application, drawn off screen.

#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KestrunePlugin)

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    fonts::install();
    return RUN_ALL_TESTS();
}
