// The program line entry dialog driven as a student drives it from the BASIC
// window: a statement button opens it, keys build the line, OK inserts it.
#include "programming/inputtextform.h"

#include "programming/basicconverter.h"

#include "platform/services.h"
#include "programming/programming.h"
#include "shell/topicwindow.h"
#include "shell/valueentry.h"
#include "tests/common/testsupport.h"
#include "tests/programming/programmingtest.h"

#include <QApplication>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavimo;

namespace inputtextform_test {

constexpr int Print = 1;
constexpr int Let = 2;
constexpr int Sub = 5;
constexpr int Function = 7;

constexpr int KeyDelete = 18;
constexpr int KeySpace = 40;
constexpr int KeyAmpersand = 46;
constexpr int KeyComma = 39;

int letter(char c) { return c <= 'F' ? 10 + (c - 'A') : 19 + (c - 'G'); }

struct LineEntryTest : ::testing::Test {
    Programming* w = nullptr;

    void SetUp() override {
        platform::installTestServices();
        w = &platform::instance<Programming>();
    }
    void TearDown() override {
        platform::unloadInstance<InputTextForm>();
        // Leaving without saving the lines typed.
        platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbNo); });
        platform::unloadInstance<Programming>();
        platform::flushDeletes();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        platform::installTestServices();
    }

    static InputTextForm* dialog() { return platform::loadedInstance<InputTextForm>(); }

    InputTextForm& open(int statement) {
        w->StateMentsClick(statement);
        InputTextForm* d = dialog();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    static void click(std::initializer_list<int> keys) {
        for (int k : keys) {
            ASSERT_NE(dialog(), nullptr);
            dialog()->Digits(k).click();
        }
    }
    static void type(const char* letters) {
        for (const char* c = letters; *c; ++c) click({letter(*c)});
    }
    static QString entry() { return dialog()->InputValue->text(); }
    void putCursor(int pos) {
        QTextCursor c = w->Program->textCursor();
        c.setPosition(pos);
        w->Program->setTextCursor(c);
    }
    int cursor() const { return w->Program->textCursor().position(); }
};

// ---- The keys ---------------------------------------------------------------

TEST_F(LineEntryTest, EveryKeyShowsItsCaptionAndAddsItsText) {
    struct KeyCase {
        int index;
        QString caption;
        QString adds;
    };
    std::vector<KeyCase> cases = {
        {16, ".", "."},        {17, "-", "-"},     {39, ",", ", "},     {40, "Space", " "}, {41, ">", ">"},
        {42, "<", "<"},        {43, "(", "("},     {44, "=", " = "},    {45, "+", " + "},   {46, "&&", " & "},
        {47, "*", " * "},      {48, "/", " / "},   {49, "\"", "\""},    {50, ")", ")"},
    };
    const QString first = QStringLiteral("0123456789ABCDEF");
    for (int i = 0; i < int(first.size()); ++i) cases.push_back({i, first.mid(i, 1), first.mid(i, 1)});
    const QString rest = QStringLiteral("GHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < int(rest.size()); ++i) cases.push_back({19 + i, rest.mid(i, 1), rest.mid(i, 1)});
    ASSERT_EQ(cases.size(), size_t(InputTextForm::KeyCount - 1));  // all but Delete

    open(Print);
    for (const KeyCase& k : cases) {
        SCOPED_TRACE(k.index);
        const QString before = entry();
        EXPECT_EQ(dialog()->Digits(k.index).text(), k.caption);
        click({k.index});
        EXPECT_EQ(entry(), before + k.adds);
    }
    EXPECT_EQ(dialog()->Digits(KeyDelete).text(), QStringLiteral("Delete"));
}

TEST_F(LineEntryTest, KeysSitInThreeRowsInsideTheFrame) {
    InputTextForm& d = open(Print);
    std::vector<QPushButton*> keys;
    for (int i = 0; i < InputTextForm::KeyCount; ++i) keys.push_back(&d.Digits(i));
    std::sort(keys.begin(), keys.end(), [](QPushButton* a, QPushButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // Inside the frame without touching its border line.
    const QRect inside = d.Input_Value_Box->rect().adjusted(1, 1, -1, -1);
    QStringList rows;
    int top = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        QPushButton* k = keys[i];
        EXPECT_TRUE(inside.contains(k->geometry())) << k->text().toStdString();
        if (i > 0 && k->y() == keys[i - 1]->y()) {
            EXPECT_GT(k->x(), keys[i - 1]->geometry().right()) << k->text().toStdString();
        }
        if (k->y() != top) rows.append(QString());
        else rows.last() += QLatin1Char(' ');
        rows.last() += k->text();
        top = k->y();
    }
    EXPECT_EQ(rows, QStringList({QStringLiteral("0 1 2 3 4 5 6 7 8 9 . - , > < \" = /"),
                                 QStringLiteral("A B C D E F G H I J K L M N O Delete &&"),
                                 QStringLiteral("P Q R S T U V W X Y Z Space + * ( )")}));
    EXPECT_EQ(d.Digits(KeySpace).width(), 975 / 15);
    EXPECT_EQ(testing_support::runtimeErrorOf([&] { d.Digits(InputTextForm::KeyCount); }), shellerr::NoSuchControl);
}

TEST_F(LineEntryTest, DeleteRemovesTheLastCharacterAndAddsNothing) {
    open(Print);
    type("AB");
    click({KeyDelete});
    EXPECT_EQ(entry(), QStringLiteral("PRINT A"));
    dialog()->Check1->click();  // Lower Case does not change what Delete does
    click({KeyDelete, KeyDelete});
    EXPECT_EQ(entry(), QStringLiteral("PRINT"));

    dialog()->InputValue->clear();
    click({KeyDelete});
    EXPECT_EQ(entry(), QString());
}

TEST_F(LineEntryTest, LowerCaseTurnsLettersSmallAndLeavesOtherKeys) {
    open(Print);
    EXPECT_FALSE(dialog()->Check1->isChecked());
    dialog()->Check1->click();
    type("AZ");
    click({5, KeyAmpersand, KeyComma, KeySpace, 49});
    EXPECT_EQ(entry(), QStringLiteral("PRINT az5 & ,  \""));
    dialog()->Check1->click();
    type("B");
    EXPECT_EQ(entry(), QStringLiteral("PRINT az5 & ,  \"B"));
}

TEST_F(LineEntryTest, KeysAddAtTheEndWhereverTheCursorStands) {
    open(Print);
    dialog()->InputValue->setCursorPosition(0);
    type("A");
    EXPECT_EQ(entry(), QStringLiteral("PRINT A"));
    dialog()->InputValue->setSelection(0, 5);
    type("B");
    EXPECT_EQ(entry(), QStringLiteral("PRINT AB"));
}

// ---- OK, Cancel and losing the focus -----------------------------------------

TEST_F(LineEntryTest, OkInsertsTheLineAtTheProgramCursorAndCloses) {
    w->setProgramText(QStringLiteral("REM a\r\nREM b"));
    putCursor(6);
    open(Print);
    type("A");
    dialog()->OK->click();
    EXPECT_EQ(dialog(), nullptr);
    // The cursor stood at the start of a line: the new line goes in front of it.
    EXPECT_EQ(w->programText(), QStringLiteral("REM a\r\nPRINT A\r\nREM b"));
    EXPECT_EQ(cursor(), 6 + 7);
}

TEST_F(LineEntryTest, OkShowsTheHourglassWhileItHandsTheLineOver) {
    std::vector<Qt::CursorShape> seen;
    OnLabelCaptionChange(w->InputLabel, w, [&] {
        const QCursor* c = QApplication::overrideCursor();
        seen.push_back(c ? c->shape() : Qt::ArrowCursor);
    });
    open(Print);
    dialog()->OK->click();
    EXPECT_EQ(seen, std::vector<Qt::CursorShape>({Qt::WaitCursor}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LineEntryTest, TheSameLineEnteredTwiceIsInsertedTwice) {
    w->setProgramText(QString());
    for (int round = 0; round < 2; ++round) {
        open(Print);
        type("X");
        dialog()->OK->click();
    }
    EXPECT_EQ(w->programText(), QStringLiteral("PRINT X\r\nPRINT X"));
}

// A SUB line goes to the end of the program with its block, so anything
// written to the hand-over label shows, even an empty line.
TEST_F(LineEntryTest, OkWithAnEmptyEntryClosesWithoutInserting) {
    w->setProgramText(QStringLiteral("REM a"));
    open(Sub);
    click({KeyDelete, KeyDelete, KeyDelete, KeyDelete});
    ASSERT_EQ(entry(), QString());
    dialog()->OK->click();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(w->programText(), QStringLiteral("REM a"));
}

TEST_F(LineEntryTest, CancelClosesWithoutInsertingAndRestoresThePointer) {
    w->setProgramText(QStringLiteral("REM a"));
    open(Sub);
    type("MY");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dialog()->Cancel->click();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->programText(), QStringLiteral("REM a"));
}

TEST_F(LineEntryTest, AnotherWindowOfTheProgramClosesItWithoutInserting) {
    w->setProgramText(QStringLiteral("REM a"));
    QWidget other;
    other.resize(100, 100);
    other.show();

    open(Sub);
    type("MY");
    dialog()->applicationWindowActivated(other.windowHandle());
    EXPECT_EQ(dialog(), nullptr);

    open(Sub);
    type("MY");
    emit qApp->focusWindowChanged(other.windowHandle());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(w->programText(), QStringLiteral("REM a"));
}

TEST_F(LineEntryTest, OtherApplicationsAndItsOwnWindowsLeaveItOpen) {
    InputTextForm& d = open(Print);
    d.applicationWindowActivated(nullptr);
    d.applicationWindowActivated(d.windowHandle());
    QWidget own(&d, Qt::Dialog);
    own.show();
    d.applicationWindowActivated(own.windowHandle());
    ASSERT_EQ(dialog(), &d);
    EXPECT_EQ(entry(), QStringLiteral("PRINT "));
}

TEST_F(LineEntryTest, OkAfterTheBasicWindowClosedWritesNothingAndCloses) {
    open(Print);
    type("A");
    platform::unloadInstance<Programming>();
    platform::flushDeletes();
    ASSERT_NE(dialog(), nullptr);
    dialog()->OK->click();
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(LineEntryTest, SubAndFunctionLinesGoToTheEndWithTheirBlock) {
    struct BlockCase {
        int statement;
        const char* word;
        const char* end;
    };
    for (const BlockCase& c : {BlockCase{Sub, "SUB", "END SUB"}, BlockCase{Function, "FUNCTION", "END FUNCTION"}}) {
        SCOPED_TRACE(c.word);
        w->setProgramText(QStringLiteral("REM a\r\nREM b"));
        putCursor(0);
        open(c.statement);
        EXPECT_EQ(entry(), QString::fromLatin1(c.word) + QLatin1Char(' '));
        type("MY");
        dialog()->OK->click();
        EXPECT_EQ(w->programText(), QStringLiteral("REM a\r\nREM b\r\n\r\n") + QString::fromLatin1(c.word) +
                                        QStringLiteral(" MY\r\n\r\n     Add your code here....\r\n\r\n") +
                                        QString::fromLatin1(c.end));
    }
}

// ---- What the BASIC window shows in it, and the window itself -----------------

TEST_F(LineEntryTest, ShowsTheStatementItsExampleAndTheNote) {
    InputTextForm& d = open(Print);
    EXPECT_EQ(d.Input_Value_Box->title(), QStringLiteral("PRINT"));
    EXPECT_EQ(d.Message->text(),
              QStringLiteral("EXAMPLE : PRINT variable name or \"Message\" or function. Use join '&' operator and spaces "
                             "to format line. eg. PRINT \"Message\"&ABC&\" Amount = \"&123"));
    EXPECT_TRUE(d.Message->wordWrap());
    EXPECT_EQ(d.Label1->text(), Programming::lineEntryTexts(Print).note);
    EXPECT_TRUE(d.Label1->wordWrap());
    EXPECT_EQ(entry(), QStringLiteral("PRINT "));
    EXPECT_EQ(d.InputValue->cursorPosition(), 6);
}

TEST_F(LineEntryTest, EveryOpeningStartsEmptyAndUnticked) {
    open(Print);
    dialog()->Check1->click();
    type("A");
    dialog()->Digits(0).setText(QStringLiteral("x"));
    dialog()->Cancel->click();

    w->ShowLineEntry();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(entry(), QString());
    EXPECT_FALSE(dialog()->Check1->isChecked());
    EXPECT_EQ(dialog()->Digits(0).text(), QStringLiteral("0"));

    open(Let);
    EXPECT_EQ(entry(), QStringLiteral("LET "));
    EXPECT_EQ(dialog()->Input_Value_Box->title(), QStringLiteral("LET"));
}

TEST_F(LineEntryTest, IsAFixedTopLevelDialogWithATitleOnly) {
    InputTextForm& d = open(Print);
    EXPECT_EQ(d.Caption(), QStringLiteral("Program line entry."));
    EXPECT_FALSE(d.isMdiChild());
    EXPECT_TRUE(d.isWindow());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowSystemMenuHint));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.Check1->text(), QStringLiteral("Lower Case"));
    EXPECT_EQ(d.Check1->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(d.InputValue->maxLength(), 1000);
}

// The INPUT example asks for a variable name, and a line built with a value
// in its place is refused when it runs.
TEST_F(LineEntryTest, InputExampleAsksForAVariableName) {
    constexpr int Input = 0;
    w->setProgramText(QStringLiteral("START\r\nFINISH"));
    putCursor(5);
    InputTextForm& d = open(Input);
    EXPECT_EQ(d.Message->text(), QStringLiteral("EXAMPLE : INPUT user message, variable name. There are no quotation "
                                                "marks around the 'user message'."));
    EXPECT_FALSE(d.Message->text().contains(QStringLiteral("value")));
    type("AGE");
    click({KeyComma, 5});
    EXPECT_EQ(entry(), QStringLiteral("INPUT AGE, 5"));
    dialog()->OK->click();
    EXPECT_EQ(w->programText(), QStringLiteral("START\r\nINPUT AGE, 5\r\nFINISH"));
    platform::clearMsgBoxLog();
    platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbOK); });
    w->RunButtonClick();
    ASSERT_EQ(platform::msgBoxLog().size(), 1);
    EXPECT_EQ(platform::msgBoxLog().front().prompt, basic::inputMessage() + QStringLiteral("\r\nIn Row 2"));
}

}  // namespace
