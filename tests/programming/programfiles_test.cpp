// The BASIC window's program files, save prompt and printing.
#include "platform/printer.h"
#include "platform/services.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavimo;

namespace {

const QString SavePrompt = QStringLiteral("Do you want to save your existing program?");
const QString SaveTitle = QStringLiteral("New Program or Change?");

struct FilesFixture : ::testing::Test {
    Programming* w = nullptr;
    QTemporaryDir dir;
    std::vector<int> answers;          // message box answers, in order
    QStringList openPaths, savePaths;  // file dialog answers, in order
    std::vector<platform::FileDialogCall> dialogs;
    int copies = 1;
    bool printDialogOk = true;

    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        platform::setMsgBoxHandler([this](const platform::MsgBoxCall&) {
            if (answers.empty()) return int(platform::vbOK);
            const int a = answers.front();
            answers.erase(answers.begin());
            return a;
        });
        platform::setFileDialogHandler([this](const platform::FileDialogCall& call) {
            dialogs.push_back(call);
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
    void TearDown() override {
        answers.assign(8, platform::vbNo);
        platform::Printer::instance().KillDoc();
        platform::unloadInstance<Programming>();
        platform::flushDeletes();
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
        platform::installTestServices();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    std::vector<platform::PrintedItem> texts() const {
        std::vector<platform::PrintedItem> t;
        for (const auto& item : platform::Printer::printed())
            if (!item.picture) t.push_back(item);
        return t;
    }
    size_t prompts() const {
        size_t n = 0;
        for (const auto& m : platform::msgBoxLog()) n += m.prompt == SavePrompt;
        return n;
    }
};

TEST_F(FilesFixture, SaveWritesOneQuotedStringAndOpenReadsItBack) {
    const QString program = QStringLiteral("START\r\nPRINT \"Hello\" & \"\"\r\n  x = 1  \r\nFINISH\r\n");
    w->setProgramText(program);
    savePaths << path("mine");  // no extension given
    w->toolbarClick(2);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].filter.contains(QStringLiteral("*.MLQ")));
    EXPECT_EQ(read(path("mine.MLQ")), ("\"" + program + "\"\r\n").toLatin1());

    w->setProgramText(QStringLiteral("Programming Pane.\r\n"));
    openPaths << path("mine.MLQ");
    w->toolbarClick(1);
    // The closing quotation mark comes back as a blank; the line end stays.
    EXPECT_EQ(w->programText(), program + QStringLiteral(" \r\n"));
    EXPECT_EQ(w->LoadedText, program + QStringLiteral(" \r\n"));
    EXPECT_EQ(prompts(), 0u);
}

TEST_F(FilesFixture, CleanLoadedTextCases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"\"abc\"\r\n", "abc \r\n"},
        {"\"a \"\"b\"\" c\"\r\n", "a \"\"b\"\" c \r\n"},
        {"abc\"", "abc "},
        {"\"abc", "abc"},
        {"abc", "abc"},
        {"", ""},
        {"\"", ""},
    };
    for (const Case& c : cases) {
        QString t = QString::fromUtf8(c.in);
        Programming::CleanLoadedText(t);
        EXPECT_EQ(t, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST_F(FilesFixture, OpenOfAMissingFileOrCancelKeepsThePane) {
    w->setProgramText(QStringLiteral("Programming Pane.\r\nmine"));
    openPaths << path("none.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), QStringLiteral("Programming Pane.\r\nmine"));
    w->toolbarClick(1);  // dialog cancelled
    EXPECT_EQ(w->programText(), QStringLiteral("Programming Pane.\r\nmine"));
    EXPECT_TRUE(w->LoadedText.isEmpty());
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].directory.isEmpty());  // starts in the program's folder
}

TEST_F(FilesFixture, OpenShowsThePanesAndAsksFirstForAChangedProgram) {
    write(path("p.MLQ"), "\"FROM FILE\"\r\n");
    w->toolbarClick(9);
    w->setProgramText(QStringLiteral("my own work"));
    answers = {platform::vbCancel};
    openPaths << path("p.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(prompts(), 1u);
    EXPECT_TRUE(dialogs.empty());  // Cancel stops before the dialog
    EXPECT_EQ(w->programText(), QStringLiteral("my own work"));
    EXPECT_TRUE(w->Program->isVisibleTo(w));

    answers = {platform::vbNo};
    w->toolbarClick(1);
    EXPECT_EQ(w->programText(), QStringLiteral("FROM FILE \r\n"));
    // Reading it again: the pane equals what was loaded, no question.
    openPaths << path("p.MLQ");
    w->toolbarClick(1);
    EXPECT_EQ(prompts(), 2u);
}

TEST_F(FilesFixture, SavePromptOnlyForRealChanges) {
    struct Case {
        QString text;
        bool asks;
    } cases[] = {
        {basicSamples()[5].text, false},
        {basicSamples()[5].text.toLower(), false},  // a sample in other letter case
        {QStringLiteral("Programming Pane.\r\nPRINT 1"), false},
        {QStringLiteral("my program pane"), true},  // "Pane" is case-sensitive
        {basicSamples()[5].text + QStringLiteral("x"), true},
    };
    for (const Case& c : cases) {
        platform::clearMsgBoxLog();
        w->setProgramText(c.text);
        bool cancel = false;
        answers = {platform::vbNo};
        w->AskToSaveProgram(cancel);
        EXPECT_EQ(prompts(), c.asks ? 1u : 0u) << c.text.toStdString();
        EXPECT_FALSE(cancel);
    }
    ASSERT_FALSE(platform::msgBoxLog().empty());
    EXPECT_EQ(platform::msgBoxLog().back().title, SaveTitle);
    EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbYesNoCancel);
}

TEST_F(FilesFixture, YesSavesAndCancelKeepsTheProgramOnSampleChoice) {
    w->setProgramText(QStringLiteral("my work"));
    answers = {platform::vbCancel};
    w->chooseSample(6);
    EXPECT_EQ(w->programText(), QStringLiteral("my work"));

    answers = {platform::vbYes};
    savePaths << path("kept.MLQ");
    w->chooseSample(6);
    EXPECT_EQ(read(path("kept.MLQ")), QByteArray("\"my work\"\r\n"));
    EXPECT_EQ(w->programText(), basicSamples()[5].text);
}

TEST_F(FilesFixture, ClosingAChangedProgramAsksAndCancelKeepsTheWindow) {
    w->setProgramText(QStringLiteral("unsaved"));
    answers = {platform::vbCancel};
    EXPECT_FALSE(w->unload(platform::Form::FormControlMenu));
    EXPECT_TRUE(w->isLoaded());
    answers = {platform::vbNo};
    EXPECT_TRUE(w->unload(platform::Form::FormControlMenu));
    EXPECT_EQ(prompts(), 2u);
}

TEST_F(FilesFixture, PrintedPageHoldsHeaderAndEveryLine) {
    w->setProgramText(QStringLiteral("  START\r\nPRINT 1\r\n\r\nFINISH  "));
    w->toolbarClick(3);
    EXPECT_EQ(platform::Printer::documentsSent(), 1);
    const auto t = texts();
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
        if (i > 0) EXPECT_GT(t[size_t(3 + i)].y, t[size_t(2 + i)].y);
    }
    EXPECT_EQ(t[3].y, 2100);
}

TEST_F(FilesFixture, PrintRunPrintsTheRunPaneInAsManyJobsAsCopies) {
    w->chooseSample(10);  // Operators.
    w->RunButtonClick();
    copies = 2;
    w->toolbarClick(4);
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
    EXPECT_EQ(platform::Printer::documentsSent(), 2);
}

TEST_F(FilesFixture, CommentLinesPrintSmallerIndentedAndInPieces) {
    const QString longRem = QStringLiteral("REM ") + QString(30, QLatin1Char('w')).append(QLatin1Char(' ')).repeated(3);
    w->setProgramText(QStringLiteral("REM short\r\nx = \"NOREMORSE\"\r\n") + longRem + QStringLiteral("\r\nEND"));
    w->toolbarClick(3);
    const auto t = texts();
    ASSERT_GE(t.size(), 8u);
    EXPECT_EQ(t[3].text, QString(20, QLatin1Char(' ')) + QStringLiteral("REM short"));
    EXPECT_EQ(t[3].fontSize, 9);
    EXPECT_EQ(t[4].text, QString(20, QLatin1Char(' ')) + QStringLiteral("x = \"NOREMORSE\""));  // "REM" in a word
    // 20 + 4 + 3 x 31 = 117 characters: one piece of 86, then the rest below.
    const QString w30(30, QLatin1Char('w'));
    EXPECT_EQ(t[5].text, QString(20, QLatin1Char(' ')) + QStringLiteral("REM ") + w30 + u' ' + w30);
    EXPECT_EQ(t[6].text, w30 + u' ');
    EXPECT_DOUBLE_EQ(t[6].y, t[5].y + 200);
    EXPECT_EQ(t[7].text, QStringLiteral("END"));
    EXPECT_EQ(t[7].fontSize, 9);  // the size stays for the rest of the print
    EXPECT_GT(t[7].y, t[6].y);

    // The next print starts again at 10.
    platform::Printer::clearPrinted();
    w->toolbarClick(3);
    EXPECT_EQ(texts()[1].fontSize, 10);
}

TEST_F(FilesFixture, AnUnbrokenCommentStillPrintsWhole) {
    const QString word(250, QLatin1Char('R'));
    w->setProgramText(QStringLiteral("REM") + word + QStringLiteral("\r\nEND"));
    w->toolbarClick(3);
    const auto t = texts();
    QString printed;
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
    ASSERT_EQ(t.size(), 153u);
    EXPECT_EQ(t.back().text, QStringLiteral("PRINT 150"));
    EXPECT_GT(t.back().page, 1);
    const double pageHeight = platform::Printer::instance().ScaleHeight();
    platform::Printer::instance().KillDoc();  // asking the page size began a document
    for (const auto& item : t) EXPECT_LT(item.y, pageHeight) << item.text.toStdString();
}

TEST_F(FilesFixture, PrinterFailureIsReportedAndNothingIsSent) {
    platform::Printer::setOutputFile(path("missing/folder/print.pdf"));
    w->toolbarClick(3);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("There was a problem printing to your printer."));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(platform::msgBoxLog()[0].title.isEmpty());
    EXPECT_EQ(platform::Printer::documentsSent(), 0);
    EXPECT_FALSE(platform::Printer::instance().isPrinting());
}

}  // namespace
