// What the flip-flop pages state, read as the student reads them: the JK
// page's three lines of input conditions against the JK flip-flop's own
// rule, Q+ = J.NOT Q + NOT K.Q, worked out here for every pair of levels.
#include "flipflopfixture.h"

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

}  // namespace statements_test
