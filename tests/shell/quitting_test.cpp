// Closing the main window while the BASIC window holds a changed program:
// the question "Do you want to save your existing program?" comes while every
// window is still open, and Cancel leaves the whole program as it was, each
// window with its values and its caption; No then closes everything. The
// windows open in either order; the message boxes are answered here.
#include "editors/statistics/statseditor.h"
#include "library/hotspots.h"
#include "programming/programming.h"
#include "shell/calcform.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "tests/common/testsupport.h"
#include "tests/editors/statistics/statsfixture.h"
#include "tests/shell/screenfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <gtest/gtest.h>

using namespace tavimo;

namespace quitting_test {

// What the student sees of the program: every open window with its caption
// and whether it is shown, the frequency typed into the statistics editor,
// the BASIC window's program and what the shared windows hold (the notes,
// the pop-up text, the calculations' picture, the graph's legend).
struct Seen {
    QStringList windows;
    QString statsValue;
    QString program;
    QStringList shared;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << s.windows.join(QStringLiteral("; ")).toStdString() << " | value " << s.statsValue.toStdString()
        << " | program " << s.program.toStdString() << " | shared " << s.shared.join(QStringLiteral("; ")).toStdString();
}

Seen seen() {
    Seen s;
    for (platform::Form* f : platform::loadedForms())
        s.windows << f->metaObject()->className() + QStringLiteral(" \"") + f->Caption() +
                         (f->isShown() ? QStringLiteral("\" shown") : QStringLiteral("\" hidden"));
    if (auto* stats = platform::loadedInstance<StatsEditor>()) s.statsValue = stats->Freq[0]->text();
    if (auto* basic = platform::loadedInstance<Programming>()) s.program = basic->programText();
    if (auto* notes = platform::loadedInstance<Theory>()) s.shared << QStringLiteral("notes: ") + notes->Theorylabel->Caption();
    if (auto* popup = platform::loadedInstance<SubText>()) s.shared << QStringLiteral("pop-up: ") + popup->SubTextLabel->Caption();
    if (auto* calc = platform::loadedInstance<CalcForm>()) {
        const QImage picture = calc->CalcPicture->pixmap().toImage();
        s.shared << QStringLiteral("calculations: %1x%2 #%3")
                        .arg(picture.width())
                        .arg(picture.height())
                        .arg(qHashBits(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes())));
    }
    if (auto* graph = platform::loadedInstance<Plotform>()) {
        QStringList legend;
        for (const QString& t : testing_support::textsOf(*graph->Picture1)) legend << t;
        s.shared << QStringLiteral("graph: ") + legend.join(u'|');
    }
    return s;
}

// A press and release of the left button on a point of a picture.
void clickOn(platform::PictureBox& picture, const QPoint& at) {
    const QPointF global = picture.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &release);
    QApplication::processEvents();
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

// The shared windows beside the topics, open with a changed program: the
// notes, the calculations and the graph of the moving-average page, and the
// pop-up text of a part of a picture. The question comes while every one of
// them is still open; Cancel keeps each with what it shows, No closes all.
TEST_P(Quitting, CancelKeepsTheSharedWindowsOpen) {
    const bool basicFirst = GetParam();
    mainWindow();
    installPopupHandler();
    if (basicFirst) openBasic();
    openStatistics();
    if (!basicFirst) openBasic();
    auto* contents = platform::loadedInstance<TavimoTreeIndex>();
    ASSERT_NE(contents, nullptr);
    // The central server's picture, open behind the moving-average page.
    contents->TreeView1_NodeClick(contents->node(37));
    auto* pictured = qobject_cast<TopicWindow*>(CurrentForm.data());
    ASSERT_NE(pictured, nullptr);
    const std::vector<shelltest::HotSpotPart> parts = shelltest::hotSpotPartsOf(*pictured->Picture1, 8);
    ASSERT_FALSE(parts.empty());
    // The moving-average page with its graph and calculations.
    contents->TreeView1_NodeClick(contents->node(110));
    RunToolbarCommand(ToolGraph);
    RunToolbarCommand(ToolCalculations);
    // A part of the central server's picture, clicked: its pop-up text; then
    // the notes.
    clickOn(*pictured->Picture1, pictured->Picture1->mapFromGlobal(parts.front().click));
    RunToolbarCommand(ToolNotes);
    const Seen before = seen();
    // Each shared window is open: the notes, the graph and the pop-up on
    // show, the calculations hidden behind the picture clicked last.
    for (const char* shared : {"tavimo::Theory", "tavimo::CalcForm", "tavimo::Plotform", "tavimo::SubText"}) {
        const bool open = std::any_of(before.windows.begin(), before.windows.end(),
                                      [&](const QString& w) { return w.startsWith(QString::fromLatin1(shared)); });
        EXPECT_TRUE(open) << shared << " is open: " << before.windows.join(u'\n').toStdString();
    }
    ASSERT_EQ(before.shared.size(), 4);

    EXPECT_FALSE(closeMainWindow(platform::vbCancel));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Do you want to save your existing program?"));
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], before) << "asked while every window was open";
    QApplication::processEvents();
    EXPECT_EQ(seen(), before) << "Cancel keeps every window as it was";
    EXPECT_FALSE(programEnded());

    EXPECT_TRUE(closeMainWindow(platform::vbNo));
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(platform::loadedFormCount(), 0);
    setHotSpotPopupHandler({});
}

INSTANTIATE_TEST_SUITE_P(Orders, Quitting, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "BasicWindowFirst" : "BasicWindowLast");
});

}  // namespace quitting_test
