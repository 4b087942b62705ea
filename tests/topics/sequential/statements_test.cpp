// What the flip-flop pages state, read as the student reads them: the JK
// page's three lines of input conditions against the JK flip-flop's own
// rule, Q+ = J.NOT Q + NOT K.Q, worked out here for every pair of levels.
#include "flipflopfixture.h"
#include "tests/common/testsupport.h"

#include "shell/shellstate.h"

#include <QRegularExpression>
#include <map>
#include <set>
#include <string>

using namespace tavimo;

namespace statements_test {

using sequentialtest::FlipFlopTest;

constexpr int JKSubTopic = 6;

// What a JK flip-flop does on a clock pulse with inputs J and K.
enum class Action { NoChange, Toggles, FollowsJ };

Action jkAction(bool j, bool k) {
    // Q+ = J.NOT Q + NOT K.Q for Q = 0 and Q = 1.
    const bool fromLow = j, fromHigh = !k;
    if (!fromLow && fromHigh) return Action::NoChange;
    if (fromLow && !fromHigh) return Action::Toggles;
    return Action::FollowsJ;  // Q+ = J whatever Q is: set or reset, an R-S device
}

// The pairs (J, K) a condition line names: "J = 0 : K = 0", "J = 0 or 1 :
// K = 0 or 1" (every pair of the two lists) or "J = 1 : K = 0 or J = 0 : K = 1".
std::set<std::pair<int, int>> pairsNamed(const QString& line) {
    static const QRegularExpression pair(QStringLiteral(R"(J = ([01](?: or [01])?) : K = ([01](?: or [01])?))"));
    std::set<std::pair<int, int>> out;
    for (auto it = pair.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        for (const QString& j : m.captured(1).split(QStringLiteral(" or ")))
            for (const QString& k : m.captured(2).split(QStringLiteral(" or "))) out.emplace(j.toInt(), k.toInt());
    }
    return out;
}

// Each line names what the flip-flop does for the pairs it lists; together
// the lines name every pair once, and the note the page shows for a pair is
// the one its line promises.
TEST_F(FlipFlopTest, TheJKConditionLinesNameEachPairOfInputsWithWhatItDoes) {
    FlipFlop& w = openSub(JKSubTopic);
    struct Line {
        const char* says;  // the action the line names
        Action action;
        const char* note;  // the note the page shows for it
    };
    const Line lines[] = {{"No change.", Action::NoChange, "No change both AND gates inhibited."},
                          {"Output Toggles.", Action::Toggles, "Output Toggles."},
                          {"R,S device.", Action::FollowsJ, "Clocked R-S Flip-flop."}};
    std::map<std::pair<int, int>, const Line*> named;
    for (const Line& l : lines) {
        SCOPED_TRACE(l.says);
        QString text;
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (t.startsWith(QStringLiteral("J = ")) && t.endsWith(QString::fromLatin1(l.says))) text = t;
        ASSERT_FALSE(text.isEmpty());
        const auto pairs = pairsNamed(text);
        EXPECT_FALSE(pairs.empty()) << text.toStdString();
        for (const auto& p : pairs) {
            EXPECT_EQ(named.count(p), 0u) << text.toStdString() << ": J = " << p.first << ", K = " << p.second
                                           << " is named twice";
            named[p] = &l;
            EXPECT_EQ(jkAction(p.first, p.second), l.action)
                << text.toStdString() << ": J = " << p.first << ", K = " << p.second;
        }
    }
    EXPECT_EQ(named.size(), 4u) << "every pair of levels named";
    for (const auto& [p, l] : named) {
        SCOPED_TRACE(testing::Message() << "J = " << p.first << " K = " << p.second);
        for (int press = 0; press < 2 && (w.LevelA != 0) != (p.first != 0); ++press) w.Trigger(0).click();
        for (int press = 0; press < 2 && (w.LevelB != 0) != (p.second != 0); ++press) w.Trigger(1).click();
        ASSERT_EQ(w.LevelA != 0, p.first != 0);
        ASSERT_EQ(w.LevelB != 0, p.second != 0);
        EXPECT_TRUE(shows(w, l->note));
    }
}

// ---- The clocked RS page: a latch clocked by level ------------------------------------------

constexpr int ClockedRSSubTopic = 2;
constexpr int DTypeSubTopic = 3;

// The box of the small symbol block drawn above `caption`, or none.
const platform::DrawItem* symbolBlock(const FlipFlop& w, const char* caption) {
    const platform::DrawItem& text = testing_support::drawnText(*w.Picture1, QString::fromLatin1(caption));
    const platform::DrawItem* block = nullptr;
    for (const platform::DrawItem* b : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Box))
        if (std::abs(b->p1.x() - (text.p1.x() + 15)) < 0.5) block = b;
    return block;
}

// Strokes with an end or their middle inside the box `outline`.
int strokesInside(const FlipFlop& w, const platform::DrawItem& outline) {
    const QRectF inside = QRectF(outline.p1, outline.p2).normalized().adjusted(0.5, 0.5, -0.5, -0.5);
    int strokes = 0;
    for (const platform::DrawItem* l : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Line)) {
        if (inside.contains(l->p1) || inside.contains(l->p2)) ++strokes;
        if (inside.contains((l->p1 + l->p2) / 2)) ++strokes;
    }
    return strokes;
}

// The page's circuit, driven as the student drives it, follows S and R for
// as long as the clock is held at 1: a Reset with the clock already high
// changes Q, with no clock edge between. Its notes and its symbol therefore
// teach a latch triggered by the level of the clock, never an edge-triggered
// flip-flop.
TEST_F(FlipFlopTest, TheClockedRSPageTeachesALatchThatFollowsItsInputsWhileTheClockIsHigh) {
    FlipFlop& w = openSub(ClockedRSSubTopic);
    w.Trigger(2).click();  // Clock, held at 1 from here on
    ASSERT_EQ(at(w, 50, 120), "1");
    EXPECT_EQ(tQ(w), "1");  // opened with S = 1, R = 0
    w.Trigger(0).click();   // S to 0
    w.Trigger(1).click();   // R to 1
    ASSERT_EQ(at(w, 50, 120), "1") << "the clock has not moved";
    EXPECT_EQ(tQ(w), "0") << "Reset with the clock held at 1 changes Q";
    EXPECT_EQ(tNotQ(w), "1");

    w.TheoryButton();
    const QString notes = QStringList{TheoryText1, TheoryText2, TheoryText3, TheoryText4}.join(u' ');
    for (const char* says : {"while the clock stays at 1, Q follows S and R", "not by an edge",
                             "master-slave and J-K"})
        EXPECT_TRUE(notes.contains(QLatin1String(says))) << notes.toStdString();
    for (const char* never : {"triangle", "positive-going", "leading"})
        EXPECT_FALSE(notes.contains(QLatin1String(never), Qt::CaseInsensitive)) << notes.toStdString();

    // The symbol block: no stroke inside its box, where an edge triangle at
    // the clock input would stand; its leads end on the box's sides.
    const platform::DrawItem& outline = FOUND(symbolBlock(w, "Clk-R-S symbol."));
    const QRectF inside = QRectF(outline.p1, outline.p2).normalized().adjusted(0.5, 0.5, -0.5, -0.5);
    EXPECT_EQ(strokesInside(w, outline), 0) << "a stroke inside the clocked RS symbol";
    // Three inputs (R, Clk, S) and two outputs (Q, NOT Q) lead into it.
    int leads = 0;
    for (const platform::DrawItem* l : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Line)) {
        const bool onSide = std::abs(l->p1.x() - outline.p1.x()) < 0.5 || std::abs(l->p2.x() - outline.p1.x()) < 0.5 ||
                            std::abs(l->p1.x() - outline.p2.x()) < 0.5 || std::abs(l->p2.x() - outline.p2.x()) < 0.5;
        const double y = l->p1.y();
        if (onSide && l->p1.y() == l->p2.y() && y > inside.top() && y < inside.bottom()) ++leads;
    }
    EXPECT_EQ(leads, 5);
}

// The D type page is the same kind of latch: Q follows D while the clock is
// held at 1, so its symbol carries no edge triangle at the clock input
// either.
TEST_F(FlipFlopTest, TheDTypePageTeachesALatchWithNoEdgeTriangle) {
    FlipFlop& w = openSub(DTypeSubTopic);
    const platform::DrawItem& outline = FOUND(symbolBlock(w, "D Type symbol."));
    EXPECT_EQ(strokesInside(w, outline), 0) << "a stroke inside the D type symbol";
    w.Trigger(1).click();  // Clock, held at 1 from here on
    w.Trigger(0).click();  // D to 0 with no clock edge between
    const platform::DrawItem& held = FOUND(symbolBlock(w, "D Type symbol."));
    EXPECT_EQ(strokesInside(w, held), 0);
}

// ---- The T type: drawn as a master-slave pair -----------------------------------------------------

// The T page draws a master and a slave latch with T, the only input, as
// their clock. The clocked RS page, which names the kinds of clocking, and
// the T page give the same account of it: a master-slave pair like the two
// pulse-triggered pages, that acts as if edge-triggered because no data
// input can change while T is high. Neither calls it plainly edge-triggered.
TEST_F(FlipFlopTest, TheClockedRSAndTTypeNotesAccountForTheDrawnTTypeAlike) {
    FlipFlop& t = openSub(FlipFlop::TType);
    EXPECT_TRUE(shows(t, "Master"));
    EXPECT_TRUE(shows(t, "Slave"));
    EXPECT_FALSE(t.Trigger(0).isHidden());
    EXPECT_TRUE(t.Trigger(1).isHidden()) << "T is the only input";
    EXPECT_TRUE(t.Trigger(2).isHidden());

    struct Account {
        int sub;
        const char* pair;    // the master and the slave
        const char* reason;  // why it changes only at the fall
    };
    const Account accounts[] = {
        {FlipFlop::ClockedRS, "The T type, master-slave and J-K flip-flops of this window are each a master and a slave",
         "The T type's only input is its clock T"},
        {FlipFlop::TType, "Inside it is a master and a slave", "no data input can change while T is high"},
    };
    for (const Account& a : accounts) {
        SCOPED_TRACE(FlipFlop::pageTitle(a.sub).toStdString());
        FlipFlop& w = openSub(a.sub);
        w.TheoryButton();
        const QString notes = QStringList{TheoryText1, TheoryText2, TheoryText3, TheoryText4}.join(u' ');
        EXPECT_TRUE(notes.contains(QLatin1String(a.pair))) << notes.toStdString();
        EXPECT_TRUE(notes.contains(QLatin1String(a.reason))) << notes.toStdString();
        EXPECT_TRUE(notes.contains(QLatin1String("as if edge-triggered"))) << notes.toStdString();
        for (const QString& sentence : notes.split(QStringLiteral(". "))) {
            if (!sentence.contains(QLatin1String("T type")) && a.sub != FlipFlop::TType) continue;
            const int plain = sentence.count(QLatin1String("edge-triggered")) -
                              sentence.count(QLatin1String("as if edge-triggered"));
            EXPECT_EQ(plain, 0) << "called edge-triggered: \"" << sentence.toStdString() << "\"";
        }
    }
}

// ---- The JK page's Set and Reset terminals -------------------------------------------------------

// The terminals are drawn to the slave alone (the gate symbol tests follow
// their wires). A preset or clear of the slave alone is undone when the
// slave next takes the master's level, at once while the clock is low and at
// the falling edge while it is high; the notes say so, and that a real
// device presets and clears both latches.
TEST_F(FlipFlopTest, TheJKNotesSayWhatTheSlavesOwnPresetAndClearCanDo) {
    FlipFlop& w = openSub(FlipFlop::JK);
    EXPECT_TRUE(shows(w, "Pr"));
    EXPECT_TRUE(shows(w, "Clr"));
    w.TheoryButton();
    const QString notes = QStringList{TheoryText1, TheoryText2, TheoryText3, TheoryText4}.join(u' ');
    for (const char* said : {"on the master and the slave together", "the preset and clear of the slave alone",
                             "until the slave takes the master's level again",
                             "as soon as they are released while the clock is low",
                             "at the falling edge while it is high", "they rest inactive"})
        EXPECT_TRUE(notes.contains(QLatin1String(said))) << said << "\n" << notes.toStdString();
}

}  // namespace statements_test
