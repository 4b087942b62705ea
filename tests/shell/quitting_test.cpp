// Closing the main window while the BASIC window holds a changed program:
// the question "Do you want to save your existing program?" comes while every
// window is still open, and Cancel leaves the whole program as it was, each
// window with its values and its caption; No then closes everything. The
// windows open in either order; the message boxes are answered here.
#include "editors/statistics/statseditor.h"
#include "programming/programming.h"
#include "shell/shellstate.h"
#include "tests/editors/statistics/statsfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <gtest/gtest.h>

using namespace tavimo;

namespace quitting_test {

// What the student sees of the program: every open window with its caption
// and whether it is shown, the frequency typed into the statistics editor and
// the BASIC window's program.
struct Seen {
    QStringList windows;
    QString statsValue;
    QString program;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << s.windows.join(QStringLiteral("; ")).toStdString() << " | value " << s.statsValue.toStdString()
        << " | program " << s.program.toStdString();
}

Seen seen() {
    Seen s;
    for (platform::Form* f : platform::loadedForms())
        s.windows << f->metaObject()->className() + QStringLiteral(" \"") + f->Caption() +
                         (f->isShown() ? QStringLiteral("\" shown") : QStringLiteral("\" hidden"));
    if (auto* stats = platform::loadedInstance<StatsEditor>()) s.statsValue = stats->Freq[0]->text();
    if (auto* basic = platform::loadedInstance<Programming>()) s.program = basic->programText();
    return s;
}

class Quitting : public statstest::StatsEditorTest, public ::testing::WithParamInterface<bool> {
protected:
    // A topic window chosen in the contents window: "Accumulator".
    void openTopic() {
        auto* contents = platform::loadedInstance<TavimoTreeIndex>();
        ASSERT_NE(contents, nullptr);
        contents->TreeView1_NodeClick(contents->node(202));
    }
    // 77 typed on the keypad into the first frequency of the statistics editor.
    void openStatistics() {
        StatsEditor& stats = open();
        enter(stats.Freq[0], QStringLiteral("77"));
    }
    // "PRINT 2" typed in place of what the BASIC window's program pane holds.
    void openBasic() {
        auto& basic = openFromMenu<Programming>(8);
        basic.Program->setFocus();
        basic.Program->selectAll();
        for (QChar c : QStringLiteral("PRINT 2")) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(basic.Program, &press);
        }
    }
    // The student clicks the main window's close box; every message box is
    // answered `answer`, and what the program shows as it asks is kept.
    bool closeMainWindow(int answer) {
        platform::clearMsgBoxLog();
        m_asked.clear();
        platform::setMsgBoxHandler([this, answer](const platform::MsgBoxCall&) {
            m_asked.push_back(seen());
            return answer;
        });
        mainWindow().close();
        platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbOK); });
        return !m_main || !m_main->isLoaded();
    }
    std::vector<Seen> m_asked;
};

TEST_P(Quitting, CancelKeepsEveryWindowAsItWas) {
    const bool basicFirst = GetParam();
    mainWindow();
    if (basicFirst) openBasic();
    openTopic();
    openStatistics();
    if (!basicFirst) openBasic();
    const Seen before = seen();
    ASSERT_EQ(before.statsValue, QStringLiteral("77"));
    ASSERT_EQ(before.program, QStringLiteral("PRINT 2"));
    ASSERT_TRUE(before.windows.contains(QStringLiteral("tavimo::TavimoTreeIndex \"Contents : ") + AppTitle +
                                        QStringLiteral("\" shown")))
        << before.windows.join(u'\n').toStdString();

    EXPECT_FALSE(closeMainWindow(platform::vbCancel));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Do you want to save your existing program?"));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbYesNoCancel);
    // Asked while every window was still open, and left as it was.
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], before);
    EXPECT_EQ(seen(), before);
    EXPECT_FALSE(programEnded());
    ASSERT_TRUE(m_main);
    EXPECT_TRUE(m_main->isLoaded());

    // No: nothing is saved, everything closes once, and the program ends.
    EXPECT_TRUE(closeMainWindow(platform::vbNo));
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], before);
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(platform::loadedFormCount(), 0);
}

// An unchanged program asks nothing: the program ends at once.
TEST_P(Quitting, UnchangedProgramEndsWithoutAQuestion) {
    const bool basicFirst = GetParam();
    mainWindow();
    if (basicFirst) openFromMenu<Programming>(8);
    openStatistics();
    if (!basicFirst) openFromMenu<Programming>(8);
    EXPECT_TRUE(closeMainWindow(platform::vbCancel));
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(platform::loadedFormCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, Quitting, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "BasicWindowFirst" : "BasicWindowLast");
});

}  // namespace quitting_test
