#include "editors/expression/logiceditor.h"
#include "tests/editors/expression/editorfixture.h"

using namespace tavimo;

namespace logiceditor_test {

class LogicEditorTest : public editortest::EditorTest {
protected:
    LogicEditor& open() { return openFromMenu<LogicEditor>(6); }
    static void keys(LogicEditor& w, std::initializer_list<int> indexes) {
        for (int i : indexes) w.keypad().Digits(i)->click();
    }
    static QString q(const LogicEditor& w) { return w.Label4->text(); }
    static QString notQ(const LogicEditor& w) { return w.Label6->text(); }
};

TEST_F(LogicEditorTest, OpensFromTheMenuWithItsControlsAndAFreshEngine) {
    LogicEditor& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("Logic Editor"));
    EXPECT_EQ(w.Width(), LogicEditor::WindowWidth);
    EXPECT_EQ(w.Height(), LogicEditor::WindowHeight);
    EXPECT_TRUE(w.isShown());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.SelectButton[i]->text(), QString(QChar("ABCDXY"[i])));
        EXPECT_EQ(w.InputLabel[i]->text(), QStringLiteral("0"));
    }
    EXPECT_TRUE(w.Label1->text().startsWith(QStringLiteral("Notes: 0 = FALSE : -1 = logic 1 or TRUE")));
    EXPECT_TRUE(w.Label5->text().startsWith(QStringLiteral("Examples:      A AND B AND C AND D")));
    EXPECT_EQ(w.Enter->text(), QStringLiteral("Enter"));
    // The variables were assigned before Public declared them; both hold.
    EXPECT_EQ(w.engine().variable(QStringLiteral("j")).type(), script::Variant::Empty);
    EXPECT_EQ(w.engine().eval(QStringLiteral("A OR Y")).toString(), QStringLiteral("0"));
    // An empty box gives empty results and no message.
    EXPECT_EQ(q(w), QString());
    EXPECT_EQ(notQ(w), QString());
    EXPECT_EQ(editortest::EditorTest::messageCount(), 0u);
    EXPECT_EQ(DrawYScale, 1.0f);
}

TEST_F(LogicEditorTest, AAndNotBWithTheirButtonsAndKeys) {
    LogicEditor& w = open();
    w.SelectButton[0]->click();  // A = -1
    EXPECT_EQ(w.InputLabel[0]->text(), QStringLiteral("-1"));
    keys(w, {10, 2, 4, 11});
    EXPECT_EQ(w.EquationTextBox->text(), QStringLiteral("A AND  NOT B"));
    w.Enter->click();
    EXPECT_EQ(q(w), QStringLiteral("-1"));
    EXPECT_EQ(notQ(w), QStringLiteral("0"));
    // B = -1 re-evaluates at once.
    w.SelectButton[1]->click();
    EXPECT_EQ(q(w), QStringLiteral("0"));
    EXPECT_EQ(notQ(w), QStringLiteral("-1"));
    // Pressing it again returns it to 0 and evaluates again.
    w.SelectButton[1]->click();
    EXPECT_EQ(w.InputLabel[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(w.VariableState[1], 0);
    EXPECT_EQ(q(w), QStringLiteral("-1"));
}

TEST_F(LogicEditorTest, RejectedExpressionShowsTheMessageAndKeepsTheResults) {
    LogicEditor& w = open();
    keys(w, {1});
    w.Enter->click();
    EXPECT_EQ(q(w), QStringLiteral("-1"));
    keys(w, {2, 30, 10});  // "-1 AND (A": unbalanced
    w.Enter->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Logic evaluation error.: Please re-check your entry"));
    EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbOKOnly);
    EXPECT_EQ(q(w), QStringLiteral("-1"));
    EXPECT_EQ(notQ(w), QStringLiteral("0"));
    EXPECT_EQ(w.LogicResult, -1);
}

TEST_F(LogicEditorTest, AnyNonZeroTypedValueIsTrue) {
    LogicEditor& w = open();
    w.EquationTextBox->setText(QStringLiteral("5"));
    w.Enter->click();
    EXPECT_EQ(q(w), QStringLiteral("-1"));
    EXPECT_EQ(notQ(w), QStringLiteral("0"));
    // Typed text flows into the working text: the next key adds to it.
    keys(w, {3, 10});
    EXPECT_EQ(w.EquationTextBox->text(), QStringLiteral("5 OR A"));
}

// Clear empties the expression, Q and also NOT Q (which used to keep the old result).
TEST_F(LogicEditorTest, ClearEmptiesTheExpressionQAndNotQ) {
    LogicEditor& w = open();
    keys(w, {0});
    w.Enter->click();
    EXPECT_EQ(notQ(w), QStringLiteral("-1"));
    keys(w, {53});
    EXPECT_EQ(w.EquationTextBox->text(), QString());
    EXPECT_EQ(q(w), QString());
    EXPECT_EQ(notQ(w), QString());
    EXPECT_EQ(w.keypad().WorkingText, QString());
}

TEST_F(LogicEditorTest, ReopeningStartsAfresh) {
    LogicEditor& w = open();
    w.SelectButton[4]->click();
    keys(w, {15});
    ASSERT_TRUE(w.unload());
    platform::flushDeletes();
    LogicEditor& again = open();
    EXPECT_EQ(again.InputLabel[4]->text(), QStringLiteral("0"));
    EXPECT_EQ(again.VariableState[4], 0);
    EXPECT_EQ(again.EquationTextBox->text(), QString());
    EXPECT_EQ(again.engine().eval(QStringLiteral("X")).toString(), QStringLiteral("0"));
}

TEST_F(LogicEditorTest, ActivationHidesTheTopicToolbarButtons) {
    LogicEditor& w = open();
    DrawYScale = 3;
    w.Form_Activate();
    EXPECT_EQ(DrawYScale, 1.0f);
}

}  // namespace
