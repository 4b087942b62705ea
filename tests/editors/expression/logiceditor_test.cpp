#include "editors/expression/logiceditor.h"
#include "tests/editors/expression/editorfixture.h"
#include "tests/shell/screenfixture.h"

#include <QImage>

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
    // The window's size is that of its inner area; border and caption come on top.
    EXPECT_EQ(w.ScaleWidth() * 15, LogicEditor::WindowWidth);
    EXPECT_EQ(w.ScaleHeight() * 15, LogicEditor::WindowHeight);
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
    ASSERT_FALSE(platform::msgBoxLog().empty()) << "no message";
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

// The main window on a screen of 1440 x 900 or 1024 x 768 pixels: the picture
// and the Variables panel stand whole inside the window, borders and all, and
// the Y row inside the panel, clear of the window's foot.
class LogicEditorOnScreen : public LogicEditorTest, public ::testing::WithParamInterface<shelltest::ScreenSize> {
protected:
    void TearDown() override {
        platform::setScreenAreaHandler({});
        LogicEditorTest::TearDown();
    }
};

TEST_P(LogicEditorOnScreen, PictureAndPanelKeepTheirBordersAndTheYRowStandsInside) {
    shelltest::startedOnScreen(m_main, GetParam().area);
    LogicEditor& w = open();
    QApplication::processEvents();
    // The whole window is in view in the main window's window area.
    const QRect area = platform::mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(w.frame()->geometry())) << shelltest::describeRect(w.frame()->geometry());

    const QRect client = w.rect();
    const QRect picture = w.Picture1->geometry();
    const QRect panel = w.Panel3D1->geometry();
    // 120 twips (8 pixels) of margin round the picture and the panel.
    for (const QRect& r : {picture, panel}) {
        EXPECT_TRUE(client.contains(r)) << shelltest::describeRect(r) << " in " << shelltest::describeRect(client);
        EXPECT_EQ(client.bottom() - r.bottom(), 8) << shelltest::describeRect(r);
        EXPECT_GE(client.right() - r.right(), 5) << shelltest::describeRect(r);
    }

    // As drawn: the picture's last row is white, the window's grey below it;
    // the panel's raised border shows its dark bottom line below its face.
    const QImage shown = w.grab().toImage();
    const int x = picture.center().x();
    EXPECT_EQ(QColor(shown.pixel(x, picture.bottom())), QColor(Qt::white));
    EXPECT_NE(QColor(shown.pixel(x, picture.bottom() + 1)), QColor(Qt::white));
    const int px = panel.center().x();
    EXPECT_LT(qGray(shown.pixel(px, panel.bottom())), qGray(shown.pixel(px, panel.bottom() - 4)));

    // The Y row inside the panel's border, with room below it.
    const QRect inside = w.Panel3D1->contentsRect().translated(panel.topLeft());
    for (QWidget* part : {static_cast<QWidget*>(w.SelectButton[5]), static_cast<QWidget*>(w.InputLabel[5])}) {
        const QRect r = part->geometry().translated(panel.topLeft());
        EXPECT_TRUE(inside.contains(r)) << shelltest::describeRect(r) << " in " << shelltest::describeRect(inside);
        EXPECT_GE(client.bottom() - r.bottom(), 24) << shelltest::describeRect(r);
    }
    EXPECT_EQ(w.SelectButton[5]->text(), QStringLiteral("Y"));
    EXPECT_EQ(w.InputLabel[5]->text(), QStringLiteral("0"));
}

const shelltest::ScreenSize Screens[] = {
    {"Wide", QRect(0, 0, 1440, 900)},
    {"Small", QRect(0, 0, 1024, 768)},
};

INSTANTIATE_TEST_SUITE_P(Screens, LogicEditorOnScreen, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<shelltest::ScreenSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
