// Test main: a headless Qt application with the program's fonts and with
// dialog services that answer instead of waiting for a person. Each test
// program has a runtime folder of its own, so that test programs running side
// by side never see each other's main window as another running copy.
#include "platform/fonts.h"
#include "platform/services.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (runtime.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installTestServices();
    return RUN_ALL_TESTS();
}
