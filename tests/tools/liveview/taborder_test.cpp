// Tab and Shift+Tab through every dialog and editor: the keyboard reaches each
// control, in reading order (top to bottom, each row left to right), and
// Shift+Tab walks the same way back.
#include "platform/form.h"
#include "shell/inputform.h"
#include "shell/mdiform1.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "tests/tools/liveview/livefixture.h"
#include "topics/algebra/algebraeditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

using namespace tavimo;
using tavimo::snapshot::LiveSession;

namespace taborder_test {

// Asks the top-level window, which remembers its focus widget even when the system has not made it
// active. For a form inside the main window, the answer may therefore lie outside that form.
QWidget* focusOf(QWidget* window) { return window->window()->focusWidget(); }

// Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so that is what is sent for the way
// back. The event carries a tab character as its text, so a box that took the key as typing would
// show it. A failed check here only leaves this function; callers must look at the focus
// themselves.
void tab(QWidget* window, bool back) {
    QWidget* at = focusOf(window);
    ASSERT_NE(at, nullptr);
    QKeyEvent down(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier,
                   QStringLiteral("\t"));
    QApplication::sendEvent(at, &down);
}

// Puts controls with different parents into one coordinate system so they can be compared. The
// window must be the widget itself or one of its ancestors, as mapTo() requires.
QRect placeIn(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Used for failure messages: the caption or content in quotes, or the object name when there is no
// text.
QString describe(const QWidget* w) {
    const QString text = w->property("text").toString();
    return text.isEmpty() ? w->objectName() : QLatin1Char('"') + text + QLatin1Char('"');
}

QString rectText(const QRect& r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// B comes after A when read: beside A in the same row (their tops apart by at
// most half the height of the lower of the two) and to its right, or else
// lower down.
bool readAfter(const QRect& a, const QRect& b) {
    // With heights 20 and 30 the tolerance is 10: tops at 100 and 108 share a row and the left
    // edges decide, while 100 and 112 are two rows. The minimum of 1 keeps some tolerance for very
    // flat controls.
    const int half = std::max(1, std::min(a.height(), b.height()) / 2);
    if (std::abs(b.top() - a.top()) <= half) return b.left() > a.left();
    return b.top() > a.top();
}

// The buttons and text boxes a student uses in `window`: shown, enabled,
// reached by Tab.
std::vector<QWidget*> usedControls(QWidget* window) {
    std::vector<QWidget*> out;
    // The children come in object order, not Tab order, so the result serves for membership and
    // for picking a start, not as the expected sequence.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
        // isVisibleTo() asks whether the control would show with the window, so the result does
        // not depend on the window being on screen.
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QLineEdit*>(w) && w->parentWidget() && !qobject_cast<platform::Form*>(w->parentWidget()) &&
            w->parentWidget()->focusPolicy() & Qt::TabFocus)
            continue;  // the box of a spin box or combo box
        // Looks for another form between the control and the window; a control inside one belongs
        // to that form and is left out.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inner = inner || qobject_cast<platform::Form*>(p);
        if (!inner) out.push_back(w);
    }
    return out;
}

// Tab from `start` until the focus comes back to it.
std::vector<QWidget*> tabRound(QWidget* window, QWidget* start, bool back, int limit = 400) {
    // The starting control is in the list once, at the front; coming back to it ends the round
    // without adding it again.
    std::vector<QWidget*> round{start};
    start->setFocus();
    // The limit ends a walk caught in a ring that never returns to the start. Such a round holds
    // repeated controls, which the count in the test then reports.
    for (int i = 0; i < limit; ++i) {
        tab(window, back);
        QWidget* now = focusOf(window);
        if (now == start || !now) break;
        round.push_back(now);
    }
    return round;
}

struct DialogCase {
    // Used as the test name's suffix.
    const char* name;
    // Opens the window in the session; returns it and the control to start from.
    std::function<std::pair<QWidget*, QWidget*>(LiveSession&)> open;
};

// The keypad of the first page that has a value button.
std::pair<QWidget*, QWidget*> openKeypad(LiveSession& s) {
    for (const TopicWindowEntry& e : topicWindowTable()) {
        if (!e.factory) continue;
        TopicWindow* w = s.openPosition(e.firstPos);
        // The count is checked before button 0 is asked for, and a hidden button is passed over
        // because a student could not click it.
        if (!w || w->SelectButtonCount() == 0 || w->SelectButton(0).isHidden()) continue;
        w->SelectButton(0).click();
        LiveSession::settle();
        // A button may do something other than open the keypad; the search then goes on with the
        // next window.
        if (InputForm* pad = platform::loadedInstance<InputForm>()) return {pad, pad->InputValue};
    }
    return {nullptr, nullptr};
}

std::pair<QWidget*, QWidget*> openEditor(LiveSession& s, int menuIndex) {
    platform::Form* w = s.openEditor(menuIndex);
    if (!w) return {nullptr, nullptr};
    const std::vector<QWidget*> controls = usedControls(w);
    if (!controls.empty()) return {w, controls.front()};
    // For a window without usable buttons or text boxes, any visible and enabled widget that takes
    // Tab serves as the start. If there is none, the null start fails the test's own check.
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisibleTo(w) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) return {w, c};
    return {w, nullptr};
}

// The session parameter is unused but needed to match the signature that DialogCase::open holds.
std::pair<QWidget*, QWidget*> openAlgebraEditor(LiveSession&) {
    AlgebraEditor& w = platform::instance<AlgebraEditor>();
    w.show();
    w.setFocusToWindow();
    LiveSession::settle();
    return {&w, w.ExpressionTextBox[0]};
}

std::pair<QWidget*, QWidget*> openContents(LiveSession& s) {
    s.showContents();
    TavimoTreeIndex* c = s.contents();
    return {c, c ? c->Text1 : nullptr};
}

class EveryDialog : public livetest::LiveSuite, public ::testing::WithParamInterface<DialogCase> {
protected:
    // Runs after a failed case too. A keypad left open would be found by the next search for a
    // loaded one and mistaken for the one just opened.
    void TearDown() override {
        if (auto* pad = platform::loadedInstance<InputForm>()) pad->Cancel->click();
        LiveSession::settle();
    }
};

TEST_P(EveryDialog, TabReachesEveryControlInReadingOrderAndShiftTabWalksBack) {
    const auto [window, start] = GetParam().open(session());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(start, nullptr);
    const std::vector<QWidget*> forward = tabRound(window, start, false);
    ASSERT_GT(forward.size(), 1u) << "Tab leaves the control it starts from";

    // Every control is reached once.
    for (QWidget* c : usedControls(window))
        EXPECT_EQ(std::count(forward.begin(), forward.end(), c), 1) << qPrintable(c->objectName()) << " "
                                                                       << qPrintable(c->property("text").toString());
    // In reading order: one step back to the top (the wrap) at most.
    int wraps = 0;
    QStringList back;
    // The modulo pairs the last control with the first, closing the ring. Starting from B in the
    // order A, B, C, the round is B, C, A, and only the step from C to A goes back, so one wrap is
    // expected wherever the walk begins.
    for (size_t i = 0; i < forward.size(); ++i) {
        const QWidget* from = forward[i];
        const QWidget* to = forward[(i + 1) % forward.size()];
        if (readAfter(placeIn(from, window), placeIn(to, window))) continue;
        ++wraps;
        back << QStringLiteral("%1 %2 to %3 %4").arg(describe(from), rectText(placeIn(from, window)), describe(to),
                                                      rectText(placeIn(to, window)));
    }
    EXPECT_EQ(wraps, 1) << "the round reads top to bottom, left to right, once; it goes back from "
                        << back.join(QStringLiteral("; ")).toStdString();

    std::vector<QWidget*> backward = tabRound(window, start, true);
    // The backward round also begins with the start: A, C, B for a forward A, B, C. Reversing what
    // follows the first entry makes the two directly comparable.
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward) << "Shift+Tab walks the same way back";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryDialog,
    ::testing::Values(DialogCase{"Keypad", openKeypad}, DialogCase{"AlgebraEditor", openAlgebraEditor},
                      DialogCase{"EquationEditor", [](LiveSession& s) { return openEditor(s, 0); }},
                      DialogCase{"GraphEditor", [](LiveSession& s) { return openEditor(s, 2); }},
                      DialogCase{"StatisticsEditor", [](LiveSession& s) { return openEditor(s, 4); }},
                      DialogCase{"LogicEditor", [](LiveSession& s) { return openEditor(s, 6); }},
                      DialogCase{"Contents", openContents}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST_F(EveryDialog, TheKeypadsEntryBoxIsLeftByTabAndReachedAgainByShiftTab) {
    const auto [pad, entry] = openKeypad(session());
    ASSERT_NE(pad, nullptr);
    // Sets the focus explicitly, so the case does not depend on where opening the keypad left it.
    entry->setFocus();
    tab(pad, false);
    EXPECT_NE(focusOf(pad), entry);
    tab(pad, true);
    EXPECT_EQ(focusOf(pad), entry);
    EXPECT_TRUE(static_cast<QLineEdit*>(entry)->text().isEmpty() || !static_cast<QLineEdit*>(entry)->text().contains(u'\t'))
        << "no tab was typed";
}

TEST_F(EveryDialog, TheAlgebraEditorsExpressionsFollowOneAnotherRowByRow) {
    const auto [editor, first] = openAlgebraEditor(session());
    auto& w = *static_cast<AlgebraEditor*>(editor);
    // Starts from the first row's button, not from the box the opener returns, so the round begins
    // where the expected list does.
    const std::vector<QWidget*> round = tabRound(editor, w.Command1[0], false);
    std::vector<QWidget*> rows;
    // Keeps only the buttons and boxes of the expression rows, in the order Tab met them; other
    // controls in the round do not matter here.
    for (QWidget* c : round)
        for (int k = 0; k < AlgebraEditor::Lines; ++k)
            if (c == w.Command1[k] || c == w.ExpressionTextBox[k]) rows.push_back(c);
    std::vector<QWidget*> expected;
    // Button and box alternate, giving two entries for each of the editor's lines.
    for (int k = 0; k < AlgebraEditor::Lines; ++k) {
        expected.push_back(w.Command1[k]);
        expected.push_back(w.ExpressionTextBox[k]);
    }
    EXPECT_EQ(rows, expected) << "Edit Expression 1., Expression 1, Edit Expression 2., Expression 2, ...";
    (void)first;
}

}  // namespace taborder_test
