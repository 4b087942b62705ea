// Test main: a headless Qt application with the program's fonts and with
// dialog services that answer instead of waiting for a person. Each test
// program has a runtime folder of its own, so that test programs running side
// by side never see each other's main window as another running copy, and a
// PDF file of its own that takes everything it prints: no test program ever
// reaches a printer of the machine, unless a test names a file of its own.
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testmain {

// The test program's own folder, and the file its printing goes to.
QString g_runtimeFolder;
QString g_printFile;

// After every test: printing still goes to a file. A test that left the
// machine's printer as the destination fails the program and the stand-in
// is put back, so that the tests after it print to the file again.
class PrintingStaysInAFile : public ::testing::EmptyTestEventListener {
public:
    bool reachedPrinter = false;

private:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!platform::Printer::destinationFile().isEmpty()) return;
        reachedPrinter = true;
        std::fprintf(stderr, "%s.%s left printing going to the machine's printer\n", test.test_suite_name(),
                     test.name());
        platform::Printer::setStandInFile(g_printFile);
    }
};

// A document printed with no output file of a test's own (as a test leaves
// it when it puts its own file back) lands in the program's own file, in its
// own temporary folder, and nothing of it reaches a printer.
TEST(TestProgram, PrintsToAFileOfItsOwn) {
    ASSERT_FALSE(g_runtimeFolder.isEmpty());
    const QString standIn = platform::Printer::standInFile();
    ASSERT_FALSE(standIn.isEmpty()) << "printing would reach the machine's default printer";
    EXPECT_EQ(QFileInfo(standIn).absolutePath(), QDir(g_runtimeFolder).absolutePath());

    platform::Printer& printer = platform::Printer::instance();
    printer.KillDoc();
    const QString before = platform::Printer::outputFile();
    platform::Printer::setOutputFile(QString());
    QFile::remove(standIn);
    EXPECT_EQ(platform::Printer::destinationFile(), standIn);
    printer.Print(QStringLiteral("A test page"));
    printer.EndDoc();
    platform::Printer::setOutputFile(before);
    platform::Printer::clearPrinted();

    QFile pdf(standIn);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the page went elsewhere than " << standIn.toStdString();
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

}  // namespace testmain

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (!runtime.isValid()) {
        std::fprintf(stderr, "no temporary folder for the test program: %s\n", qPrintable(runtime.errorString()));
        return 1;
    }
    testmain::g_runtimeFolder = runtime.path();
    testmain::g_printFile = runtime.filePath(QStringLiteral("printed.pdf"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installTestServices();
    platform::Printer::setStandInFile(testmain::g_printFile);
    auto* guard = new testmain::PrintingStaysInAFile;
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);  // the listeners own it
    const int result = RUN_ALL_TESTS();
    return result != 0 || guard->reachedPrinter ? 1 : 0;
}
