/*
 * Drives the BASIC window through its buttons, toolbar, sample list and pane calls, and checks
 * what the program pane, the run pane and the cursor hold afterwards. WindowFixture opens the
 * window before each test, with message boxes answered by a fixed rule and input boxes fed from
 * `answers`, and unloads it afterwards, so no pane text passes from one test to the next.
 * StatementButtons adds a table of cases to that fixture, in which a "|" in the text stands for
 * the cursor. Expected texts use CR LF line ends, while cursor positions count a line end as one
 * character.
 */
#include "platform/services.h"
#include "app/topicwindows.h"
#include "library/shared.h"
#include "programming/inputtextform.h"
#include "programming/programming.h"
#include "shell/menucommands.h"
#include "shell/theory.h"
#include "tests/programming/programmingtest.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace tavimo;

namespace programmingwindow_test {

struct WindowFixture : ::testing::Test {
    // Borrowed from the platform, which holds the one instance; not to be used once TearDown has
    // unloaded it.
    Programming* w = nullptr;
    // Taken from the front, one for each input box. A test may fill it after SetUp, since the
    // handler reads it at each call.
    QStringList answers;

    // Both handlers are in place before the window is created, so a box shown while it loads is
    // answered too.
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        // A changed program is replaced or left without saving it; every other
        // box takes its first button.
        platform::setMsgBoxHandler([](const platform::MsgBoxCall& m) {
            // Tested before the buttons, so this box gets No whatever buttons it carries.
            if (m.title == QStringLiteral("New Program or Change?")) return int(platform::vbNo);
            // Indexed by the button set of the box, from 0 (OK alone) to 5 (Retry and Cancel).
            const int first[] = {platform::vbOK, platform::vbOK, platform::vbAbort, platform::vbYes, platform::vbYes,
                                 platform::vbRetry};
            // The low three bits hold the button set; the mask drops the icon and default button
            // flags. For example 36 is 32 + 4, which gives entry 4, Yes. Values 6 and 7 lie past
            // the table and get OK.
            return (m.buttons & 7) < 6 ? first[m.buttons & 7] : int(platform::vbOK);
        });
        // With no answers left the box returns an empty text, which is still an answer, unlike
        // std::nullopt.
        platform::setInputBoxHandler([this](const platform::InputBoxCall&) -> std::optional<QString> {
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        w = &platform::instance<Programming>();
    }
    // The window is unloaded while the handlers of SetUp still stand, so a question about a
    // changed program is answered No. Flushing the deletes then finishes its removal before the
    // next test asks for an instance.
    void TearDown() override {
        platform::unloadInstance<Programming>();
        platform::flushDeletes();
        platform::installTestServices();
    }
    // The match is exact, so the full stop in a title counts. An unknown title gives -1.
    int item(const char* title) const { return w->Combo1->findText(QString::fromUtf8(title)); }
    void choose(const char* title) { w->chooseSample(item(title)); }
    // Without `anchorEnd` nothing is selected. With it, `pos` becomes the fixed end and
    // `anchorEnd` the end where the cursor stands: putCursor(2, 4) in "abcdef" selects "cd" and
    // leaves the cursor at 4.
    void putCursor(int pos, int anchorEnd = -1) {
        QTextCursor c = w->Program->textCursor();
        c.setPosition(pos);
        if (anchorEnd >= 0) c.setPosition(anchorEnd, QTextCursor::KeepAnchor);
        // textCursor() gives a copy, so the pane changes only when the copy is set back.
        w->Program->setTextCursor(c);
    }
};

TEST_F(WindowFixture, LoadsWithPanesListAndNotes) {
    EXPECT_EQ(w->Caption(), QStringLiteral("BASIC Programming."));
    EXPECT_EQ(w->objectName(), QStringLiteral("Programming"));
    EXPECT_EQ(w->programText(), QStringLiteral("Programming Pane.\r\n"));
    EXPECT_EQ(w->runText(), QStringLiteral("Run Pane.\r\n"));
    ASSERT_EQ(w->Combo1->count(), 14);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("Sample Code."));
    EXPECT_EQ(w->Combo1->itemText(13), QStringLiteral("VBScript."));
    // The index of a statement button is a key, not a place in a row: there are 17 buttons, yet
    // the cases below use index 20.
    EXPECT_EQ(w->StateMents.size(), 17u);
    EXPECT_EQ(w->Functions.size(), 36u);
    EXPECT_EQ(w->Functions.at(18)->text(), QStringLiteral("&&"));  // shows one "&"
    EXPECT_TRUE(w->Label1->text().endsWith(QStringLiteral(
        "BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.\r\n\r\nVisit the Microsoft web site and search "
        "Microsoft VBScript Language Reference, for lots of additional programming information.")));
    EXPECT_EQ(w->Width(), Programming::WindowWidth);
    EXPECT_EQ(w->Height(), Programming::WindowHeight);
}

// Entry 0 is the heading of the list, so choosing it leaves the pane alone. A real sample replaces
// the program, but the run pane keeps its text until a run.
TEST_F(WindowFixture, SampleChoiceReplacesProgramOnly) {
    w->chooseSample(0);
    EXPECT_EQ(w->programText(), QStringLiteral("Programming Pane.\r\n"));
    choose("Counting.");
    EXPECT_TRUE(w->programText().contains(QStringLiteral("CONST MAXCOUNT  = 12")));
    EXPECT_EQ(w->runText(), QStringLiteral("Run Pane.\r\n"));
}

// Runs three samples in one window. The exact comparison after the second shows that a run starts
// from an empty run pane.
TEST_F(WindowFixture, RunShowsExactlyWhatTheProgramPrints) {
    choose("Operators.");
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n78    432    12    66  72"));
    EXPECT_TRUE(w->convertedText().contains(QStringLiteral("SUM = A + B")));

    choose("Programming.");
    // One answer for each of the three input boxes; the program prints their sum, 1 + 2 + 3 = 6.
    answers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n6"));

    choose("Subroutines.");
    w->RunButtonClick();
    EXPECT_TRUE(w->runText().endsWith(QStringLiteral("\r\nDay =  3")));
    // The log was cleared in SetUp, so this covers all three runs.
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// The division by zero stops the run after "one" is printed: that line stays and one error box
// appears. The next run must show its own output alone, with nothing left from the failed one.
TEST_F(WindowFixture, FailedRunKeepsEarlierOutputAndWindowWorks) {
    w->setProgramText(QStringLiteral("START\r\nPRINT \"one\"\r\nx = 1 / 0\r\nFINISH\r\n"));
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\none"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
    choose("Operators.");
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n78    432    12    66  72"));
}

// The selected "cd" is neither replaced nor removed; the text goes in at 2, where the selection
// starts. "ABS(  )" has 7 characters, so the cursor ends at 2 + 7 = 9, and the next button inserts
// there.
TEST_F(WindowFixture, InsertGoesInFrontOfSelection) {
    w->setProgramText(QStringLiteral("abcdef"));
    putCursor(2, 4);
    w->FunctionsClick(0);
    EXPECT_EQ(w->programText(), QStringLiteral("abABS(  )cdef"));
    EXPECT_EQ(w->Program->textCursor().position(), 9);
    w->FunctionsClick(18);
    EXPECT_EQ(w->programText(), QStringLiteral("abABS(  ) &cdef"));
}

// The block ends with a line end, so the second one starts on a fresh line without an extra break.
TEST_F(WindowFixture, BlockButtonPressedTwiceInsertsTwice) {
    w->setProgramText(QString());
    w->StateMentsClick(9);
    w->StateMentsClick(9);
    const QString block = QStringLiteral("FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n");
    EXPECT_EQ(w->programText(), block + block);
}

// The cursor stands at the start, yet the SUB goes below the last line, after an empty one. The
// click picks the statement, and handOver then passes the line as entered, whose trailing blank is
// dropped.
TEST_F(WindowFixture, SubLineGoesToTheEnd) {
    w->setProgramText(QStringLiteral("START\r\nFINISH"));
    putCursor(0);
    w->StateMentsClick(5);
    w->handOver(QStringLiteral("SUB Mine "));
    EXPECT_EQ(w->programText(),
              QStringLiteral("START\r\nFINISH\r\n\r\nSUB Mine\r\n\r\n     Add your code here....\r\n\r\nEND SUB"));
}

TEST_F(WindowFixture, PasteUsesCutBufferNotClipboard) {
    // Nothing has been cut yet, so pasting leaves the pane as it was.
    w->toolbarClick(7);
    EXPECT_EQ(w->programText(), QStringLiteral("Programming Pane.\r\n"));
    w->setProgramText(QStringLiteral("abcdef"));
    putCursor(1, 3);
    w->toolbarClick(5);
    EXPECT_EQ(w->programText(), QStringLiteral("adef"));
    EXPECT_EQ(w->CutBuffer, QStringLiteral("bc"));
    // A different text on the system clipboard shows which source the paste reads: "bc" from
    // CutBuffer must appear, not "other".
    QApplication::clipboard()->setText(QStringLiteral("other"));
    putCursor(4);
    w->toolbarClick(7);
    EXPECT_EQ(w->programText(), QStringLiteral("adefbc"));
}

TEST_F(WindowFixture, NotesAndProgramViews) {
    w->toolbarClick(9);
    // isVisibleTo tells whether the pane would show if the window did, so the check holds even
    // while the window itself is hidden.
    EXPECT_TRUE(w->Label1->isVisibleTo(w));
    EXPECT_FALSE(w->Program->isVisibleTo(w));
    w->toolbarClick(8);
    EXPECT_FALSE(w->Label1->isVisibleTo(w));
    EXPECT_TRUE(w->RunProg->isVisibleTo(w));
}

}  // namespace

namespace programmingwindow_test {

TEST_F(WindowFixture, ActivationCentresAndKeepsSize) {
    w->setWidth(5000);
    w->Form_Resize();
    EXPECT_EQ(w->Width(), Programming::WindowWidth);
    EXPECT_EQ(w->Height(), Programming::WindowHeight);
    // Set away from 1 so that the reset made by activation can be seen.
    DrawYScale = 3;
    w->Form_Activate();
    EXPECT_EQ(DrawYScale, 1);
    const QRect main = mainWindowTwips();
    // 15 twips are one pixel here, the rounding allowed when a place in twips becomes whole
    // pixels.
    EXPECT_NEAR(w->Top(), (main.height() - Programming::WindowHeight) / 2, 15);
    EXPECT_NEAR(w->Left(), (main.width() - Programming::WindowWidth) / 2, 15);
}

TEST_F(WindowFixture, MenuItemEightOpensTheWindow) {
    installTopicWindows();
    const EditorWindowEntry* entry = editorWindowForMenu(8);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(bool(entry->factory));
    // The factory must give the window already open, not a second one.
    EXPECT_EQ(entry->factory(), w);
}

TEST_F(WindowFixture, ShowAppendsAndClearEmpties) {
    // Removes the text the pane loads with. Show puts a line end in front of each line, which is
    // why run output starts with an empty first line.
    w->RunProg->clear();
    w->Show(QStringLiteral("a"));
    w->Show(QStringLiteral("b"));
    EXPECT_EQ(w->runText(), QStringLiteral("\r\na\r\nb"));
    w->Clear();
    EXPECT_TRUE(w->runText().isEmpty());
}

}  // namespace

namespace programmingwindow_test {

TEST_F(WindowFixture, LineStatementsWaitForTheEntryDialog) {
    w->setProgramText(QStringLiteral("x"));
    // The click only records the statement; the program stays "x" until a line is handed over.
    w->StateMentsClick(1);
    EXPECT_EQ(w->LastStatementIndex, 1);
    EXPECT_EQ(w->programText(), QStringLiteral("x"));
    const auto texts = Programming::lineEntryTexts(1);
    EXPECT_EQ(texts.word, QStringLiteral("PRINT"));
    EXPECT_EQ(texts.example, QStringLiteral("EXAMPLE : PRINT variable name or \"Message\" or function. Use join '&&' "
                                            "operator and spaces to format line. eg. PRINT \"Message\"&&ABC&&\" "
                                            "Amount = \"&&123"));
    // An entered line goes on a line of its own after the cursor's line, on every OK alike.
    putCursor(1);
    w->handOver(QStringLiteral("PRINT A "));
    // The cursor stands at the end of the line just inserted, so an equal line goes below it and
    // is not dropped as a duplicate.
    w->handOver(QStringLiteral("PRINT A "));
    EXPECT_EQ(w->programText(), QStringLiteral("x\r\nPRINT A\r\nPRINT A"));
}

}  // namespace

namespace programmingwindow_test {

// The keypad as the student sees it: captions by row, left to right; the
// last four rows hold two wide buttons at the left and right.
TEST_F(WindowFixture, KeypadAndLeftColumnStandWhereTheyBelong) {
    // An empty caption marks a place without a button, which the loop skips.
    const char* keypad[][3] = {
        {"ABS", "ATN", "COS"}, {"EXP", "SIN", "INT"}, {"LOG", "TAN", "RND"}, {"SQR", ".", "="},
        {"^", "*", "/"},       {"+", "\"", "-"},      {"&&", "<", ">"},       {"1", "2", "3"},
        {"4", "5", "6"},       {"7", "8", "9"},       {"0", "MID", "LEN"},    {"CINT", "", "CSTR"},
        {"CONST", "", "DATE"}, {"LCASE", "", "UCASE"}, {"LEFT", "", "RIGHT"},
    };
    // Gives the first button with this caption, or null, so captions must be distinct within the
    // window.
    auto button = [this](const QString& caption) -> QPushButton* {
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    };
    // Qt geometry is in pixels relative to the parent; at 15 twips a pixel the expected values are
    // multiples of 15.
    auto twips = [](const QWidget* b) {
        const QRect r = b->geometry();
        return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
    };
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QString caption = QString::fromUtf8(keypad[row][col]);
            if (caption.isEmpty()) continue;
            QPushButton* b = button(caption);
            ASSERT_NE(b, nullptr) << keypad[row][col];
            const int top = 480 + 480 * row;
            // "TAN", row 2 and column 1, stands at left 12360 + 600 = 12960 and top 480 + 960 =
            // 1440. From row 11 on the middle place is empty, so the last choice is the right
            // button.
            const QRect expected = row < 11 ? QRect(12360 + 600 * col, top, 495, 375)
                                   : col == 0 ? QRect(12360, top, 855, 375)
                                              : QRect(13320, top, 735, 375);
            EXPECT_EQ(twips(b), expected) << keypad[row][col];
            EXPECT_FALSE(b->toolTip().isEmpty()) << keypad[row][col];
        }
    }
    // Listed from top to bottom, which is not the index order of StateMents: DO UNTIL LOOP is
    // twelfth here but has index 3.
    const char* column[] = {"INPUT", "PRINT", "LET", "ARRAY", "FUNCTION", "SUB", "CALL",
                            "REM", "IF THEN", "FOR/NEXT", "SELECT CASE", "DO UNTIL LOOP", "RUN"};
    for (int i = 0; i < 13; ++i) {
        QPushButton* b = button(QString::fromUtf8(column[i]));
        ASSERT_NE(b, nullptr) << column[i];
        const QRect r = twips(b);
        EXPECT_EQ(r.topLeft(), QPoint(120, 480 + 480 * i)) << column[i];
        EXPECT_EQ(r.width(), i == 7 || i == 12 ? 1305 : 1335) << column[i];
        EXPECT_FALSE(b->toolTip().isEmpty()) << column[i];
    }
    EXPECT_EQ(twips(w->RunButton).height(), 525);
    EXPECT_EQ(w->RunButton->toolTip(), QStringLiteral("Executes the program."));
    EXPECT_EQ(twips(w->Program), QRect(1560, 480, 10695, 5295));
    EXPECT_EQ(twips(w->RunProg), QRect(1560, 5880, 10695, 2805));
    EXPECT_EQ(twips(w->Label1), QRect(1560, 480, 10695, 8175));
    EXPECT_EQ(twips(w->Combo1).x(), 5280);
    EXPECT_EQ(twips(w->Combo1).width(), 4335);
    ASSERT_EQ(w->Toolbar1->actions().size(), 9);
    EXPECT_EQ(w->Toolbar1->actions()[3]->toolTip(), QStringLiteral("Print Run"));
    for (QAction* a : w->Toolbar1->actions()) EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
}

// Operators and the point bring a leading blank, digits and the quote do not. The indexes do not
// follow the keypad order: "1" is 4, "2" is 22 and "0" is 35.
TEST_F(WindowFixture, FunctionButtonsInsertTheirTexts) {
    const std::pair<int, const char*> cases[] = {
        {0, "ABS(  )"}, {11, " ."}, {16, " ="},  {18, " &"},  {21, "\""}, {24, "DATE"},
        {29, "CSTR(  )"}, {4, "1"}, {22, "2"}, {35, "0"}, {7, "RND(  )"}, {17, " ^"},
    };
    for (const auto& [index, text] : cases) {
        w->setProgramText(QString());
        w->FunctionsClick(index);
        EXPECT_EQ(w->programText(), QString::fromUtf8(text)) << index;
    }
}

}  // namespace

namespace programmingwindow_test {

// ---- Statement buttons never break a line ------------------------------------------------

struct StatementCase {
    // Becomes part of the test name, so it must be unique and hold no blanks or punctuation.
    const char* name;
    const char* program;  // "|" marks the cursor
    int button;           // the statement button
    // Null for buttons that insert at once, without the dialog.
    const char* entered;  // the line typed in the entry dialog (line statements)
    const char* result;   // "|" marks the cursor afterwards
};

struct StatementButtons : WindowFixture, ::testing::WithParamInterface<StatementCase> {};

// The pane text with CR LF line ends and the cursor's place, from a text with "|".
std::pair<QString, int> withCursor(const char* marked) {
    // Each text needs one "|". In "START\r\n|FINISH" the mark is at 7 with one line end before it,
    // so the cursor is 7 - 1 = 6.
    QString text = QString::fromUtf8(marked);
    const int at = int(text.indexOf(u'|'));
    text.remove(at, 1);
    // The cursor counts a line end as one character.
    const int cursor = at - int(text.left(at).count(QStringLiteral("\r\n")));
    return {text, cursor};
}

TEST_P(StatementButtons, InsertOnALineOfTheirOwn) {
    const StatementCase& c = GetParam();
    const auto [program, cursor] = withCursor(c.program);
    w->setProgramText(program);
    putCursor(cursor);
    // Clicks the real button, so its connection to the window is tested along with the insertion.
    w->StateMents.at(c.button)->click();
    if (c.entered) {
        // Looks up a dialog that is already loaded, so null means that the click opened none.
        InputTextForm* dialog = platform::loadedInstance<InputTextForm>();
        ASSERT_NE(dialog, nullptr);
        dialog->InputValue->setText(QString::fromUtf8(c.entered));
        dialog->OK->click();
    }
    const auto [result, after] = withCursor(c.result);
    EXPECT_EQ(w->programText(), result);
    EXPECT_EQ(w->Program->textCursor().position(), after);
}

const char* const ForBlock = "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n";

// A cursor within or after a line sends the insertion below that whole line; at the start of a
// line it goes above, and an empty line is used itself. The FOR and IF blocks bring their own
// final line end, while the DO block and entered lines do not, so a break is added before a
// following line. Blanks on a blank line stay in front of the block. LEFT is part of an expression
// and goes in at the cursor.
INSTANTIATE_TEST_SUITE_P(
    Buttons, StatementButtons,
    ::testing::Values(
        StatementCase{"ForAfterALine", "PRINT \"Done\"|", 9, nullptr,
                      "PRINT \"Done\"\r\nFOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n|"},
        StatementCase{"ForWithinALine", "PRI|NT \"Done\"\r\nFINISH", 9, nullptr,
                      "PRINT \"Done\"\r\nFOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n|\r\nFINISH"},
        StatementCase{"ForAtTheStartOfALine", "START\r\n|FINISH", 9, nullptr,
                      "START\r\nFOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n|FINISH"},
        StatementCase{"ForOnAnEmptyLine", "START\r\n|\r\nFINISH", 9, nullptr,
                      "START\r\nFOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n|\r\nFINISH"},
        StatementCase{"DoAtTheStartOfALine", "START\r\n|FINISH", 3, nullptr,
                      "START\r\nDO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP|\r\nFINISH"},
        StatementCase{"DoAfterALine", "x = 1|\r\nFINISH", 3, nullptr,
                      "x = 1\r\nDO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP|\r\nFINISH"},
        StatementCase{"IfOnABlankLine", "START\r\n  |\r\nFINISH", 14, nullptr,
                      "START\r\n  IF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE \r\n\r\nAdd your code here ...\r\n"
                      "\r\nEND IF\r\n|\r\nFINISH"},
        StatementCase{"PrintLineAfterALine", "START|\r\nFINISH", 1, "PRINT \"Done\"",
                      "START\r\nPRINT \"Done\"|\r\nFINISH"},
        StatementCase{"PrintLineOnAnEmptyLine", "START\r\n|\r\nFINISH", 1, "PRINT \"Done\"",
                      "START\r\nPRINT \"Done\"|\r\nFINISH"},
        StatementCase{"RemLineAtTheStartOfALine", "|START", 20, "REM top", "REM top|\r\nSTART"},
        StatementCase{"LeftStaysWithinTheLine", "B = |", 16, "LEFT(A, 4)", "B = LEFT(A, 4)|"}),
    [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

TEST_F(WindowFixture, ForButtonAfterAPrintLineGivesAProgramThatRuns) {
    w->setProgramText(QStringLiteral("START\r\nPRINT \"Done\""));
    // The text holds one CR LF, counted as two in size() but as one by the cursor, so size() - 1
    // is the end of the PRINT line.
    putCursor(int(w->programText().size()) - 1);
    w->StateMents.at(9)->click();
    QString program = w->programText();
    program.replace(QStringLiteral("FOR    =   TO"), QStringLiteral("FOR I = 1 TO 2"));
    program.replace(QStringLiteral("Add your code here ..."), QStringLiteral("PRINT I"));
    // The block ends with a line end, so FINISH gets its own line.
    w->setProgramText(program + QStringLiteral("FINISH"));
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nDone\r\n1\r\n2"));
}

}  // namespace
