// Every page as the student sees it in the running program: opened from the
// contents tree, then brought back to the front by closing the contents
// window, by coming back from another window, or from the notes window. Each
// time the picture on the screen must be the page drawn whole: the same
// drawing, and the same pixels in its bottom band, as the page drawn fresh.
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "tests/tools/liveview/livefixture.h"

#include <QTreeWidget>
#include <algorithm>
#include <vector>

using namespace tavimo;
using tavimo::snapshot::LiveSession;

namespace liveview_test {

// What the student sees of a page: its drawn texts (with their places), the
// number of figures, and the pixels of the picture's bottom band as shown.
struct PageView {
    std::vector<std::string> texts;
    size_t items = 0;
    QImage bottomBand;
    QSize size;
};

// The lowest pixels of the picture: where a layout through a smaller size
// would have left the page cut off.
constexpr int BottomBand = 110;

PageView viewOf(const TopicWindow& w) {
    PageView v;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        v.texts.push_back(
            QStringLiteral("%1 at %2,%3").arg(t->text).arg(t->p1.x(), 0, 'f', 1).arg(t->p1.y(), 0, 'f', 1).toStdString());
    v.items = w.Picture1->drawn().size();
    v.size = w.Picture1->size();
    return v;
}

PageView liveView(LiveSession& s, const TopicWindow& w) {
    PageView v = viewOf(w);
    const QImage shown = s.onScreen(*w.Picture1);
    const int band = std::min(BottomBand, shown.height());
    v.bottomBand = shown.copy(0, shown.height() - band, shown.width(), band);
    return v;
}

// The random service from one seed: a page that draws random figures each
// time it is drawn draws the same ones after each reseed, so that the way back
// to the front (reseeded before it) and a fresh drawing compare alike.
void reseed() { platform::Randomize(75); }

// The page drawn again, at the size it has now, and shown; with the random
// service started afresh (reseeded), or going on from where it is.
PageView freshView(LiveSession& s, TopicWindow& w, bool reseeded = true) {
    if (reseeded) reseed();
    w.results();
    LiveSession::settle();
    return liveView(s, w);
}

// The first row of the band where the two differ, or -1.
int firstDifferentRow(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return y;
    return -1;
}

// A page that draws other figures each time it is drawn (random figures drawn
// afresh) has no one drawing to compare with; of such a page only the size its
// drawing was made for is checked.
bool drawsTheSameEachTime(LiveSession& s, TopicWindow& w) {
    // A few draws: a coin tossed afresh may come down the same twice.
    const PageView first = freshView(s, w, false);
    for (int draw = 0; draw < 3; ++draw) {
        const PageView again = freshView(s, w, false);
        if (again.texts != first.texts || again.items != first.items ||
            firstDifferentRow(first.bottomBand, again.bottomBand) >= 0)
            return false;
    }
    return true;
}

void expectDrawnWhole(LiveSession& s, TopicWindow& w, const QString& path) {
    SCOPED_TRACE(qPrintable(QStringLiteral("%1, %2").arg(w.Caption(), path)));
    // Drawn for the size it has: no drawing of another size is kept.
    EXPECT_EQ(w.Picture1->clearedSize(), w.Picture1->size()) << "the page was drawn for the size shown";
    const PageView shown = liveView(s, w);
    if (!drawsTheSameEachTime(s, w)) return;
    // The picture on the screen against the page drawn fresh.
    const PageView fresh = freshView(s, w);
    EXPECT_EQ(shown.size, fresh.size);
    EXPECT_EQ(shown.items, fresh.items) << "figures drawn";
    // The first text that differs, as the failure's message.
    size_t i = 0;
    while (i < shown.texts.size() && i < fresh.texts.size() && shown.texts[i] == fresh.texts[i]) ++i;
    EXPECT_TRUE(shown.texts == fresh.texts)
        << "text " << i << " of " << shown.texts.size() << " shown: "
        << (i < shown.texts.size() ? shown.texts[i] : std::string("(none)"))
        << "; drawn fresh: " << (i < fresh.texts.size() ? fresh.texts[i] : std::string("(none)"));
    EXPECT_EQ(firstDifferentRow(shown.bottomBand, fresh.bottomBand), -1)
        << "the bottom " << BottomBand << " pixels of the picture on the screen differ from the page drawn fresh";
}

struct Position {
    int position;
    QString window;
};

void PrintTo(const Position& p, std::ostream* out) { *out << "position " << p.position << " (" << p.window.toStdString() << ')'; }

// Every contents position that opens a built topic window.
std::vector<Position> builtPositions() {
    std::vector<Position> out;
    for (const TopicWindowEntry& e : topicWindowTable())
        if (e.factory)
            for (int p = e.firstPos; p <= e.lastPos; ++p) out.push_back({p, e.name});
    std::sort(out.begin(), out.end(), [](const Position& a, const Position& b) { return a.position < b.position; });
    return out;
}

std::vector<Position> allPositions() {
    // The table is filled by the app's window list, which the suite installs;
    // a throwaway install gives the same entries here.
    installTopicWindows();
    return builtPositions();
}

std::string positionName(const ::testing::TestParamInfo<Position>& info) {
    return QStringLiteral("p%1_%2").arg(info.param.position).arg(info.param.window).toStdString();
}

// ---- Every position: from the tree, then the contents window closed --------------

class EveryPosition : public livetest::LiveSuite, public ::testing::WithParamInterface<Position> {};

TEST_P(EveryPosition, ClosingTheContentsWindowLeavesThePageDrawnWhole) {
    const Position& p = GetParam();
    QString why;
    TopicWindow* w = session().openPosition(p.position, &why);
    ASSERT_NE(w, nullptr) << qPrintable(why);
    ASSERT_EQ(w->Name(), p.window);
    EXPECT_EQ(w->currentSubTopic(), p.position - topicWindowNamed(p.window)->firstPos);
    reseed();
    session().closeContents();
    ASSERT_EQ(session().contents(), nullptr);
    EXPECT_TRUE(w->isActiveForm()) << "the page comes to the front when the contents window closes";
    expectDrawnWhole(session(), *w, QStringLiteral("contents window closed"));
}

INSTANTIATE_TEST_SUITE_P(Tree, EveryPosition, ::testing::ValuesIn(allPositions()), positionName);

// ---- The pages found cut off, through every way back to the front ---------------

// The position of a sub-topic's node in the contents tree, found by its text.
int positionOf(const QString& text) {
    const TavimoTreeIndex* c = platform::loadedInstance<TavimoTreeIndex>();
    // Nodes count from 1; a position is a node's index plus 1.
    for (int i = 1; c && i <= c->nodeCount(); ++i)
        if (c->node(i) && c->node(i)->text(0) == text) return i + 1;
    return 0;
}

class WaysBack : public livetest::LiveSuite, public ::testing::WithParamInterface<int> {
protected:
    // Opens the position with the contents window closed afterwards, as the
    // student left it.
    TopicWindow* open(int position) {
        QString why;
        TopicWindow* w = session().openPosition(position, &why);
        EXPECT_NE(w, nullptr) << qPrintable(why);
        reseed();
        session().closeContents();
        return w;
    }
    // A position of another window than `w`'s.
    static int otherPosition(const TopicWindow& w) {
        for (const Position& p : builtPositions())
            if (p.window != w.Name() && p.window != QLatin1String("ComputerHardware")) return p.position;
        return 0;
    }
};

TEST_P(WaysBack, BackFromAnotherWindow) {
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    const int other = otherPosition(*w);
    ASSERT_NE(other, 0);
    TopicWindow* o = session().openPosition(other);
    ASSERT_NE(o, nullptr);
    reseed();
    session().activate(*w);
    EXPECT_TRUE(w->isActiveForm());
    expectDrawnWhole(session(), *w, QStringLiteral("back from another window"));
}

TEST_P(WaysBack, BackFromTheNotesWindow) {
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    reseed();
    session().notesAndBack(*w);
    EXPECT_TRUE(w->isActiveForm());
    expectDrawnWhole(session(), *w, QStringLiteral("back from the notes window"));
}

TEST_P(WaysBack, ContentsWindowReopenedAndClosedAgain) {
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    session().showContents();
    ASSERT_NE(session().contents(), nullptr);
    reseed();
    session().closeContents();
    expectDrawnWhole(session(), *w, QStringLiteral("contents window reopened and closed"));
}

// The pages seen cut off in the running program, and the page with the most
// below its fold.
INSTANTIATE_TEST_SUITE_P(FoundCutOff, WaysBack, ::testing::Values(8, 15, 16, 36, 37, 39, 40, 50, 53, 55),
                         [](const ::testing::TestParamInfo<int>& info) { return "p" + std::to_string(info.param); });

class HardwareConfiguration : public WaysBack {};

TEST_F(HardwareConfiguration, TheMainMemoryBoxAndTheLastEntryLinesStayOnThePicture) {
    const int position = positionOf(QStringLiteral("Computer Hardware Configuration"));
    ASSERT_GT(position, 0);
    TopicWindow* w = open(position);
    ASSERT_NE(w, nullptr);
    expectDrawnWhole(session(), *w, QStringLiteral("contents window closed"));
    // Something of the page lies in the bottom band, and it is on the screen.
    const QImage shown = session().onScreen(*w->Picture1);
    const QImage fresh = w->Picture1->Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    bool drawnLow = false;
    for (int y = shown.height() - BottomBand; y < shown.height() && !drawnLow; ++y)
        for (int x = 0; x < shown.width() && !drawnLow; ++x) drawnLow = fresh.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawnLow) << "the page draws into its bottom band";
}

}  // namespace liveview_test
