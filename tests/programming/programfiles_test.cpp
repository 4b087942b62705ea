// The BASIC window's program files, save prompt and printing.
#include "platform/printer.h"
#include "platform/services.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextCursor>
#include <cerrno>
#include <csignal>
#include <random>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace tavimo;

namespace programfiles_test {

// The prompts() helper counts messages by comparing with this exact text, so a change of wording
// in the window makes the counts fall to zero here. Tests that expect no question would then pass
// without proving anything; keep both in step.
const QString SavePrompt = QStringLiteral("Do you want to save your existing program?");
const QString SaveTitle = QStringLiteral("New Program or Change?");

// Puts a scripted user in front of the real window: message boxes, file dialogs and the print
// dialog are answered from the queues below, so nothing waits for input. A test fills the queues,
// clicks, then looks at the pane, the files in `dir` and the recorded messages. An answer is used
// up when it is given, so the order in a queue is the order in which the window must ask.
struct FilesFixture : ::testing::Test {
    // Points at the instance that platform::instance keeps; the fixture does not delete it
    // directly. After a successful unload, the tests that go on fetch the instance again before
    // using this pointer.
    Programming* w = nullptr;
    // A fresh folder for each test, removed with its contents when the fixture is destroyed, which
    // comes after TearDown. That is why TearDown must first give back the rights on a folder that
    // a test shut.
    QTemporaryDir dir;
    std::vector<int> answers;          // message box answers, in order
    // A queue that has run out gives an empty path, which stands for a cancelled dialog. A test
    // that queues nothing is therefore testing Cancel.
    QStringList openPaths, savePaths;  // file dialog answers, in order
    // Holds the calls in order, cancelled ones included, so a test can check both that a dialog
    // came up and that none did.
    std::vector<platform::FileDialogCall> dialogs;
    // The print dialog handler writes this number into the window's variable, also when
    // `printDialogOk` is false.
    int copies = 1;
    bool printDialogOk = true;

    // The test services come first and the handlers are set on top of them. The window is fetched
    // last, so that the scripted answers and the PDF output file are already in place when it is
    // created.
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        // The window's message is recorded by the platform's log, while this handler only picks
        // the button. With no answer left it returns OK, which suits plain notices; a test that
        // expects a Yes, No or Cancel question has to queue the button itself.
        platform::setMsgBoxHandler([this](const platform::MsgBoxCall&) {
            if (answers.empty()) return int(platform::vbOK);
            const int a = answers.front();
            answers.erase(answers.begin());
            return a;
        });
        platform::setFileDialogHandler([this](const platform::FileDialogCall& call) {
            dialogs.push_back(call);
            // Taken by reference, so that takeFirst() shortens the fixture's own queue. With a
            // copy, each dialog would get the first path again.
            QStringList& paths = call.save ? savePaths : openPaths;
            return paths.isEmpty() ? QString() : paths.takeFirst();
        });
        platform::setPrintDialogHandler([this](int& n) {
            n = copies;
            return printDialogOk;
        });
        platform::Printer::setOutputFile(dir.filePath(QStringLiteral("print.pdf")));
        platform::Printer::clearPrinted();
        w = &platform::instance<Programming>();
    }
    // The steps depend on each other: the folder's rights come back before `dir` is deleted, the
    // answers are replaced before the window is unloaded, and the services are installed anew
    // last, because the handlers from SetUp hold a pointer to this fixture, which is about to go.
    void TearDown() override {
        // A folder a test shut is opened again, so that it can be removed.
        if (QFileInfo(path("shut")).isDir())
            QFile::setPermissions(path("shut"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Unloading a window with unsaved text asks whether to save, and No lets it close. The
        // assignment also throws away answers a test left over, such as a Cancel, which would keep
        // the window open into the next test.
        answers.assign(8, platform::vbNo);
        // Drops a document that was begun but not sent, so that the next test does not start in
        // the middle of a print.
        platform::Printer::instance().KillDoc();
        platform::unloadInstance<Programming>();
        platform::flushDeletes();
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
        platform::installTestServices();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened gives the marker text instead of an empty array. A comparison
    // then tells a missing file from an empty one, and the failure message shows which it was.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Opening with WriteOnly empties a file that already exists. The QFile is closed when the
    // function ends, so the bytes are on disk before the window reads them. A failed ASSERT leaves
    // only this helper; the test itself goes on.
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A message names a file by its full path in quotation marks.
    static bool namesFile(const QString& prompt, const QString& file) {
        // The quotation marks are part of what is searched for. Without them a message naming a
        // longer path that merely contains this one would also match.
        return prompt.contains(QLatin1Char('"') + QDir::toNativeSeparators(file) + QLatin1Char('"'));
    }
    // Pictures are left out so that the indices stay fixed: with the header's three texts at 0 to
    // 2, the first printed line of the pane is at index 3. The result is a copy, so it outlives a
    // later clearPrinted().
    std::vector<platform::PrintedItem> texts() const {
        std::vector<platform::PrintedItem> t;
        for (const auto& item : platform::Printer::printed())
            if (!item.picture) t.push_back(item);
        return t;
    }
    // Opens `file` over the student's work, which stays in the pane, and
    // gives the message that refused the file.
    QString refusalOf(const QString& file) {
        w->setProgramText(QStringLiteral("my work"));
        // No answers the save prompt for the changed pane, and OK closes the refusal. The caller
        // must start with an empty message log, since the whole log is expected to hold just these
        // two; in a loop, clear it before each call.
        answers = {platform::vbNo, platform::vbOK};
        openPaths << file;
        w->toolbarClick(1);
        EXPECT_EQ(w->programText(), QStringLiteral("my work"));
        EXPECT_EQ(platform::msgBoxLog().size(), 2u) << "the save prompt, then the refusal";
        // The size is tested again because EXPECT_EQ does not stop the function. When the count is
        // wrong the caller gets an empty text and its own checks fail, instead of an index past
        // the end.
        return platform::msgBoxLog().size() == 2 ? platform::msgBoxLog()[1].prompt : QString();
    }
    size_t prompts() const {
        size_t n = 0;
        // The comparison adds 0 or 1. Messages other than the save prompt are passed over, and the
        // count starts again after clearMsgBoxLog().
        for (const auto& m : platform::msgBoxLog()) n += m.prompt == SavePrompt;
        return n;
    }
};

TEST_F(FilesFixture, SaveWritesOneQuotedStringAndOpenReadsItBack) {
    // The text holds what a careless writer would lose: inner quotation marks, an empty string
    // written as two of them, blanks at both ends of a line and a line end at the very end.
    const QString program = QStringLiteral("START\r\nPRINT \"Hello\" & \"\"\r\n  x = 1  \r\nFINISH\r\n");
    w->setProgramText(program);
    savePaths << path("mine");  // no extension given
    w->toolbarClick(2);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].filter.contains(QStringLiteral("*.MLQ")));
    // Inner quotation marks are doubled; the string ends with CR LF.
    EXPECT_EQ(read(path("mine.MLQ")),
              QByteArray("\"START\r\nPRINT \"\"Hello\"\" & \"\"\"\"\r\n  x = 1  \r\nFINISH\r\n\"\r\n"));
    EXPECT_EQ(platform::msgBoxLog().size(), 0u);

    // The pane now differs from the program just saved, so opening would ask first. No lets it go
    // on without writing anything.
    w->setProgramText(QStringLiteral("Programming Pane.\r\n"));
    answers = {platform::vbNo};
    openPaths << path("mine.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), program);
    // The loaded text is what the pane is later compared with to decide whether there is anything
    // to save, so it must match the pane after an open.
    EXPECT_EQ(w->LoadedText, program);
}

// ---- Exact round trip ------------------------------------------------------------------

struct RoundTripCase {
    // Becomes part of the test's name through the lambda in the instantiation, so it must be
    // unique in the table and hold only letters and digits. The same holds for `name` in the other
    // case tables.
    const char* name;
    QString program;
};

struct RoundTrip : FilesFixture, ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, SavedProgramOpensExactlyAsItWas) {
    const QString program = GetParam().program;
    w->setProgramText(program);
    // Read back from the pane and not taken from the case, so that the comparison after opening is
    // between two pane texts and judges only the trip through the file.
    const QString inPane = w->programText();
    savePaths << path("trip.MLQ");
    w->toolbarClick(2);
    // Checked on the raw bytes before reading back, because an open that forgives a missing
    // closing mark would hide a wrong save. Even the empty program ends so: its file is two
    // quotation marks and CR LF, four bytes.
    ASSERT_EQ(read(path("trip.MLQ")).right(3), QByteArray("\"\r\n"));

    w->chooseSample(1);  // saved: no question before the sample replaces it
    EXPECT_EQ(prompts(), 0u);
    openPaths << path("trip.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), inPane);
    EXPECT_EQ(prompts(), 0u);
    EXPECT_TRUE(w->unload(platform::Form::FormControlMenu));  // nothing changed since the open
    EXPECT_EQ(prompts(), 0u);
}

// The quotation mark cases show why exactly one mark may come off each end. The program of a
// single mark is stored as four in a row: the opening one, the doubled one and the closing one.
// Taking off the outer two leaves a pair, which reads as one mark. The program \"abc\" likewise
// has three marks on either side in its file.
INSTANTIATE_TEST_SUITE_P(
    Programs, RoundTrip,
    ::testing::Values(RoundTripCase{"Plain", QStringLiteral("abc")},
                      RoundTripCase{"ClosingQuote", QStringLiteral("PRINT \"Hi\"")},
                      RoundTripCase{"Empty", QString()},
                      RoundTripCase{"OneQuote", QStringLiteral("\"")},
                      RoundTripCase{"EmptyString", QStringLiteral("x = \"\"")},
                      RoundTripCase{"QuotedWhole", QStringLiteral("\"abc\"")},
                      RoundTripCase{"OuterBlanksAndLines", QStringLiteral("  x = 1\t \r\n\r\n")},
                      RoundTripCase{"LeadingLineEnd", QStringLiteral("\r\nREM top")},
                      RoundTripCase{"CodePageCharacters",
                                    QStringLiteral("PRINT \"\u20AC 5 caf\u00E9\" ' \u00A3\u00FF")}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST_F(FilesFixture, ProgramFilesUseTheWindows1252CodePage) {
    // The euro sign is U+20AC in the pane but the single byte 0x80 in the code page, while U+00E9
    // keeps its number as 0xE9. One character from each group shows that the mapping is
    // Windows-1252 and not Latin-1.
    w->setProgramText(QStringLiteral("A = \"\u20AC\u00E9\""));
    savePaths << path("cp.MLQ");
    w->toolbarClick(2);
    EXPECT_EQ(read(path("cp.MLQ")), QByteArray("\"A = \"\"\x80\xE9\"\"\"\r\n"));
    EXPECT_EQ(platform::msgBoxLog().size(), 0u);

    // Byte 0x81 has no character in the code page and must still come through, as U+0081, instead
    // of being dropped or refused. The byte 0x80 cannot begin a UTF-8 character, so the file
    // cannot be mistaken for UTF-8.
    write(path("old.MLQ"), "\"PRINT \"\"\x80\x9C\xE9\x81\"\"\"\r\n");
    openPaths << path("old.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), QStringLiteral("PRINT \"\u20AC\u0153\u00E9\u0081\""));
}

// ---- Reading a file -------------------------------------------------------------------

struct CleanCase {
    const char* name;
    QByteArray file;
    QString pane;
};

struct OpenedText : FilesFixture, ::testing::WithParamInterface<CleanCase> {};

// Checks the pane and LoadedText against the same expected text. If only the pane had the cleaned
// text, the window would take the freshly opened program for a changed one.
TEST_P(OpenedText, OnlyTheFormatsOwnQuotesComeOff) {
    write(path("in.MLQ"), GetParam().file);
    answers = {platform::vbNo};
    openPaths << path("in.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), GetParam().pane);
    EXPECT_EQ(w->LoadedText, GetParam().pane);
}

// The outer marks come off only as a pair. An opening or a closing mark alone stays, and so does a
// file of one mark, which cannot be both. Without the pair, blanks at the ends are cut but a final
// line end stays. A single LF or CR becomes CR LF. An inner mark that was never doubled is kept as
// one.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenedText,
    ::testing::Values(CleanCase{"Saved", "\"abc\"\r\n", QStringLiteral("abc")},
                      CleanCase{"DoubledInside", "\"a \"\"b\"\" c\"\r\n", QStringLiteral("a \"b\" c")},
                      CleanCase{"WrittenWithoutDoubling", "\"PRINT \"Hi\"\"\r\n", QStringLiteral("PRINT \"Hi\"")},
                      CleanCase{"NoLineEnd", "\"abc\"", QStringLiteral("abc")},
                      CleanCase{"OnlyClosingQuote", "abc\"", QStringLiteral("abc\"")},
                      CleanCase{"OnlyOpeningQuote", "\"abc", QStringLiteral("\"abc")},
                      CleanCase{"NoQuotes", "  PRINT 1\r\nEND  ", QStringLiteral("PRINT 1\r\nEND")},
                      CleanCase{"EmptyFile", "", QString()},
                      CleanCase{"LoneQuote", "\"", QStringLiteral("\"")},
                      CleanCase{"LineEndsOnly", "\"a\nb\rc\"\n", QStringLiteral("a\r\nb\r\nc")},
                      CleanCase{"Utf8WithItsMark", "\xEF\xBB\xBF\"PRINT \"\"caf\xC3\xA9 \xE2\x82\xAC\xCE\xA9\"\"\"\r\n",
                                QStringLiteral("PRINT \"caf\u00E9 \u20AC\u03A9\"")},
                      CleanCase{"Utf8MarkAndNoQuotes", "\xEF\xBB\xBFPRINT 1\r\n", QStringLiteral("PRINT 1\r\n")},
                      // Valid UTF-8, so read as UTF-8: a mark further on is a character of the text.
                      CleanCase{"MarkBytesFurtherOnStayInTheText", "\"\xEF\xBB\xBF\"\r\n",
                                QStringLiteral("\uFEFF")},
                      CleanCase{"TabsAndNoBreakSpaces", "\"\tPRINT \"\"a\xA0" "b\"\"\"\r\n",
                                QStringLiteral("\tPRINT \"a\u00A0b\"")}),
    [](const ::testing::TestParamInfo<CleanCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* says;  // words the message holds
    // An empty path means that the case cannot be set up for the user running the tests, and the
    // test is then skipped. A superuser, for example, reads files whatever their permissions say.
    std::function<QString(FilesFixture&)> make;  // makes the file, returns its path
};

struct RefusedFile : FilesFixture, ::testing::WithParamInterface<RefusedCase> {};

// Proves that a refusal has no side effects: the student's text stays, and LoadedText is still the
// window's first text, so the work in the pane still counts as unsaved.
TEST_P(RefusedFile, IsNamedAndThePaneIsKept) {
    const QString file = GetParam().make(*this);
    if (file.isEmpty()) GTEST_SKIP() << "file permissions do not bind this user";
    w->setProgramText(QStringLiteral("my work"));
    answers = {platform::vbNo, platform::vbOK};
    openPaths << file;
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), QStringLiteral("my work"));
    EXPECT_EQ(w->LoadedText, QStringLiteral("Programming Pane.\r\n"));
    ASSERT_EQ(platform::msgBoxLog().size(), 2u);  // the save prompt, then the refusal
    const platform::MsgBoxCall& m = platform::msgBoxLog()[1];
    EXPECT_TRUE(namesFile(m.prompt, file)) << m.prompt.toStdString();
    EXPECT_TRUE(m.prompt.contains(QString::fromUtf8(GetParam().says))) << m.prompt.toStdString();
    // The lowest three bits of the flags hold the set of buttons; the icon is in higher bits and
    // is left open here.
    EXPECT_EQ(m.buttons & 7, platform::vbOKOnly);
}

// Each case makes its own file, so that the reason in the message is the one under test. On Linux
// /proc/self/mem can be opened, but reading from its start fails, which gives a read error after a
// successful open. The device /dev/null opens and reads as empty, so it has to be refused for what
// it is and not for its contents.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedCase{"Missing", "could not be found", [](FilesFixture& f) { return f.path("none.MLQ"); }},
        RefusedCase{"Folder", "is a folder",
                    [](FilesFixture& f) {
                        QDir(f.dir.path()).mkdir(QStringLiteral("sub.MLQ"));
                        return f.path("sub.MLQ");
                    }},
        RefusedCase{"OverOneMegabyte", "larger than 1 MB",
                    [](FilesFixture& f) {
                        // One byte over the limit is the smallest file that must be refused; a
                        // file of exactly 1 MB is let through in
                        // TheLimitsLetTextUpToOneMegabyteThrough.
                        FilesFixture::write(f.path("big.MLQ"), QByteArray(1024 * 1024 + 1, 'x'));
                        return f.path("big.MLQ");
                    }},
        RefusedCase{"ZeroByteInTheFirstKilobyte", "not a text file",
                    [](FilesFixture& f) {
                        QByteArray bytes(2000, 'x');
                        // Index 1023 is the last byte of the first kilobyte, so a check that stops
                        // one byte early fails here. The same place is used for the escape
                        // character below.
                        bytes[1023] = '\0';
                        FilesFixture::write(f.path("bin.MLQ"), bytes);
                        return f.path("bin.MLQ");
                    }},
        RefusedCase{"RandomBytes", "not a text file",
                    [](FilesFixture& f) {
                        // 4 KB of bytes none of which is zero.
                        std::mt19937 random(80);
                        // The generator has a fixed seed and the standard fixes its sequence, so
                        // the file is the same in each run. The expression 1 + random() % 255
                        // gives 1 to 255, never 0, so the refusal cannot come from a zero byte.
                        QByteArray bytes(4096, 'x');
                        for (char& b : bytes) b = char(1 + random() % 255);
                        FilesFixture::write(f.path("random.MLQ"), bytes);
                        return f.path("random.MLQ");
                    }},
        RefusedCase{"ControlCharacterInTheFirstKilobyte", "not a text file",
                    [](FilesFixture& f) {
                        QByteArray bytes = "\"" + QByteArray(2000, 'x') + "\"\r\n";
                        bytes[1023] = '\x1B';
                        FilesFixture::write(f.path("escape.MLQ"), bytes);
                        return f.path("escape.MLQ");
                    }},
        RefusedCase{"ControlCharacterAfterTheUtf8Mark", "not a text file",
                    [](FilesFixture& f) {
                        FilesFixture::write(f.path("marked.MLQ"), "\xEF\xBB\xBF\"\x01\"\r\n");
                        return f.path("marked.MLQ");
                    }},
        RefusedCase{"FolderThatMayNotBeEntered", "permission to enter its folder is denied",
                    [](FilesFixture& f) {
                        QDir(f.dir.path()).mkdir(QStringLiteral("shut"));
                        FilesFixture::write(f.path("shut/inside.MLQ"), "\"x\"\r\n");
                        // Without the right to enter it, names inside the folder cannot be looked
                        // up. The file must therefore be written before the folder is shut.
                        QFile::setPermissions(f.path("shut"), QFileDevice::WriteOwner);
                        // If the file is still visible, the permissions do not hold for this user:
                        // the folder is opened again and the case is skipped. Otherwise it stays
                        // shut for the test, and TearDown opens it.
                        const bool binds = !QFileInfo::exists(f.path("shut/inside.MLQ"));
                        if (!binds) QFile::setPermissions(f.path("shut"), QFileDevice::ReadOwner |
                                                                           QFileDevice::WriteOwner |
                                                                           QFileDevice::ExeOwner);
                        return binds ? f.path("shut/inside.MLQ") : QString();
                    }},
        RefusedCase{"NotAPlainFile", "not a text file", [](FilesFixture&) { return QStringLiteral("/dev/null"); }},
        RefusedCase{"ReadFails", "could not be read", [](FilesFixture&) { return QStringLiteral("/proc/self/mem"); }},
        RefusedCase{"NoReadPermission", "could not be read",
                    [](FilesFixture& f) {
                        FilesFixture::write(f.path("locked.MLQ"), "\"x\"\r\n");
                        QFile::setPermissions(f.path("locked.MLQ"), QFileDevice::WriteOwner);
                        // Tries the read itself instead of asking for the user's name, since only
                        // the attempt tells whether the missing read right has an effect.
                        QFile probe(f.path("locked.MLQ"));
                        return probe.open(QIODevice::ReadOnly) ? QString() : f.path("locked.MLQ");
                    }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The counterpart of the refusals: a file of exactly the largest size, with a zero byte just
// outside the part that is checked, has to open without a message.
TEST_F(FilesFixture, TheLimitsLetTextUpToOneMegabyteThrough) {
    QByteArray bytes;
    while (bytes.size() < 1024 * 1024) bytes += QByteArray(62, 'x') + "\r\n";
    // A line is 62 + 2 = 64 bytes and 1,048,576 is exactly 16,384 of them, so the loop already
    // stops on the limit. The cut only matters if the length of the line is changed.
    bytes.truncate(1024 * 1024);
    bytes[2000] = '\0';  // past the first kilobyte
    write(path("edge.MLQ"), bytes);
    openPaths << path("edge.MLQ");
    w->toolbarClick(1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_TRUE(w->programText().startsWith(QString(62, QLatin1Char('x')) + QStringLiteral("\r\n")));
}

TEST_F(FilesFixture, OpenCancelledKeepsThePaneAndStartsInTheProgramsFolder) {
    w->setProgramText(QStringLiteral("Programming Pane.\r\nmine"));
    answers = {platform::vbNo};
    // No path is queued, so the dialog returns an empty one. The save prompt came first and was
    // answered with No, and even then the pane must keep its text, since there is nothing to
    // replace it with.
    w->toolbarClick(1);  // dialog cancelled
    EXPECT_EQ(w->programText(), QStringLiteral("Programming Pane.\r\nmine"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].directory.isEmpty());
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);  // only the save prompt
}

TEST_F(FilesFixture, OpenShowsThePanesAndAsksFirstForAChangedProgram) {
    write(path("p.MLQ"), "\"FROM FILE\"\r\n");
    w->toolbarClick(9);
    w->setProgramText(QStringLiteral("my own work"));
    answers = {platform::vbCancel};
    openPaths << path("p.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(prompts(), 1u);
    // The path queued above was not taken either; the second click below uses it.
    EXPECT_TRUE(dialogs.empty());  // Cancel stops before the dialog
    EXPECT_EQ(w->programText(), QStringLiteral("my own work"));
    // isVisibleTo(w) tells whether the pane would show if the window were shown, so the test does
    // not depend on the window being on a screen.
    EXPECT_TRUE(w->Program->isVisibleTo(w));

    answers = {platform::vbNo};
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), QStringLiteral("FROM FILE"));
    // Reading it again: the pane equals what was loaded, no question.
    openPaths << path("p.MLQ");
    w->toolbarClick(1);
    // Still the two questions from before, one answered with Cancel and one with No. The third
    // open added none, because the pane equals what was loaded.
    EXPECT_EQ(prompts(), 2u);
}

// ---- The save prompt -------------------------------------------------------------------

struct PromptCase {
    const char* name;
    // Runs against the fixture after SetUp and may open, save or choose a sample. Messages it
    // causes are cleared before the close is tested.
    std::function<void(FilesFixture&)> start;  // fills the pane as the student would
    std::function<QString(const QString&)> edit;  // the change typed on top
    // True when closing has to ask. The test derives the rest from it: the number of prompts, and
    // whether the Cancel that is queued keeps the window open.
    bool asks;
};

struct PromptOnClose : FilesFixture, ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptOnClose, AsksExactlyWhenThePaneChanged) {
    GetParam().start(*this);
    platform::clearMsgBoxLog();
    // The text is set even when the edit returns it unchanged. What counts is therefore the
    // comparison of texts, not whether the pane was touched.
    w->setProgramText(GetParam().edit(w->programText()));
    answers = {platform::vbCancel};
    // Cancel is the only answer queued, so the close fails exactly when the question came up. If
    // it did not, the answer stays in the queue and TearDown replaces it.
    EXPECT_EQ(w->unload(platform::Form::FormControlMenu), !GetParam().asks);
    EXPECT_EQ(prompts(), GetParam().asks ? 1u : 0u);
    if (GetParam().asks) {
        ASSERT_FALSE(platform::msgBoxLog().empty()) << "no message";
        EXPECT_EQ(platform::msgBoxLog().back().title, SaveTitle);
        EXPECT_EQ(platform::msgBoxLog().back().buttons & 7, platform::vbYesNoCancel);
    }
}

// Does nothing: the pane keeps the text the window begins with, which must not count as the
// student's work.
const auto FirstText = [](FilesFixture&) {};
const auto Sample6 = [](FilesFixture& f) { f.w->chooseSample(6); };
const auto Opened = [](FilesFixture& f) {
    FilesFixture::write(f.path("o.MLQ"), "\"PRINT 1\"\r\n");
    f.openPaths << f.path("o.MLQ");
    f.w->toolbarClick(1);
};
// Saving makes the text the new reference for later comparisons, although it was typed and not
// loaded. Without that, closing right after a save would ask again.
const auto Saved = [](FilesFixture& f) {
    f.w->setProgramText(QStringLiteral("PRINT 2"));
    f.savePaths << f.path("s.MLQ");
    f.w->toolbarClick(2);
};
const auto Same = [](const QString& t) { return t; };
// Only the letter case changes, so a comparison that ignores case would miss the edit and the
// window would close without asking.
const auto Lower = [](const QString& t) { return t.toLower(); };
// The added line contains the word \"Pane\", which is also in the window's first text. A check
// that looks for that word, instead of comparing the whole text, would take this for an untouched
// pane.
const auto AddPane = [](const QString& t) { return t + QStringLiteral("REM Pane"); };

INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptOnClose,
    ::testing::Values(PromptCase{"FirstTextUnchanged", FirstText, Same, false},
                      PromptCase{"FirstTextAddedTo", FirstText, AddPane, true},
                      PromptCase{"FirstTextInCapitals", FirstText, [](const QString& t) { return t.toUpper(); }, true},
                      PromptCase{"SampleUnchanged", Sample6, Same, false},
                      PromptCase{"SampleInOtherLetterCase", Sample6, Lower, true},
                      PromptCase{"SampleHoldingPane", Sample6, AddPane, true},
                      PromptCase{"OpenedUnchanged", Opened, Same, false},
                      PromptCase{"OpenedInOtherLetterCase", Opened, Lower, true},
                      PromptCase{"SavedUnchanged", Saved, Same, false},
                      PromptCase{"SavedAddedTo", Saved, [](const QString& t) { return t + u' '; }, true}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

TEST_F(FilesFixture, YesSavesAndCancelKeepsTheProgramOnSampleChoice) {
    w->setProgramText(QStringLiteral("my work"));
    // Cancel must stop the sample from replacing the work. The second half then answers Yes, and
    // the file has to hold the old text, which shows that the save comes before the sample is
    // loaded.
    answers = {platform::vbCancel};
    w->chooseSample(6);
    EXPECT_EQ(w->programText(), QStringLiteral("my work"));

    answers = {platform::vbYes};
    savePaths << path("kept.MLQ");
    w->chooseSample(6);
    EXPECT_EQ(read(path("kept.MLQ")), QByteArray("\"my work\"\r\n"));
    // The samples are numbered from 1 for the window and from 0 in the list, so sample 6 is entry
    // 5.
    EXPECT_EQ(w->programText(), basicSamples()[5].text);
}

// A Yes that does not end in a written file must not cost the student the program. Three ways into
// the prompt are tried on one window: closing, choosing a sample and opening a file.
TEST_F(FilesFixture, YesThenNoSaveActsAsCancel) {
    w->setProgramText(QStringLiteral("unsaved"));
    // Closing: Yes, then the save dialog cancelled.
    answers = {platform::vbYes};
    // `savePaths` is empty, so the save dialog that follows the Yes counts as cancelled.
    EXPECT_FALSE(w->unload(platform::Form::FormControlMenu));
    EXPECT_TRUE(w->isLoaded());
    // Choosing a sample: Yes, then a save that fails.
    answers = {platform::vbYes, platform::vbOK};
    // The folders do not exist, so the write fails. The OK queued after the Yes closes the message
    // about it.
    savePaths << path("no/such/folder/x.MLQ");
    w->chooseSample(6);
    EXPECT_EQ(w->programText(), QStringLiteral("unsaved"));
    // Open: Yes, then cancelled; the open dialog never shows.
    answers = {platform::vbYes};
    w->toolbarClick(1);
    // The three clicks may have recorded save dialogs only. An open dialog in the list would mean
    // that the window went on after the cancelled save.
    for (const auto& d : dialogs) EXPECT_TRUE(d.save);
    EXPECT_EQ(w->programText(), QStringLiteral("unsaved"));
    EXPECT_EQ(prompts(), 3u);
}

// ---- Failed writes ----------------------------------------------------------------------

struct WriteFailure {
    const char* name;
    // Called before the window is touched, so the obstacle is in place when the save begins. The
    // returned path is also what the message has to name.
    std::function<QString(FilesFixture&)> target;  // empty: not possible for this user
};

struct FailedSave : FilesFixture, ::testing::WithParamInterface<WriteFailure> {};

// The save is started from the prompt on closing, where a failure does the most harm: a window
// that closed anyway would take the only copy of the program with it.
TEST_P(FailedSave, IsNamedAndKeepsTheWindowOpen) {
    const QString target = GetParam().target(*this);
    if (target.isEmpty()) GTEST_SKIP() << "file permissions do not bind this user";
    w->setProgramText(QStringLiteral("my work"));
    answers = {platform::vbYes, platform::vbOK};
    savePaths << target;
    EXPECT_FALSE(w->unload(platform::Form::FormControlMenu));
    EXPECT_EQ(w->programText(), QStringLiteral("my work"));
    ASSERT_EQ(platform::msgBoxLog().size(), 2u);
    const platform::MsgBoxCall& m = platform::msgBoxLog()[1];
    EXPECT_TRUE(namesFile(m.prompt, target)) << m.prompt.toStdString();
    EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("The program could not be saved"))) << m.prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedSave,
    ::testing::Values(WriteFailure{"MissingFolder", [](FilesFixture& f) { return f.path("gone/x.MLQ"); }},
                      WriteFailure{"FolderIsAFile",
                                   [](FilesFixture& f) {
                                       // A plain file stands where the path needs a folder, so
                                       // nothing can be created below it.
                                       FilesFixture::write(f.path("plain"), "x");
                                       return f.path("plain/x.MLQ");
                                   }},
                      WriteFailure{"NameOfAFolder",
                                   [](FilesFixture& f) {
                                       QDir(f.dir.path()).mkdir(QStringLiteral("d.MLQ"));
                                       return f.path("d.MLQ");
                                   }},
                      WriteFailure{"ReadOnlyFolder",
                                   [](FilesFixture& f) {
                                       QDir(f.dir.path()).mkdir(QStringLiteral("ro"));
                                       // Reading and entering stay allowed, only creating names is
                                       // denied, so the failure comes from the write itself. The
                                       // rights need not be restored afterwards: the folder stays
                                       // empty, and removing it takes rights on its parent.
                                       QFile::setPermissions(f.path("ro"),
                                                             QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                                       QFile probe(f.path("ro/probe"));
                                       // Whoever can create the probe is not bound by the
                                       // permissions, and the save would succeed. The empty path
                                       // then skips the case.
                                       if (probe.open(QIODevice::WriteOnly)) return QString();
                                       return f.path("ro/x.MLQ");
                                   }}),
    [](const ::testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

// ---- What a save may replace -------------------------------------------------------------

// What a name in the folder is, as the system tells it without following a link.
enum class Kind { Missing, File, Folder, Link, Fifo, CharDevice, Other };

Kind kindOf(const QString& file) {
    struct stat st;
    // A link that leads nowhere still counts as a link here, since lstat looks at the name itself.
    // Any failure of the call is reported as Missing, whatever its cause.
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0) return Kind::Missing;
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISFIFO(st.st_mode)) return Kind::Fifo;
    if (S_ISCHR(st.st_mode)) return Kind::CharDevice;
    return Kind::Other;
}

// A name the student saves to, made by the case in the test's own folder (or
// an empty name when this user cannot make it); `kind` is what the name is
// before and must be after, `linked` where a link leads (empty: no link) and
// `what` the words the refusal says it is (empty: the save goes through). No
// case leads to a device or file of the machine: a save that wrongly went
// through would write into the machine, as whoever runs the tests.
struct SaveTargetCase {
    const char* name;
    std::function<QString(FilesFixture&)> make;
    Kind kind;
    const char* what;
};

// GoogleTest finds this overload through the argument's type and uses it when it names the
// parameter. Without it the output would show the raw bytes of the structure.
void PrintTo(const SaveTargetCase& c, std::ostream* os) { *os << c.name; }

struct SaveTarget : FilesFixture, ::testing::WithParamInterface<SaveTargetCase> {
    // The program the tests save, and its program file's bytes.
    static QString program(int n) { return QStringLiteral("START\r\nPRINT %1\r\nFINISH").arg(n); }
    // Correct only because program() has no quotation marks and only ASCII characters: nothing
    // needs doubling, and Latin-1 gives the same bytes as the code page.
    static QByteArray saved(int n) { return '"' + program(n).toLatin1() + "\"\r\n"; }
    QString linkTarget(const QString& file) const { return QFileInfo(file).symLinkTarget(); }
};

// Goes through both ways of saving and compares what the name and the link's target are before and
// after. A refusal has to leave both as they were; a save that succeeds has to change the bytes of
// a regular file and nothing else.
TEST_P(SaveTarget, OnlyARegularFileIsReplaced) {
    const SaveTargetCase& c = GetParam();
    const QString target = c.make(*this);
    if (target.isEmpty()) GTEST_SKIP() << "only a user with the right to make device nodes can make this case";
    // A case whose set-up failed stops here; otherwise a missing pipe or link would be saved to as
    // a new file.
    ASSERT_EQ(kindOf(target), c.kind);
    const QString linked = c.kind == Kind::Link ? linkTarget(target) : QString();
    // For a link to a name that does not exist this is Missing, and it must still be Missing after
    // the refusal: the window may not create the file at the far end. For the link that leads to
    // itself it is Link.
    const Kind linkedKind = linked.isEmpty() ? Kind::Missing : kindOf(linked);
    // Save As from the toolbar, then Yes in the save prompt on closing.
    for (const bool fromPrompt : {false, true}) {
        SCOPED_TRACE(fromPrompt ? "Yes in the save prompt" : "Save As");
        platform::clearMsgBoxLog();
        const int n = fromPrompt ? 2 : 1;
        w->setProgramText(program(n));
        savePaths << target;
        bool closed = false;
        if (fromPrompt) {
            // The OK is for the refusal. When the save goes through it is not used and is
            // overwritten in the next round or in TearDown.
            answers = {platform::vbYes, platform::vbOK};
            closed = w->unload(platform::Form::FormControlMenu);
        } else {
            answers = {platform::vbOK};
            w->toolbarClick(2);
        }
        // The name is what it was, and so is what a link leads to.
        EXPECT_EQ(kindOf(target), c.kind);
        if (!linked.isEmpty()) {
            EXPECT_EQ(linkTarget(target), linked);
            EXPECT_EQ(kindOf(linked), linkedKind);
        }
        if (std::string(c.what).empty()) {
            EXPECT_TRUE(platform::msgBoxLog().size() == (fromPrompt ? 1u : 0u)) << platform::msgBoxLog().size();
            // The bytes are looked for at the end of the link. Together with the check that the
            // name is still a link, this shows that the save wrote through it instead of putting a
            // file in its place.
            EXPECT_EQ(read(linked.isEmpty() ? target : linked), saved(n));
            EXPECT_EQ(closed, fromPrompt);
            // The window is gone after the successful close, and TearDown expects a loaded one, so
            // it is fetched again.
            if (closed) w = &platform::instance<Programming>();
            continue;
        }
        // From the toolbar there is only the refusal; from the prompt the question comes first. In
        // both cases the refusal is the last message.
        ASSERT_EQ(platform::msgBoxLog().size(), fromPrompt ? 2u : 1u);
        const platform::MsgBoxCall& m = platform::msgBoxLog().back();
        EXPECT_EQ(m.title, QStringLiteral("Save As"));
        EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("The program could not be saved: ") + QLatin1Char('"') +
                                        QDir::toNativeSeparators(target) + QLatin1Char('"')))
            << m.prompt.toStdString();
        EXPECT_TRUE(m.prompt.contains(QString::fromUtf8(c.what))) << m.prompt.toStdString();
        EXPECT_TRUE(m.prompt.contains(QStringLiteral("It was left as it was"))) << m.prompt.toStdString();
        EXPECT_FALSE(closed) << "a save that did not happen keeps the window open";
    }
    if (c.kind == Kind::Folder) {
        // A save to a folder's name must not fall back to putting the program inside it.
        EXPECT_TRUE(QDir(target).isEmpty());
    }
    // Nothing else was left in the folder: no temporary file.
    for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        EXPECT_FALSE(name.contains(QStringLiteral(".MLQ.")) || name.contains(QStringLiteral(".mlq."))) << name.toStdString();
}

// The table pairs each kind of name with the words the refusal uses, and two cases with empty
// words that must go through. Opening a pipe for writing waits until someone reads from it, so for
// the pipe cases a window that opened before looking would hang the test instead of failing it.
INSTANTIATE_TEST_SUITE_P(
    Saves, SaveTarget,
    ::testing::Values(
        SaveTargetCase{"NamedPipe",
                       [](FilesFixture& f) {
                           ::mkfifo(QFile::encodeName(f.path("x.mlq")).constData(), 0644);
                           return f.path("x.mlq");
                       },
                       Kind::Fifo, "is a named pipe (FIFO), not a file"},
        // The device is the test's own node, of a device number no driver
        // answers: a save that wrongly went through could neither write to
        // a device nor put a file in place of one of the machine's.
        SaveTargetCase{"LinkToADevice",
                       [](FilesFixture& f) {
                           if (::mknod(QFile::encodeName(f.path("device")).constData(), S_IFCHR | 0600,
                                       ::makedev(0, 0)) != 0)
                               return QString();
                           QFile::link(f.path("device"), f.path("device.MLQ"));
                           return f.path("device.MLQ");
                       },
                       Kind::Link, "which is a character device, not a file"},
        SaveTargetCase{"LinkToANamedPipe",
                       [](FilesFixture& f) {
                           ::mkfifo(QFile::encodeName(f.path("pipe")).constData(), 0644);
                           QFile::link(f.path("pipe"), f.path("pipe.MLQ"));
                           return f.path("pipe.MLQ");
                       },
                       Kind::Link, "which is a named pipe (FIFO), not a file"},
        SaveTargetCase{"Folder",
                       [](FilesFixture& f) {
                           QDir(f.dir.path()).mkdir(QStringLiteral("folder.MLQ"));
                           return f.path("folder.MLQ");
                       },
                       Kind::Folder, "is a folder, not a file"},
        SaveTargetCase{"LinkToAFolder",
                       [](FilesFixture& f) {
                           QDir(f.dir.path()).mkdir(QStringLiteral("inner"));
                           QFile::link(f.path("inner"), f.path("inner.MLQ"));
                           return f.path("inner.MLQ");
                       },
                       Kind::Link, "which is a folder, not a file"},
        SaveTargetCase{"LinkToNothing",
                       [](FilesFixture& f) {
                           QFile::link(f.path("gone.MLQ"), f.path("dangling.MLQ"));
                           return f.path("dangling.MLQ");
                       },
                       Kind::Link, "which does not exist"},
        SaveTargetCase{"LinkInACircle",
                       [](FilesFixture& f) {
                           // The link's target is its own name, so following it ends in the
                           // system's limit on links and not in a missing file. The message for it
                           // therefore differs from that of a dangling link.
                           QFile::link(f.path("circle.MLQ"), f.path("circle.MLQ"));
                           return f.path("circle.MLQ");
                       },
                       Kind::Link, "which leads to no file"},
        // A link to a program file is followed: the file takes the program,
        // the link stays a link.
        SaveTargetCase{"LinkToARegularFile",
                       [](FilesFixture& f) {
                           // The real file is in a different folder from the link, so a save that
                           // only worked in the link's own folder would be noticed.
                           QDir(f.dir.path()).mkdir(QStringLiteral("real"));
                           FilesFixture::write(f.path("real/old.MLQ"), "\"PRINT 0\"\r\n");
                           QFile::link(f.path("real/old.MLQ"), f.path("link.MLQ"));
                           return f.path("link.MLQ");
                       },
                       Kind::Link, ""},
        SaveTargetCase{"RegularFile",
                       [](FilesFixture& f) {
                           FilesFixture::write(f.path("plain.MLQ"), "\"PRINT 0\"\r\n");
                           return f.path("plain.MLQ");
                       },
                       Kind::File, ""}),
    [](const ::testing::TestParamInfo<SaveTargetCase>& info) { return std::string(info.param.name); });

// Lowers this process's largest file size, as a full disk would stop a write.
class FileSizeLimit {
public:
    // Lowers the soft limit only. The hard limit is left as it was, because an ordinary process
    // may raise its soft limit back up to the hard one but could not raise a hard limit it had
    // lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Going over the limit sends SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error instead and the window gets to deal with it.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes up before the old signal handler returns, so no write in between can end the
    // process. Both settings apply to the whole process, so an object of this class should live no
    // longer than the one save it is meant for.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the saved values a second time, perhaps in the middle of another
    // object's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(FilesFixture, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
    // The target gets a folder of its own, so that the listing below shows only what the save left
    // there.
    QDir(dir.path()).mkdir(QStringLiteral("work"));
    const QString target = path("work/prog.MLQ");
    write(target, "\"PRINT \"\"old\"\"\"\r\n");
    // Nine bytes repeated 2,000 times make 18,000, well over the 4,096 allowed below: the write
    // starts normally and fails on the way.
    const QString big = QStringLiteral("PRINT 1\r\n").repeated(2000);
    w->setProgramText(big);
    savePaths << target;
    {
        // The inner block ends the limit before the checks and the second save, which need to
        // write in full.
        FileSizeLimit limit(4096);
        w->toolbarClick(2);
    }
    EXPECT_EQ(read(target), QByteArray("\"PRINT \"\"old\"\"\"\r\n"));
    EXPECT_EQ(QDir(path("work")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("prog.MLQ")});  // no temporary file left behind
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(namesFile(platform::msgBoxLog()[0].prompt, target));
    // Closing still asks: the program was not saved.
    answers = {platform::vbCancel};
    // The failed save must not have made the new text the reference, or the window would close
    // here and lose the program.
    EXPECT_FALSE(w->unload(platform::Form::FormControlMenu));

    // Saved in full once there is room, over the same file.
    answers.clear();
    savePaths << target;
    w->toolbarClick(2);
    // Four bytes more than the text: two quotation marks and CR LF. The program has no quotation
    // marks that would be doubled.
    EXPECT_EQ(read(target).size(), big.size() + 4);
    EXPECT_TRUE(w->unload(platform::Form::FormControlMenu));
}

// A disk that fills up during the write: the message says so in plain words,
// and the old file is whole, with no temporary file left beside it. The disk
// is full at once, or after part of the program was written.
TEST_F(FilesFixture, AFullDiskIsSaidPlainlyAndTheOldFileStaysWhole) {
    QDir(dir.path()).mkdir(QStringLiteral("work"));
    const QString target = path("work/prog.MLQ");
    const QByteArray old = "\"PRINT 1\"\r\n";
    write(target, old);
    // With no room the first write fails. With 100 bytes the first one is cut short and a later
    // one fails, so the window must also go on correctly after a write that took only part of its
    // data.
    for (const qint64 room : {qint64(0), qint64(100)}) {
        SCOPED_TRACE(room);
        platform::clearMsgBoxLog();
        qint64 left = room;
        // Replaces the write call of the whole class, not of one window. The function refers to
        // the local `left`, so it has to be taken out again before this round ends.
        Programming::setWriteBytes([&left](int fd, const char* data, qint64 size) -> qint64 {
            if (left == 0) {
                errno = ENOSPC;
                return -1;
            }
            // Really writes to the file, but no more than is left. Part of the new program is
            // therefore on disk when the error comes, which is the state the old file must
            // survive.
            const qint64 n = ::write(fd, data, std::size_t(std::min(size, left)));
            left -= n;
            return n;
        });
        // One repetition is 24 characters, 50 of them 1,200, so the 100 bytes of room cannot be
        // enough.
        w->setProgramText(QStringLiteral("START\r\nPRINT 2\r\nFINISH\r\n").repeated(50));
        savePaths << target;
        w->toolbarClick(2);
        // An empty function gives the window its normal writing back. This stands before the
        // checks, because an ASSERT that fails leaves the test at once, and the replacement would
        // then point at a variable that is gone.
        Programming::setWriteBytes({});
        EXPECT_EQ(read(target), old);
        EXPECT_EQ(QDir(path("work")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("prog.MLQ")});
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        const QString said = platform::msgBoxLog()[0].prompt;
        EXPECT_TRUE(namesFile(said, target)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("(the disk is full)"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("is unchanged"))) << said.toStdString();
    }
    // With room again the same save goes through.
    platform::clearMsgBoxLog();
    savePaths << target;
    w->toolbarClick(2);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(read(target).size(), w->programText().size() + 4);
}

// Open says of a link that leads to no file what Save As says of it.
TEST_F(FilesFixture, OpenOfABrokenLinkSaysWhatSaveAsSays) {
    // A link to itself and a link to a name that does not exist are the two ways a link can lead
    // to no file; the system reports them with different errors.
    QFile::link(path("circle.MLQ"), path("circle.MLQ"));
    QFile::link(path("gone.MLQ"), path("dangling.MLQ"));
    const struct {
        QString link;
        QString what;
    } links[] = {
        {path("circle.MLQ"), QStringLiteral("which leads to no file (Too many levels of symbolic links)")},
        {path("dangling.MLQ"), QStringLiteral("which does not exist")},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.link.toStdString());
        // Built once and looked for in both messages, so the wording for Open and for Save As
        // cannot drift apart unnoticed. The link that leads to itself is named twice, as link and
        // as target.
        const QString linkWords = QLatin1Char('"') + QDir::toNativeSeparators(l.link) +
                                  QStringLiteral("\" is a link to \"") + QFileInfo(l.link).symLinkTarget() +
                                  QStringLiteral("\", ") + l.what;
        platform::clearMsgBoxLog();
        const QString opened = refusalOf(l.link);
        EXPECT_EQ(opened, QStringLiteral("The file could not be opened: ") + linkWords + QLatin1Char('.'));
        platform::clearMsgBoxLog();
        answers = {platform::vbOK};
        // The pane still holds the text that refusalOf() put there, so there is a program to save.
        // The click goes straight to Save As, and the refusal is the only message.
        savePaths << l.link;
        w->toolbarClick(2);
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        const QString saved = platform::msgBoxLog()[0].prompt;
        EXPECT_TRUE(saved.contains(linkWords)) << saved.toStdString();
    }
}

TEST_F(FilesFixture, ClosingAChangedProgramAsksAndCancelKeepsTheWindow) {
    w->setProgramText(QStringLiteral("unsaved"));
    answers = {platform::vbCancel};
    EXPECT_FALSE(w->unload(platform::Form::FormControlMenu));
    EXPECT_TRUE(w->isLoaded());
    // The same window is asked a second time, which shows that an earlier Cancel is not remembered
    // as an answer.
    answers = {platform::vbNo};
    EXPECT_TRUE(w->unload(platform::Form::FormControlMenu));
    EXPECT_EQ(prompts(), 2u);
}

TEST_F(FilesFixture, PrintedPageHoldsHeaderAndEveryLine) {
    // The blanks at the two ends are missing from the expected lines below, while the empty line
    // in the middle has to appear as an item of its own.
    w->setProgramText(QStringLiteral("  START\r\nPRINT 1\r\n\r\nFINISH  "));
    w->toolbarClick(3);
    EXPECT_EQ(platform::Printer::documentsSent(), 1);
    const auto t = texts();
    // Three header texts and four lines. The checks below use fixed indices, so the count is
    // asserted first.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_TRUE(t[0].text.contains(QChar(169)));
    EXPECT_EQ(t[0].x, 1000);
    EXPECT_EQ(t[0].y, 650);
    EXPECT_EQ(t[1].text, QStringLiteral("BASIC Programming."));
    EXPECT_EQ(t[1].y, 1250);
    EXPECT_TRUE(t[2].text.startsWith(QStringLiteral("Date: ")));
    EXPECT_TRUE(t[2].text.contains(QStringLiteral("    Time: ")));
    EXPECT_EQ(t[2].x, 6500);
    EXPECT_EQ(t[2].y, 1550);
    const char* lines[] = {"START", "PRINT 1", "", "FINISH"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t[size_t(3 + i)].text, QString::fromUtf8(lines[i]));
        EXPECT_EQ(t[size_t(3 + i)].x, 1000);
        EXPECT_EQ(t[size_t(3 + i)].fontName, QStringLiteral("Arial"));
        EXPECT_EQ(t[size_t(3 + i)].fontSize, 10);
        // Also covers the empty line: it must move the next one down, although nothing of it can
        // be seen.
        if (i > 0) { EXPECT_GT(t[size_t(3 + i)].y, t[size_t(2 + i)].y); }
    }
    EXPECT_EQ(t[3].y, 2100);
}

TEST_F(FilesFixture, PrintRunPrintsTheRunPaneInAsManyJobsAsCopies) {
    // A sample with known output. The result line looked for below is what this sample prints in
    // the run pane.
    w->chooseSample(10);  // Operators.
    w->RunButtonClick();
    copies = 2;
    w->toolbarClick(4);
    // Each copy is a document of its own and not one job with a copy count, so header and results
    // are found once per copy.
    EXPECT_EQ(platform::Printer::documentsSent(), 2);
    int headers = 0;
    int results = 0;
    for (const auto& item : texts()) {
        headers += item.text == QStringLiteral("BASIC Programming.");
        results += item.text == QStringLiteral("78    432    12    66  72");
    }
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(results, 2);

    printDialogOk = false;
    w->toolbarClick(4);
    // Still two: after a cancelled print dialog nothing is sent, although the handler had filled
    // in a number of copies.
    EXPECT_EQ(platform::Printer::documentsSent(), 2);
}

TEST_F(FilesFixture, CommentLinesPrintSmallerIndentedAndInPieces) {
    // The member calls bind before the plus: 30 letters and a blank are repeated three times, and
    // \"REM \" stands in front once. That makes 4 + 93 = 97 characters before the indentation.
    const QString longRem = QStringLiteral("REM ") + QString(30, QLatin1Char('w')).append(QLatin1Char(' ')).repeated(3);
    w->setProgramText(QStringLiteral("REM short\r\nx = \"NOREMORSE\"\r\n") + longRem + QStringLiteral("\r\nEND"));
    w->toolbarClick(3);
    const auto t = texts();
    ASSERT_GE(t.size(), 8u);
    EXPECT_EQ(t[3].text, QString(20, QLatin1Char(' ')) + QStringLiteral("REM short"));
    EXPECT_EQ(t[3].fontSize, 9);
    // The letters need not stand as a word of their own: a string that contains them makes the
    // whole line print like a comment.
    EXPECT_EQ(t[4].text, QString(20, QLatin1Char(' ')) + QStringLiteral("x = \"NOREMORSE\""));  // "REM" in a word
    // 20 + 4 + 3 x 31 = 117 characters: one piece of 86, then the rest below.
    const QString w30(30, QLatin1Char('w'));
    // The break falls on the blank after the second group, 20 + 4 + 31 + 31 = 86 characters in.
    // That blank appears in neither piece, and the rest is printed without indentation.
    EXPECT_EQ(t[5].text, QString(20, QLatin1Char(' ')) + QStringLiteral("REM ") + w30 + u' ' + w30);
    EXPECT_EQ(t[6].text, w30 + u' ');
    EXPECT_DOUBLE_EQ(t[6].y, t[5].y + 200);
    EXPECT_EQ(t[7].text, QStringLiteral("END"));
    EXPECT_EQ(t[7].fontSize, 9);  // the size stays for the rest of the print
    EXPECT_GT(t[7].y, t[6].y);

    // The next print starts again at 10.
    platform::Printer::clearPrinted();
    w->toolbarClick(3);
    // Index 1 is a header line. The first program line is a comment and would be printed in 9
    // again, so the header shows that the size was put back.
    EXPECT_EQ(texts()[1].fontSize, 10);
}

TEST_F(FilesFixture, AnUnbrokenCommentStillPrintsWhole) {
    // There is no blank in the word, so looking backwards for a place to break finds nothing in
    // it. The text has to be cut inside the word, without losing a letter or looping for ever.
    const QString word(250, QLatin1Char('R'));
    w->setProgramText(QStringLiteral("REM") + word + QStringLiteral("\r\nEND"));
    w->toolbarClick(3);
    const auto t = texts();
    QString printed;
    // Starts after the three header texts and stops before the last item, which is END. Trimming
    // takes off the indentation of the first piece so that the joined pieces equal the original
    // line.
    for (size_t i = 3; i + 1 < t.size(); ++i) printed += t[i].text.trimmed();
    EXPECT_EQ(printed, QStringLiteral("REM") + word);
    EXPECT_EQ(t.back().text, QStringLiteral("END"));
}

TEST_F(FilesFixture, ALongProgramGoesOnToMorePages) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("PRINT %1").arg(i);
    w->setProgramText(lines.join(QStringLiteral("\r\n")));
    w->toolbarClick(3);
    const auto t = texts();
    // 150 lines and three header texts: the header is printed once and not repeated on later
    // pages.
    ASSERT_EQ(t.size(), 153u);
    EXPECT_EQ(t.back().text, QStringLiteral("PRINT 150"));
    EXPECT_GT(t.back().page, 1);
    const double pageHeight = platform::Printer::instance().ScaleHeight();
    platform::Printer::instance().KillDoc();  // asking the page size began a document
    // The position starts again on a new page. If a line went on below the edge instead, its y
    // would exceed the page height, and it would be missing on paper.
    for (const auto& item : t) EXPECT_LT(item.y, pageHeight) << item.text.toStdString();
}

TEST_F(FilesFixture, PrinterFailureIsReportedAndNothingIsSent) {
    // The folder does not exist, so the output file cannot be created and the print fails at the
    // printer, not in the window.
    platform::Printer::setOutputFile(path("missing/folder/print.pdf"));
    w->toolbarClick(3);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("There was a problem printing to your printer."));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(platform::msgBoxLog()[0].title.isEmpty());
    EXPECT_EQ(platform::Printer::documentsSent(), 0);
    // After the failure no document may be left open, or the next print would continue it.
    EXPECT_FALSE(platform::Printer::instance().isPrinting());
}

}  // namespace

namespace programfiles_test {

// ---- What Open would refuse is not saved ---------------------------------------------

struct SizeCase {
    const char* name;
    // Its length in the file differs from its length in the pane when it has quotation marks, and
    // the limit applies to the file.
    QString line;  // the program repeats this line...
    int over;      // ...and ends in letters, so that its file is this many bytes over 1 MB
};

// The size of a program's file: a quotation mark, the text with every
// quotation mark in it written twice, a quotation mark and CR LF.
qint64 programFileSize(const QString& program) { return 1 + program.size() + program.count(u'"') + 1 + 2; }

struct SaveSize : FilesFixture, ::testing::WithParamInterface<SizeCase> {};

TEST_P(SaveSize, AProgramIsSavedOnlyWhenItsFileCanBeOpenedAgain) {
    constexpr qint64 limit = 1024 * 1024;
    const SizeCase& c = GetParam();
    // How many whole lines fit. An empty program's file takes 4 bytes, and that frame is counted
    // once. For 60 letters and a line end it is 1,048,572 / 62 = 16,912 lines, with 28 bytes over.
    // PRINT \"ab\" takes 14 bytes in the file, and 74,898 of them fit exactly.
    const qint64 lines = (limit - programFileSize(QString())) / (programFileSize(c.line) - programFileSize(QString()));
    QString program = c.line.repeated(lines);
    // The gap is filled with letters, which take one byte each, so the size comes out to the byte:
    // 28 letters in the first case, 29 in the one that is a byte over.
    program += QString(limit + c.over - programFileSize(program), u'x');
    const qint64 fileSize = programFileSize(program);
    ASSERT_EQ(fileSize, limit + c.over);
    w->setProgramText(program);
    savePaths << path("size.MLQ");
    w->toolbarClick(2);
    // The refusal must come before the dialog. Asking for a name and then failing would be
    // pointless, and a file written anyway could not be opened again.
    if (fileSize > limit) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        const platform::MsgBoxCall& m = platform::msgBoxLog()[0];
        EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("The program cannot be saved: as a program file it would take ") +
                                        QLocale(QLocale::English).toString(fileSize) + QStringLiteral(" bytes")))
            << m.prompt.toStdString();
        EXPECT_TRUE(m.prompt.contains(QStringLiteral("at most 1 MB"))) << m.prompt.toStdString();
        EXPECT_TRUE(dialogs.empty()) << "no file is asked for";
        EXPECT_FALSE(QFileInfo::exists(path("size.MLQ"))) << "nothing is written";
        return;
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(QFileInfo(path("size.MLQ")).size(), fileSize);
    w->setProgramText(QStringLiteral("Programming Pane.\r\n"));
    answers = {platform::vbNo};
    openPaths << path("size.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(platform::msgBoxLog().size(), prompts()) << "no message but the save prompt";
    // Compared inside EXPECT_TRUE on purpose: EXPECT_EQ would print both texts, about a megabyte
    // each, when they differ.
    EXPECT_TRUE(w->programText() == program) << "the saved program opens as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SaveSize,
    ::testing::Values(SizeCase{"LettersFillingTheLimit", QString(60, u'x') + QStringLiteral("\r\n"), 0},
                      SizeCase{"LettersOneOverTheLimit", QString(60, u'x') + QStringLiteral("\r\n"), 1},
                      SizeCase{"QuotationMarksFillingTheLimit", QString(30, u'"') + QStringLiteral("\r\n"), 0},
                      SizeCase{"QuotationMarksOneOverTheLimit", QString(30, u'"') + QStringLiteral("\r\n"), 1},
                      SizeCase{"StatementsFillingTheLimit", QStringLiteral("PRINT \"ab\"\r\n"), 0},
                      SizeCase{"StatementsOneOverTheLimit", QStringLiteral("PRINT \"ab\"\r\n"), 1}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(FilesFixture, AControlCharacterIsRefusedAtSaveAndNothingIsWritten) {
    w->setProgramText(QStringLiteral("START\r\nPRINT \"a\x01\"\r\nFINISH"));
    // Queued once for both saves. The first is refused before any dialog and leaves the path in
    // the queue; the second, with the tab, takes it.
    savePaths << path("control.MLQ");
    w->toolbarClick(2);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("The program cannot be saved: line 2 holds a control character (U+0001), which a "
                             "program file cannot hold. Remove it and save again."));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(QFileInfo::exists(path("control.MLQ")));
    // A tab is text.
    w->setProgramText(QStringLiteral("\tPRINT 1"));
    w->toolbarClick(2);
    EXPECT_EQ(read(path("control.MLQ")), QByteArray("\"\tPRINT 1\"\r\n"));
}

TEST_F(FilesFixture, ANoBreakSpaceSurvivesTheSaveAndTheOpen) {
    // Qt's QTextDocument::toPlainText() turns no-break spaces into ordinary ones, so a pane that
    // is read that way would lose them without a word. The text is therefore checked in the pane,
    // after an insertion, in the file and after opening.
    const QString program = QStringLiteral("PRINT \"12\u00A0500\u00A0\u20AC\"\r\nx = 1");
    w->setProgramText(program);
    EXPECT_EQ(w->programText(), program) << "the pane keeps it";
    w->FunctionsClick(4);  // an insertion rewrites the pane
    // The inserted digit stands in front, where the cursor is after the text was set, and the
    // remaining text must still have its no-break spaces.
    EXPECT_EQ(w->programText(), QStringLiteral("1") + program);
    w->setProgramText(program);
    savePaths << path("nbsp.MLQ");
    w->toolbarClick(2);
    // The literal is split because a hexadecimal escape takes in all hexadecimal digits that
    // follow: without the split the 5 of 500 would become part of the escape.
    EXPECT_EQ(read(path("nbsp.MLQ")), QByteArray("\"PRINT \"\"12\xA0" "500\xA0\x80\"\"\r\nx = 1\"\r\n"));
    w->setProgramText(QStringLiteral("Programming Pane.\r\n"));
    answers = {platform::vbNo};
    openPaths << path("nbsp.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), program);
    EXPECT_EQ(platform::msgBoxLog().size(), prompts()) << "no message but the save prompt";
}

TEST_F(FilesFixture, OpenAndSaveAsStartInTheFolderLastUsed) {
    QDir(dir.path()).mkdir(QStringLiteral("mine"));
    w->setProgramText(QStringLiteral("PRINT 1"));
    savePaths << path("mine/first.MLQ");
    w->toolbarClick(2);
    // An empty path in the queue is a cancelled dialog, as an empty queue would be. Cancelling
    // must not change the remembered folder, which the next dialog checks.
    openPaths << QString();  // cancelled
    w->toolbarClick(1);
    savePaths << QString();
    w->toolbarClick(2);
    // One save and two cancelled dialogs. The entries are checked by their place in this order.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(QDir(dialogs[0].directory), QDir(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(QDir(dialogs[1].directory), QDir(path("mine"))) << "the program just saved is listed";
    EXPECT_EQ(QDir(dialogs[2].directory), QDir(path("mine")));
    // A file opened elsewhere moves both dialogs there.
    write(path("other.MLQ"), "\"PRINT 2\"\r\n");
    openPaths << path("other.MLQ");
    w->toolbarClick(1);
    savePaths << QString();
    w->toolbarClick(2);
    ASSERT_EQ(dialogs.size(), 5u);
    // Entry 3 is the open of the file, entry 4 the save dialog after it, so the folder moved by an
    // open also applies to saving. The directories are compared as QDir objects, not as plain
    // strings.
    EXPECT_EQ(QDir(dialogs[4].directory), QDir(dir.path()));
}

TEST_F(FilesFixture, ALongPrintedLineIsOneLineOnPaperAndWhenCopied) {
    // 25,001 characters, more than two full blocks of the run pane. The different last letter
    // shows whether the end of the line arrived.
    const QString longLine = QString(25000, u'a') + u'b';
    w->setProgramText(QStringLiteral("START\r\nPRINT STRING(25000, \"a\") & \"b\"\r\nPRINT \"next\"\r\nFINISH"));
    w->RunButtonClick();
    w->toolbarClick(4);
    int whole = 0;
    int pieces = 0;
    for (const auto& item : texts()) {
        whole += item.text == longLine;
        // Catches a line that was printed block by block: each block begins with the same letter
        // but is shorter than the whole.
        pieces += item.text.startsWith(u'a') && item.text != longLine;
    }
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(pieces, 0);
    // Selected and copied from the run pane: one line, and the next after it.
    w->RunProg->selectAll();
    w->RunProg->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\n") + longLine + QStringLiteral("\nnext"));
    // Part of it, across a piece: the pane holds the line in blocks of
    // 10,000 characters, so character k of it stands at 1 + k + k / 10,000.
    auto at = [](int k) { return 1 + k + k / int(RunOutput::MaxLineChars); };
    QTextCursor c = w->RunProg->textCursor();
    c.setPosition(at(19995));
    // The selection runs over the block boundary at 20,000, which must not appear in the copied
    // text. It holds 25,000 - 19,995 = 5,005 letters, then the \"b\", the real line end and
    // \"ne\".
    c.setPosition(at(25000) + 1 + 1 + 2, QTextCursor::KeepAnchor);  // past "b", the line end and "ne"
    w->RunProg->setTextCursor(c);
    w->RunProg->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString(5005, u'a') + QStringLiteral("b\nne"));
}

}  // namespace programfiles_test

namespace programfiles_test {

// ---- Files in other encodings --------------------------------------------------------------

// The test's own encoders.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out;
    // Goes unit by unit and checks nothing, so a character of two units is written as its two
    // halves, and a single half comes out as it is. The tests for broken text need exactly that.
    // The mark is not written here; callers put it in front.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low);
        out.append(bigEndian ? low : high);
    }
    return out;
}

// The byte of a character in the Windows-1252 code page, or -1.
int codePageByte(QChar c) {
    // The characters of bytes 0x80 to 0x9F (0: the byte is unused).
    static const char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Below 0x80 and from 0xA0 to 0xFF the code page and Unicode have the same numbers. Characters
    // in between are found through the table: U+20AC is its first entry and gives 0x80 + 0.
    if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() < 0x100)) return c.unicode();
    for (int i = 0; i < 32; ++i)
        if (High[i] != 0 && High[i] == c.unicode()) return 0x80 + i;
    // Also the result for U+0081 and the other unused places: the byte exists, but this table has
    // no character for it.
    return -1;
}

QByteArray windows1252(const QString& text) {
    QByteArray out;
    // A question mark stands for what the code page lacks, so an expected file built from such
    // text would differ from the program. The callers use this only for text that fits.
    for (const QChar c : text) out += char(codePageByte(c) < 0 ? '?' : codePageByte(c));
    return out;
}

// The window's own file layout: one quoted string, inner quotation marks
// doubled, then CR LF.
QString quotedFile(const QString& program) {
    // replace() changes the string it is called on, so it works on a copy. The program a|\"b\"
    // thus becomes \"a|\"\"b\"\"\" and CR LF; only the marks of the text are doubled, not the two
    // outer ones.
    return u'"' + QString(program).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QStringLiteral("\"\r\n");
}

const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QByteArray Utf16LeMark("\xFF\xFE");
const QByteArray Utf16BeMark("\xFE\xFF");

// Each program prints the one line it holds in quotation marks.
const QString Words = QStringLiteral("caf\u00E9 na\u00EFve \u20AC \u03B1");
const QString CodePageWords = QStringLiteral("caf\u00E9 na\u00EFve \u20AC");  // the code page has no alpha
// The only quotation marks are the two around the words. The tests rely on that when they cut the
// words out again with section().
QString printing(const QString& words) { return QStringLiteral("START\r\nPRINT \"") + words + QStringLiteral("\"\r\nFINISH"); }

struct EncodingCase {
    const char* name;
    QString program;  // what the pane shows once the file is open
    // The file as it is stored: `encode` turns the window's layout of a
    // program into bytes the way this file was written.
    std::function<QByteArray(const QString&)> encode;
    // The file as the student found it (empty: written by `encode`).
    QByteArray found;
};

struct OtherEncodings : FilesFixture, ::testing::WithParamInterface<EncodingCase> {};

// Follows one file through open, run, save and reopen. The window has to remember the encoding it
// found, since the saved bytes are compared with the same encoding and not just with the same
// text.
TEST_P(OtherEncodings, OpenRunAndSaveBackUnchanged) {
    const EncodingCase& c = GetParam();
    // Serves twice: as the file to open, unless the case brings its own, and as the bytes expected
    // from the save.
    const QByteArray written = c.encode(quotedFile(c.program));
    write(path("in.MLQ"), c.found.isEmpty() ? written : c.found);
    answers = {platform::vbNo};
    openPaths << path("in.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), c.program);
    EXPECT_EQ(platform::msgBoxLog().size(), prompts()) << "no message but the save prompt";

    // RUN prints what the program's line says.
    w->RunButtonClick();
    // Cutting at quotation marks, part 1 is what stands between the first and the second one,
    // which is the text that RUN has to print.
    const QString words = c.program.section(u'"', 1, 1);
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n") + words);

    // Saved, it is stored as it was found; opened again, it is the same program.
    platform::clearMsgBoxLog();
    savePaths << path("out.MLQ");
    w->toolbarClick(2);
    EXPECT_TRUE(platform::msgBoxLog().empty()) << "nothing is lost, nothing to ask";
    // For the file found without quotation marks and with LF, this means that the encoding stays
    // but the layout becomes the window's own: one quoted string with CR LF.
    EXPECT_EQ(read(path("out.MLQ")), written);
    EXPECT_TRUE(w->unload(platform::Form::FormControlMenu)) << "saved: closing asks nothing";
    EXPECT_EQ(prompts(), 0u);
    // A new window knows nothing of the first file's encoding, so the second open has to work it
    // out from the saved file alone.
    w = &platform::instance<Programming>();
    openPaths << path("out.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), c.program);
}

// These lambdas are the ways a file can be stored. Those with a mark put it in front of the whole
// text, before the opening quotation mark.
const auto AsUtf8 = [](const QString& t) { return t.toUtf8(); };
const auto AsUtf8WithMark = [](const QString& t) { return Utf8Mark + t.toUtf8(); };
const auto AsUtf16Le = [](const QString& t) { return Utf16LeMark + utf16(t, false); };
const auto AsUtf16Be = [](const QString& t) { return Utf16BeMark + utf16(t, true); };
const auto AsCodePage = [](const QString& t) { return windows1252(t); };

INSTANTIATE_TEST_SUITE_P(
    Files, OtherEncodings,
    ::testing::Values(
        EncodingCase{"Utf8WithoutAMark", printing(Words), AsUtf8, {}},
        EncodingCase{"Utf8WithItsMark", printing(Words), AsUtf8WithMark, {}},
        EncodingCase{"Utf16LittleEndianWithItsMark", printing(Words), AsUtf16Le, {}},
        EncodingCase{"Utf16BigEndianWithItsMark", printing(Words), AsUtf16Be, {}},
        EncodingCase{"TheWindowsOwnFiles", printing(CodePageWords), AsCodePage, {}},
        EncodingCase{"Utf8WithoutQuotesAsOtherEditorsWriteIt", printing(Words) + QStringLiteral("\r\n"), AsUtf8,
                     printing(Words).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8() + "\n"},
        EncodingCase{"Utf16WithACharacterOfTwoUnits", printing(QStringLiteral("\U0001F600 ok")), AsUtf16Le, {}},
        EncodingCase{"Utf8WithACharacterOfFourBytes", printing(QStringLiteral("\U0001F600 ok")), AsUtf8, {}}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

struct NotTextCase {
    const char* name;
    QByteArray file;
};

struct NotText : FilesFixture, ::testing::WithParamInterface<NotTextCase> {};

// Uses the full text of the message, so that a file refused for another reason, such as a failed
// read, does not pass.
TEST_P(NotText, IsRefusedWithAClearMessage) {
    write(path("bad.MLQ"), GetParam().file);
    EXPECT_EQ(refusalOf(path("bad.MLQ")),
              QStringLiteral("The file %1 is not a text file, so it cannot be opened as a program.")
                  .arg(u'"' + QDir::toNativeSeparators(path("bad.MLQ")) + u'"'));
}

// Plain letters in UTF-16 have a zero in each second byte, so without the mark such a file looks
// binary. The control character bytes are given with their length, 6, because a QByteArray made
// from a plain literal would end at its first zero.
INSTANTIATE_TEST_SUITE_P(
    Files, NotText,
    ::testing::Values(NotTextCase{"Utf16WithoutItsMark", utf16(QStringLiteral("\"PRINT 1\"\r\n"), false)},
                      NotTextCase{"Utf16ControlCharacters", Utf16BeMark + QByteArray("\0\x01\0\x02\0\x03", 6)},
                      NotTextCase{"Utf8ControlCharacters", QByteArray("caf\xC3\xA9\x02\x03")}),
    [](const ::testing::TestParamInfo<NotTextCase>& info) { return std::string(info.param.name); });

TEST_F(FilesFixture, CodePageBytesThatWouldReadAsUtf8AreSavedWithTheUtf8Mark) {
    // "\u00C3\u00A9" in the code page is the UTF-8 of "\u00E9": saved so, it
    // would open as the one letter. The file says it is UTF-8 instead.
    const QString program = QStringLiteral("PRINT \"\u00C3\u00A9\"");
    w->setProgramText(program);
    savePaths << path("mark.MLQ");
    w->toolbarClick(2);
    // The two letters take four bytes here, C3 83 C2 A9, instead of the two that would read back
    // as one letter. The mark in front settles how the file is to be read.
    EXPECT_EQ(read(path("mark.MLQ")), Utf8Mark + quotedFile(program).toUtf8());
    w->setProgramText(QStringLiteral("Programming Pane.\r\n"));
    answers = {platform::vbNo};
    openPaths << path("mark.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), program);
}

TEST_F(FilesFixture, ASampleChosenAfterAUnicodeFileIsSavedAsTheWindowsOwnFiles) {
    write(path("wide.MLQ"), AsUtf16Le(quotedFile(printing(Words))));
    openPaths << path("wide.MLQ");
    answers = {platform::vbNo};
    w->toolbarClick(1);
    ASSERT_EQ(w->programText(), printing(Words));
    // The sample is a new program and must not inherit the UTF-16 form of the file that was open
    // before.
    w->chooseSample(10);
    savePaths << path("sample.MLQ");
    w->toolbarClick(2);
    EXPECT_EQ(read(path("sample.MLQ")), windows1252(quotedFile(w->programText())));
}

// ---- Characters the code page lacks -------------------------------------------------------

struct TypedCase {
    const char* name;
    QString words;
};

struct TypedProgram : FilesFixture, ::testing::WithParamInterface<TypedCase> {
    // Types `text` into the program pane, a character (or a pair of UTF-16
    // halves) a key.
    void type(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString character(text[i]);
            // Both halves go into one key press, as a keyboard or input method would send them.
            // Two events would put a lone half into the pane for a moment.
            if (text[i].isHighSurrogate() && i + 1 < text.size()) character += text[++i];
            // The key code is 0 because only the event's text matters to what is typed.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
            QApplication::sendEvent(w->Program, &press);
        }
    }
};

TEST_P(TypedProgram, IsSavedWithEveryCharacterAndOpensTheSame) {
    const QString words = GetParam().words;
    // The statements are separated by colons on a single line, so the whole program can be typed
    // without pressing Enter.
    const QString program = QStringLiteral("START: PRINT \"") + words + QStringLiteral("\": FINISH");
    // Selects the window's first text, so that the first typed character replaces it.
    // setProgramText() is not used, since the point is text that came in by keyboard.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(w->Program, &selectAll);
    type(program);
    ASSERT_EQ(w->programText(), program);

    // The characters the code page has no byte for, each once.
    QStringList outside;
    // Walks over whole characters and not UTF-16 units, so an emoji is looked at, and later named,
    // as one.
    for (const uint u : program.toUcs4()) {
        const QString c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        // More than one unit means a character above U+FFFF, which the code page cannot have; the
        // size is tested first so that no half is looked up. The Omega that is typed twice in one
        // case is listed once.
        if ((c.size() > 1 || codePageByte(c[0]) < 0) && !outside.contains(c)) outside << c;
    }
    savePaths << path("typed");
    w->toolbarClick(2);
    const QByteArray saved = read(path("typed.MLQ"));
    if (outside.isEmpty()) {
        // All in the code page: stored as the window's own files are.
        EXPECT_EQ(saved, windows1252(quotedFile(program)));
        EXPECT_TRUE(platform::msgBoxLog().empty());
    } else {
        // The change of form applies to the whole file: characters the code page does have, such
        // as the euro sign, are written in UTF-8 too.
        EXPECT_EQ(saved, Utf8Mark + quotedFile(program).toUtf8());
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        const platform::MsgBoxCall& said = platform::msgBoxLog()[0];
        // All flags are compared: it is a notice with one button and the information icon, not a
        // question or a warning, because nothing was lost.
        EXPECT_EQ(said.buttons, platform::vbOKOnly | platform::vbInformation);
        EXPECT_TRUE(said.prompt.contains(QStringLiteral("saved as Unicode (UTF-8)"))) << said.prompt.toStdString();
        EXPECT_TRUE(said.prompt.contains(QStringLiteral("every character is kept"))) << said.prompt.toStdString();
        EXPECT_FALSE(said.prompt.contains(QStringLiteral("question mark"))) << said.prompt.toStdString();
        for (const QString& c : outside) {
            // At least four digits, filled with zeros: U+03B1 for alpha, while the emoji has five,
            // U+1F600.
            const QString code = QString::number(c.toUcs4()[0], 16).toUpper().rightJustified(4, u'0');
            EXPECT_TRUE(said.prompt.contains(QStringLiteral("\"%1\" (U+%2)").arg(c, code)))
                << said.prompt.toStdString();
        }
    }
    // Saved as it stands: closing asks nothing.
    EXPECT_TRUE(w->unload(platform::Form::FormControlMenu));
    EXPECT_EQ(prompts(), 0u);

    // Opened again, it is the same program, and RUN prints its words.
    w = &platform::instance<Programming>();
    openPaths << path("typed.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), program);
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n") + words);
    // Saved again, the file keeps its form, with nothing more to say.
    platform::clearMsgBoxLog();
    savePaths << path("again.MLQ");
    w->toolbarClick(2);
    // The opened file was already in this form, so nothing changes and the notice is not repeated.
    EXPECT_EQ(read(path("again.MLQ")), saved);
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, TypedProgram,
    ::testing::Values(TypedCase{"Alpha", QStringLiteral("\u03B1")},
                      TypedCase{"Euro", QStringLiteral("\u20AC 5")},
                      TypedCase{"Emoji", QStringLiteral("\U0001F600 ok")},
                      TypedCase{"Cjk", QStringLiteral("\u4E2D\u6587")},
                      TypedCase{"PlainAscii", QStringLiteral("Hello, world")},
                      TypedCase{"AccentsAndQuotesOfTheCodePage",
                                QStringLiteral("caf\u00E9 \u201Cna\u00EFve\u201D \u0153")},
                      TypedCase{"CodePageAndOthersTogether", QStringLiteral("\u20AC \u03A9 \u00E9 \u263A \u03A9")}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// ---- Broken UTF-16 -----------------------------------------------------------------------

enum class Break { OddByte, LoneHigh, LoneLow };

struct BrokenCase {
    const char* name;
    bool bigEndian;
    // Decides the place that the message has to name: its bytes plus the two of the mark are the
    // offset, and its line ends give the line.
    QString before;  // the text in front of the break
    Break broken;
    QString after;  // the text after it
};

struct BrokenUtf16 : FilesFixture, ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenUtf16, SaysWhereTheCharacterBreaks) {
    const BrokenCase& c = GetParam();
    const QByteArray mark = c.bigEndian ? Utf16BeMark : Utf16LeMark;
    QByteArray file = mark + utf16(c.before, c.bigEndian);
    const qsizetype offset = file.size();
    // The two values are the high and the low half of one emoji, each put into the file without
    // its partner. For an odd byte the value is not used.
    const char16_t half = c.broken == Break::LoneHigh ? 0xD83D : 0xDE00;
    // A single byte at the end leaves a last unit of only half its size. The cases of this kind
    // have nothing after the break, since further units would be shifted by one byte.
    if (c.broken == Break::OddByte) file += 'y';
    else file += utf16(QString(QChar(half)), c.bigEndian);
    file += utf16(c.after, c.bigEndian);
    write(path("broken.MLQ"), file);
    // The line of the break: one more than the line ends in front of it.
    const qsizetype line = 1 + c.before.count(QStringLiteral("\r\n"));

    const QString said = refusalOf(path("broken.MLQ"));
    EXPECT_TRUE(namesFile(said, path("broken.MLQ"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("is UTF-16 text with a broken character"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("at byte offset %1, line %2").arg(offset).arg(line)))
        << said.toStdString();
    if (c.broken != Break::OddByte) {
        // Only a lone half has a number to name; an odd byte is not a complete unit.
        EXPECT_TRUE(said.contains(QStringLiteral("U+") + QString::number(half, 16).toUpper())) << said.toStdString();
    }
    EXPECT_FALSE(said.contains(QStringLiteral("not a text file"))) << said.toStdString();
}

const QString ThreeLines = QStringLiteral("\"PRINT 1\r\nPRINT 2\r\nPRINT \"\"");

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenUtf16,
    ::testing::Values(
        BrokenCase{"OddLengthLittleEndian", false, quotedFile(QStringLiteral("PRINT 1\r\nPRINT 2")), Break::OddByte,
                   {}},
        BrokenCase{"OddLengthBigEndian", true, quotedFile(QStringLiteral("PRINT 1")), Break::OddByte, {}},
        BrokenCase{"OddLengthOnlyTheMark", false, {}, Break::OddByte, {}},
        BrokenCase{"LoneHighAtTheStart", false, {}, Break::LoneHigh, QStringLiteral("\"x\"\r\n")},
        BrokenCase{"LoneHighInTheMiddle", true, ThreeLines, Break::LoneHigh, QStringLiteral("y\"\"\"\r\n")},
        BrokenCase{"LoneHighAtTheEnd", false, quotedFile(QStringLiteral("PRINT 1\r\nPRINT 2")), Break::LoneHigh, {}},
        BrokenCase{"HighBeforeAnotherHigh", false, ThreeLines, Break::LoneHigh,
                   QStringLiteral("\U0001F600\"\"\"\r\n")},
        BrokenCase{"LoneLowAtTheStart", true, {}, Break::LoneLow, QStringLiteral("\"x\"\r\n")},
        BrokenCase{"LoneLowInTheMiddle", false, ThreeLines, Break::LoneLow, QStringLiteral("y\"\"\"\r\n")},
        BrokenCase{"LoneLowAtTheEnd", true, quotedFile(QStringLiteral("PRINT 1\r\nPRINT 2")), Break::LoneLow, {}},
        BrokenCase{"LoneLowAfterAWholePair", false, QStringLiteral("\"\U0001F600\r\n"), Break::LoneLow,
                   QStringLiteral("\"\r\n")}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace programfiles_test
