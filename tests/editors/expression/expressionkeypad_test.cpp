#include "editors/expression/expressionkeypad.h"
#include "platform/services.h"
#include "tests/common/printqstring.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace tavimo;

namespace expressionkeypad_test {

// A small editor: a frame, its entry box and a keypad of one editor's family.
struct TestEditor {
    explicit TestEditor(const std::vector<KeypadKey>& keys, const KeypadMembers& members)
        : frame(std::make_unique<QWidget>()), box(new QLineEdit(frame.get())),
          keypad(new ExpressionKeypad(frame.get(), box, keys, members)) {}
    void press(std::initializer_list<int> indexes) {
        for (int i : indexes) {
            QPushButton* key = keypad->Digits(i);
            ASSERT_NE(key, nullptr) << "no key " << i;
            key->click();
        }
    }
    // Types text at the caret as a student does.
    void type(const QString& text) { box->insert(text); }
    std::unique_ptr<QWidget> frame;
    QLineEdit* box;
    ExpressionKeypad* keypad;
};

struct KeyCase {
    const char* name;
    std::vector<int> keys;
    const char* shown;
};

class EquationKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EquationKeys, BuildTheText) {
    TestEditor e(equationKeypadKeys(), KeypadMembers::equation());
    for (int k : GetParam().keys) e.press({k});
    EXPECT_EQ(e.box->text(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(e.keypad->WorkingText, QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Keypad, EquationKeys,
    ::testing::Values(KeyCase{"ExponentMinus", {1, 44, 2, 58, 46, 5}, "1.2E-5"},
                      KeyCase{"ExponentPlus", {1, 44, 2, 58, 45, 5}, "1.2E+5"},
                      KeyCase{"MinusWithoutExponent", {1, 46, 5}, "1 - 5"},
                      KeyCase{"OnlyTheFirstSignAfterE", {2, 58, 46, 3, 46, 1}, "2E-3 - 1"},
                      KeyCase{"ClearEndsTheExponent", {2, 58, 53, 4, 45, 1}, "4 + 1"},
                      KeyCase{"FunctionShowsNoLeadingBlank", {42, 10, 31}, "Sqr(a)"},
                      KeyCase{"FunctionAfterText", {2, 47, 41, 15, 31}, "2 * Sin(x)"},
                      KeyCase{"DeleteOnEmptyStaysEmpty", {52, 52}, ""},
                      KeyCase{"DeleteTakesOneCharacter", {1, 2, 52}, "1"},
                      KeyCase{"SpaceAndEquals", {10, 54, 59, 11}, "a  = b"},
                      KeyCase{"PowerAndModKeys", {10, 50, 2, 51, 3}, "a^ 2 Mod 3"},
                      KeyCase{"ModStandsApartLikeTheOtherOperators", {6, 51, 4}, "6 Mod 4"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(KeypadKeys, EveryEditorHasItsKeysCaptionsAndTips) {
    TestEditor logic(logicKeypadKeys(), KeypadMembers::logic());
    EXPECT_EQ(logic.keypad->keys().size(), 17u);
    EXPECT_EQ(logic.keypad->Digits(1)->text(), QStringLiteral("-1"));
    EXPECT_EQ(logic.keypad->Digits(1)->toolTip(), QStringLiteral("Logic 1"));
    EXPECT_EQ(logic.keypad->Digits(5)->toolTip(), QStringLiteral("Exclusive OR function"));
    EXPECT_EQ(logic.keypad->Digits(52)->text(), QStringLiteral("<Delete"));
    EXPECT_EQ(logic.keypad->Digits(58), nullptr);  // no E key

    TestEditor equation(equationKeypadKeys(), KeypadMembers::equation());
    EXPECT_EQ(equation.keypad->keys().size(), 43u);
    EXPECT_EQ(equation.keypad->Digits(7)->toolTip(), QStringLiteral("Numeric 7"));
    EXPECT_EQ(equation.keypad->Digits(13)->toolTip(), QStringLiteral("variable d"));
    EXPECT_EQ(equation.keypad->Digits(49)->text(), QStringLiteral(" \\ "));
    EXPECT_EQ(equation.keypad->Digits(50)->text(), QStringLiteral("^ "));
    EXPECT_EQ(equation.keypad->Digits(59)->toolTip(), QStringLiteral("Equals sign."));
    EXPECT_EQ(equation.keypad->Digits(54)->toolTip(), QStringLiteral("Insert Space"));

    TestEditor graph(graphKeypadKeys(), KeypadMembers::graph());
    EXPECT_EQ(graph.keypad->keys().size(), 60u);
    EXPECT_EQ(graph.keypad->Digits(26)->text(), QStringLiteral("k(5)"));
    EXPECT_EQ(graph.keypad->Digits(29)->text(), QStringLiteral("q(2)"));
    EXPECT_EQ(graph.keypad->Digits(57)->text(), QStringLiteral("Edit 3."));
    EXPECT_EQ(graph.keypad->Digits(59)->text(), QStringLiteral("Paste"));
    EXPECT_TRUE(graph.keypad->Digits(32)->toolTip().isEmpty());

    TestEditor algebra(algebraKeypadKeys(), KeypadMembers::algebra());
    EXPECT_EQ(algebra.keypad->Digits(50)->text(), QStringLiteral("^"));
    EXPECT_EQ(algebra.keypad->Digits(28)->toolTip(), QStringLiteral("Delete one character left."));
    EXPECT_EQ(algebra.keypad->Digits(32), nullptr);
}

TEST(KeypadKeys, KeysStayInsideTheEditFrameWidth) {
    for (const auto& keys : {logicKeypadKeys(), equationKeypadKeys(), graphKeypadKeys(), algebraKeypadKeys()}) {
        TestEditor e(keys, KeypadMembers::graph());
        EXPECT_LE(e.keypad->rowsRight(), 7575 - 120);
    }
}

TEST(GraphKeypad, CutWithNothingSelectedLeavesTheBoxAndEmptiesTheBuffers) {
    TestEditor e(graphKeypadKeys(), KeypadMembers::graph());
    e.press({10, 47, 16});
    QApplication::clipboard()->setText(QStringLiteral("before"));
    e.box->setCursorPosition(2);
    e.press({52});
    EXPECT_EQ(e.box->text(), QStringLiteral("a * x"));
    EXPECT_EQ(e.keypad->ClipText, QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

TEST(GraphKeypad, CutThenPasteBeforeASelectionKeepsTheSelectedText) {
    TestEditor e(graphKeypadKeys(), KeypadMembers::graph());
    e.press({10, 45, 11});         // "a + b"
    e.box->setSelection(0, 1);     // "a"
    e.press({52});                 // Cut
    EXPECT_EQ(e.box->text(), QStringLiteral(" + b"));
    EXPECT_EQ(e.keypad->ClipText, QStringLiteral("a"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a"));
    e.box->setSelection(3, 1);     // "b"
    e.press({59});                 // Paste in front of it
    EXPECT_EQ(e.box->text(), QStringLiteral(" + ab"));
    EXPECT_EQ(e.box->cursorPosition(), 4);
    e.press({47});
    EXPECT_EQ(e.box->text(), QStringLiteral("+ ab * "));
}

TEST(GraphKeypad, PasteTakesTheKeypadBufferNotTheClipboard) {
    TestEditor e(graphKeypadKeys(), KeypadMembers::graph());
    QApplication::clipboard()->setText(QStringLiteral("outside"));
    e.press({3});
    e.press({59});
    EXPECT_EQ(e.box->text(), QStringLiteral("3"));
}

TEST(GraphKeypad, LineKeysLoadTheLineAndReportIt) {
    TestEditor e(graphKeypadKeys(), KeypadMembers::graph());
    int chosen = -1;
    e.keypad->lineText = [](int line) { return QStringLiteral("line %1").arg(line + 1); };
    e.keypad->onLineChosen = [&](int line) { chosen = line; };
    e.press({56});
    EXPECT_EQ(e.keypad->EditLine, 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(e.box->text(), QStringLiteral("line 2"));
    e.press({45, 1});
    EXPECT_EQ(e.box->text(), QStringLiteral("line 2 + 1"));
}

// Typed text is no longer thrown away by the next key.
TEST(GraphKeypad, TypeKeyTypeKeepsEverythingTheStudentSees) {
    TestEditor e(graphKeypadKeys(), KeypadMembers::graph());
    e.type(QStringLiteral("2"));
    e.press({47});
    e.type(QStringLiteral("x"));
    e.press({45, 1});
    EXPECT_EQ(e.box->text(), QStringLiteral("2 * x + 1"));
}

TEST(AlgebraKeypad, FunctionKeysShowALeadingBlankEach) {
    TestEditor e(algebraKeypadKeys(), KeypadMembers::algebra());
    e.press({42, 42});
    EXPECT_EQ(e.box->text(), QStringLiteral("  Sqr(Sqr("));
}

TEST(AlgebraKeypad, CopyFillsTheBufferAndTheNextKeyAddsToTheTextBeforeCopy) {
    TestEditor e(algebraKeypadKeys(), KeypadMembers::algebra());
    e.press({1, 2});
    e.box->setSelection(0, 1);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    e.press({60});
    EXPECT_EQ(e.keypad->ClipText, QStringLiteral("1"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    e.press({3});
    EXPECT_EQ(e.box->text(), QStringLiteral("123"));
    e.press({28});
    EXPECT_EQ(e.box->text(), QStringLiteral("12"));
}

TEST(KeypadHooks, BeforeKeyRunsOnEveryPressAndClearCallsTheEditor) {
    TestEditor e(graphKeypadKeys(), KeypadMembers::graph());
    int before = 0;
    bool cleared = false;
    e.keypad->beforeKey = [&] { ++before; };
    e.keypad->onClear = [&] { cleared = true; };
    e.press({1, 52, 53});
    EXPECT_EQ(before, 3);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(e.box->text(), QString());
}

}  // namespace
