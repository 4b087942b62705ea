// How each flip-flop page is clocked, found by driving it as a student does
// (an input changed while the clock is held high, a pulse's two edges), and
// what the page and its notes say about it: the clock inputs its symbols draw
// (an edge triangle only on an input that acts on an edge, with a bubble for
// the falling edge) and every note sentence that names a kind of clocking.
#include "flipflopfixture.h"
#include "tests/common/testsupport.h"

#include "shell/shellstate.h"

#include <cmath>
#include <string>
#include <vector>

using namespace tavimo;

namespace flipflop_clocking_test {

using sequentialtest::FlipFlopTest;

enum class Clocking { None, Level, RisingEdge, FallingEdge };

const char* nameOf(Clocking c) {
    switch (c) {
    case Clocking::None: return "none";
    case Clocking::Level: return "level";
    case Clocking::RisingEdge: return "rising edge";
    case Clocking::FallingEdge: return "falling edge";
    }
    return "?";
}

class Clocked : public FlipFlopTest {
protected:
    static void press(FlipFlop& w, const char* buttons) {
        for (const char* b = buttons; *b; ++b) w.Trigger(*b - '0').click();
    }

    // How the page's circuit takes its inputs, found by driving it: a latch
    // whose output follows an input changed while its clock is held high is
    // clocked by level; a flip-flop whose output changes at one tick of the
    // pulse and not at the other acts on that edge. On the master-slave and
    // JK pages this is the master's clock input; the slave is the same latch
    // on the inverted clock.
    Clocking observedClocking(int sub) {
        FlipFlop& w = openSub(sub);
        switch (sub) {
        case FlipFlop::ClockedRS: {
            press(w, "2");  // the clock held high, S = 1
            const QString set = tQ(w);
            press(w, "01");  // S = 0, R = 1
            if (at(w, 50, 120) != QLatin1String("1")) return Clocking::None;
            return set == QLatin1String("1") && tQ(w) == QLatin1String("0") ? Clocking::Level : Clocking::None;
        }
        case FlipFlop::DType: {
            press(w, "1");  // the clock held high, D = 1
            const QString one = tQ(w);
            press(w, "0");  // D = 0
            return one == QLatin1String("1") && tQ(w) == QLatin1String("0") ? Clocking::Level : Clocking::None;
        }
        case FlipFlop::TType: {
            const QString before = tQ(w);
            press(w, "0");
            tick(w.Timer1);
            const QString high = tQ(w);
            tick(w.Timer2);
            if (high != before) return Clocking::RisingEdge;
            return tQ(w) != before ? Clocking::FallingEdge : Clocking::None;
        }
        case FlipFlop::MasterSlave: {
            press(w, "2");  // S = 1, R = 0
            tick(w.Timer1);
            const QString set = at(w, 250, 75);
            press(w, "01");  // S = 0, R = 1 with the falling edge still to come
            if (!w.Timer2->Enabled()) return Clocking::None;
            return set == QLatin1String("1") && at(w, 250, 75) == QLatin1String("0") ? Clocking::Level
                                                                                       : Clocking::None;
        }
        case FlipFlop::JK: {
            press(w, "2");  // J = 1, K = 0: a pulse sets Q
            pulse(w);
            press(w, "02");  // J = K = 0: the master holds Q
            tick(w.Timer1);
            const QString held = at(w, 320, 75);
            press(w, "1");  // K = 1 with the falling edge still to come
            if (!w.Timer2->Enabled()) return Clocking::None;
            return held == QLatin1String("1") && at(w, 320, 75) == QLatin1String("0") ? Clocking::Level
                                                                                       : Clocking::None;
        }
        default: return Clocking::None;
        }
    }

    // The page's output Q changes only at the falling edge of a pulse: a
    // pulse that changes Q shows the old Q (or none) until its falling edge,
    // inputs pressed meanwhile included, and the new Q from then on.
    bool outputsChangeAtTheFallingEdge(int sub) {
        if (sub == FlipFlop::TType) return observedClocking(sub) == Clocking::FallingEdge;
        FlipFlop& w = openSub(sub);
        const int qx = sub == FlipFlop::MasterSlave ? 490 : 545;
        const int qy = sub == FlipFlop::MasterSlave ? 92 : 75;
        auto oldOrNone = [&] { return at(w, qx, qy) == QLatin1String("1") || at(w, qx, qy).isEmpty(); };
        // Opened with S (or J) at 1: a first pulse sets Q.
        press(w, "2");
        pulse(w);
        if (at(w, qx, qy) != QLatin1String("1")) return false;
        press(w, "01");  // reset: S = 0, R = 1 (J = 0, K = 1)
        if (!oldOrNone()) return false;
        press(w, "2");
        tick(w.Timer1);
        if (!oldOrNone()) return false;
        w.results();
        if (!oldOrNone()) return false;
        tick(w.Timer2);
        return at(w, qx, qy) == QLatin1String("0");
    }

    // On the master-slave page, the slave shows what the master held at the
    // falling edge, taken after the rising edge included, and keeps showing it
    // while the clock stays low.
    bool slaveFollowsTheMasterWhileTheClockIsLow() {
        FlipFlop& w = openSub(FlipFlop::MasterSlave);
        press(w, "2");
        tick(w.Timer1);
        press(w, "01");  // the master reset while the clock is high
        tick(w.Timer2);
        const bool same = at(w, 490, 92) == at(w, 250, 75) && at(w, 490, 135) == at(w, 250, 153);
        const QString q = at(w, 490, 92);
        w.results();
        return same && q == QLatin1String("0") && at(w, 490, 92) == q;
    }

    // On the JK page, a 1 that J (with Q at 0) or K (with Q at 1) shows for a
    // moment while the clock is high changes Q at the falling edge, though J
    // and K are both 0 at both edges; the page says so meanwhile.
    bool onesAreCaughtWhileTheClockIsHigh() {
        FlipFlop& w = openSub(FlipFlop::JK);
        press(w, "01");  // J = 0, K = 1: a pulse resets Q
        press(w, "2");
        pulse(w);
        if (at(w, 545, 75) != QLatin1String("0")) return false;
        press(w, "1");  // J = K = 0
        for (const char* input : {"00", "11"}) {
            const QString before = at(w, 545, 75);
            press(w, "2");
            tick(w.Timer1);
            press(w, input);  // a 1 on J (or K) for a moment
            if (w.LevelA != 0 || w.LevelB != 0) return false;
            if (!shows(w, "Gates inhibited: master keeps its catch.")) return false;
            tick(w.Timer2);
            if (at(w, 545, 75) == before) return false;
        }
        return true;
    }
};

// ---- The clock inputs drawn --------------------------------------------------------------------

enum class Marking { Neither, Triangle, TriangleWithBubble, BubbleOnly };

const char* nameOf(Marking m) {
    switch (m) {
    case Marking::Neither: return "neither";
    case Marking::Triangle: return "triangle";
    case Marking::TriangleWithBubble: return "triangle with bubble";
    case Marking::BubbleOnly: return "bubble without triangle";
    }
    return "?";
}

Marking markingFor(Clocking c) {
    switch (c) {
    case Clocking::RisingEdge: return Marking::Triangle;
    case Clocking::FallingEdge: return Marking::TriangleWithBubble;
    default: return Marking::Neither;
    }
}

struct ClockInput {
    QString label;  // "Clk" or "T"
    Marking marking;
};

// Every clock input of a symbol block on the picture: a black-framed box
// with "Clk" or "T" inside; its input is the lead on the box's left side
// nearest that label, a triangle two strokes from the left side into the box
// beside it, and a bubble a small circle on the lead just outside.
std::vector<ClockInput> clockInputsDrawn(const platform::PictureBox& box) {
    using Kind = platform::DrawItem::Kind;
    const auto lines = testing_support::itemsOf(box, Kind::Line);
    const auto circles = testing_support::itemsOf(box, Kind::Circle);
    std::vector<ClockInput> inputs;
    for (const platform::DrawItem* frame : testing_support::itemsOf(box, Kind::Box)) {
        if (frame->colour != platform::qbColor(0)) continue;
        const QRectF r = QRectF(frame->p1, frame->p2).normalized();
        for (const platform::DrawItem* text : box.drawnTexts()) {
            if (text->text != QLatin1String("Clk") && text->text != QLatin1String("T")) continue;
            if (!r.contains(text->p1)) continue;
            // The lead: horizontal, ending on the left side or up to 8 units
            // short of it (where a bubble stands between).
            const double labelY = text->p1.y() + 5;
            const platform::DrawItem* lead = nullptr;
            for (const platform::DrawItem* l : lines) {
                if (std::abs(l->p1.y() - l->p2.y()) > 0.5) continue;
                const double right = std::max(l->p1.x(), l->p2.x());
                if (right > r.left() + 0.5 || right < r.left() - 8) continue;
                if (!lead || std::abs(l->p1.y() - labelY) < std::abs(lead->p1.y() - labelY)) lead = l;
            }
            if (!lead) {
                ADD_FAILURE() << "no lead at the clock input \"" << text->text.toStdString() << "\"";
                continue;
            }
            const double y = lead->p1.y();
            int strokes = 0;
            for (const platform::DrawItem* l : lines) {
                const bool fromSide = std::abs(l->p1.x() - r.left()) < 0.5 || std::abs(l->p2.x() - r.left()) < 0.5;
                const bool intoBox = std::max(l->p1.x(), l->p2.x()) > r.left() + 0.5 &&
                                     std::max(l->p1.x(), l->p2.x()) < r.left() + 12;
                const bool beside = std::abs(l->p1.y() - y) < 11 && std::abs(l->p2.y() - y) < 11;
                strokes += fromSide && intoBox && beside;
            }
            bool bubble = false;
            for (const platform::DrawItem* c : circles)
                bubble |= c->p1.x() < r.left() && c->p1.x() > r.left() - 8 && std::abs(c->p1.y() - y) < 1 &&
                          c->radius < 6;
            const bool triangle = strokes >= 2;
            inputs.push_back({text->text, triangle ? (bubble ? Marking::TriangleWithBubble : Marking::Triangle)
                                                   : (bubble ? Marking::BubbleOnly : Marking::Neither)});
        }
    }
    return inputs;
}

struct PageClocking {
    const char* name;
    int sub;
    int clockInputs;  // symbol blocks with a clock input on the page
    Clocking clocking;
    // How the latch blocks inside the device ("Clk" inputs) are clocked, where
    // the device's own input ("T") acts otherwise.
    Clocking inner;
};

void PrintTo(const PageClocking& c, std::ostream* os) { *os << c.name; }

class ClockInputs : public Clocked, public ::testing::WithParamInterface<PageClocking> {};

TEST_P(ClockInputs, MarkEachInputAsTheCircuitIsClocked) {
    const PageClocking& c = GetParam();
    EXPECT_EQ(observedClocking(c.sub), c.clocking) << "the circuit acts by " << nameOf(observedClocking(c.sub));
    FlipFlop& w = openSub(c.sub);
    // As opened, and on the JK page with every mode note shown.
    for (const char* presses : {"", "1", "0", "1"}) {
        press(w, presses);
        const auto inputs = clockInputsDrawn(*w.Picture1);
        EXPECT_EQ(static_cast<int>(inputs.size()), c.clockInputs);
        for (const ClockInput& in : inputs) {
            const Clocking by = in.label == QLatin1String("Clk") ? c.inner : c.clocking;
            EXPECT_EQ(in.marking, markingFor(by)) << "\"" << in.label.toStdString() << "\" drawn with "
                                                  << nameOf(in.marking) << " on a circuit clocked by " << nameOf(by);
        }
        if (c.sub != FlipFlop::JK) break;
    }
}

const PageClocking PageClockings[] = {
    {"NandRS", FlipFlop::NandRS, 0, Clocking::None, Clocking::None},
    {"NorRS", FlipFlop::NorRS, 0, Clocking::None, Clocking::None},
    {"ClockedRS", FlipFlop::ClockedRS, 1, Clocking::Level, Clocking::Level},
    {"DType", FlipFlop::DType, 1, Clocking::Level, Clocking::Level},
    // The T type's symbol acts on the falling edge; inside, its master and
    // slave are latches clocked by the level of T and of its inverse.
    {"TType", FlipFlop::TType, 3, Clocking::FallingEdge, Clocking::Level},
    {"MasterSlave", FlipFlop::MasterSlave, 2, Clocking::Level, Clocking::Level},
    {"JK", FlipFlop::JK, 2, Clocking::Level, Clocking::Level},
};

INSTANTIATE_TEST_SUITE_P(Pages, ClockInputs, ::testing::ValuesIn(PageClockings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The note sentences that name a kind of clocking -------------------------------------------

enum class Claim { FollowsWhileClockHigh, ChangesAtFallingEdge, MasterFollowsWhileHigh, SlaveFollowsWhileLow, OnesCatching };

struct NoteClaim {
    int sub;               // the page whose notes hold the sentence
    const char* fragment;  // a part of the sentence
    Claim claim;
    std::vector<int> pages;  // the pages it is true of
};

const std::vector<NoteClaim>& noteClaims() {
    static const std::vector<NoteClaim> claims = {
        {FlipFlop::ClockedRS, "only while the clock is at logic 1", Claim::FollowsWhileClockHigh, {FlipFlop::ClockedRS}},
        {FlipFlop::ClockedRS, "triggered by the level of the clock and not by an edge", Claim::FollowsWhileClockHigh,
         {FlipFlop::ClockedRS}},
        {FlipFlop::ClockedRS, "toggling once at the falling edge of each T pulse", Claim::ChangesAtFallingEdge,
         {FlipFlop::TType}},
        // Said of the other windows' stages, whose clocking their own tests
        // work out.
        {FlipFlop::ClockedRS, "change at an edge of their clock too", Claim::ChangesAtFallingEdge, {}},
        {FlipFlop::ClockedRS, "their master takes its inputs all the while the clock is high",
         Claim::MasterFollowsWhileHigh,
         {FlipFlop::MasterSlave, FlipFlop::JK}},
        {FlipFlop::ClockedRS, "their outputs change at the falling edge", Claim::ChangesAtFallingEdge,
         {FlipFlop::MasterSlave, FlipFlop::JK}},
        {FlipFlop::DType, "while the clock is at 1, Q goes to the level of D", Claim::FollowsWhileClockHigh,
         {FlipFlop::DType}},
        {FlipFlop::DType, "clocked by the level of the clock, not by an edge", Claim::FollowsWhileClockHigh,
         {FlipFlop::DType}},
        {FlipFlop::TType, "The output changes at the falling edge", Claim::ChangesAtFallingEdge, {FlipFlop::TType}},
        {FlipFlop::TType, "toggles once per pulse, at the fall, as if edge-triggered", Claim::ChangesAtFallingEdge,
         {FlipFlop::TType}},
        {FlipFlop::TType, "marks an input that acts on the falling edge", Claim::ChangesAtFallingEdge,
         {FlipFlop::TType}},
        {FlipFlop::MasterSlave, "While the clock is high the master takes the data at S and R",
         Claim::MasterFollowsWhileHigh,
         {FlipFlop::MasterSlave}},
        {FlipFlop::MasterSlave, "The falling clock edge latches the master", Claim::ChangesAtFallingEdge,
         {FlipFlop::MasterSlave}},
        {FlipFlop::MasterSlave, "While the clock is low the slave follows the master", Claim::SlaveFollowsWhileLow,
         {FlipFlop::MasterSlave}},
        {FlipFlop::MasterSlave, "so the outputs change only at the falling edge", Claim::ChangesAtFallingEdge,
         {FlipFlop::MasterSlave}},
        {FlipFlop::JK, "its master takes J and K all the while the clock is high", Claim::MasterFollowsWhileHigh,
         {FlipFlop::JK}},
        {FlipFlop::JK, "its slave passes the master's level to Q at the falling edge", Claim::ChangesAtFallingEdge,
         {FlipFlop::JK}},
        {FlipFlop::JK, "is caught by the master and reaches Q at the falling edge", Claim::OnesCatching,
         {FlipFlop::JK}},
        // The slave's own preset and clear, undone when the slave takes the
        // master's level again, at the latest at the falling edge.
        {FlipFlop::JK, "or at the falling edge while it is high", Claim::ChangesAtFallingEdge, {FlipFlop::JK}},
    };
    return claims;
}

// A sentence names a kind of clocking when it speaks of an edge or of the
// clock's level.
bool namesClocking(const QString& sentence) {
    for (const char* words : {"edge", "level of the clock", "while the clock", "clock is", "clock stays", "clock falls",
                              "clock rises"})
        if (sentence.contains(QLatin1String(words), Qt::CaseInsensitive)) return true;
    return false;
}

QStringList sentencesOf(const QString& notes) {
    QStringList out;
    for (QString s : notes.split(QStringLiteral(". "), Qt::SkipEmptyParts)) out << s.trimmed();
    return out;
}

TEST_F(Clocked, EveryNoteSentenceThatNamesAKindOfClockingHoldsForItsPages) {
    std::vector<bool> used(noteClaims().size(), false);
    for (int sub = 0; sub < FlipFlop::SubTopicCount; ++sub) {
        FlipFlop& w = openSub(sub);
        w.TheoryButton();
        const QString notes = QStringList{TheoryText1, TheoryText2, TheoryText3, TheoryText4}.join(u' ');
        for (const QString& sentence : sentencesOf(notes)) {
            if (!namesClocking(sentence)) continue;
            bool checked = false;
            for (size_t i = 0; i < noteClaims().size(); ++i) {
                const NoteClaim& nc = noteClaims()[i];
                if (nc.sub != sub || !sentence.contains(QLatin1String(nc.fragment))) continue;
                checked = used[i] = true;
            }
            EXPECT_TRUE(checked) << FlipFlop::pageTitle(sub).toStdString() << " says, unchecked: \""
                                 << sentence.toStdString() << "\"";
        }
    }
    for (size_t i = 0; i < noteClaims().size(); ++i) {
        const NoteClaim& nc = noteClaims()[i];
        SCOPED_TRACE(nc.fragment);
        EXPECT_TRUE(used[i]) << "no longer in the notes of " << FlipFlop::pageTitle(nc.sub).toStdString();
        for (int page : nc.pages) {
            SCOPED_TRACE(FlipFlop::pageTitle(page).toStdString());
            switch (nc.claim) {
            case Claim::FollowsWhileClockHigh:
            case Claim::MasterFollowsWhileHigh: EXPECT_EQ(observedClocking(page), Clocking::Level); break;
            case Claim::ChangesAtFallingEdge: EXPECT_TRUE(outputsChangeAtTheFallingEdge(page)); break;
            case Claim::SlaveFollowsWhileLow: EXPECT_TRUE(slaveFollowsTheMasterWhileTheClockIsLow()); break;
            case Claim::OnesCatching: EXPECT_TRUE(onesAreCaughtWhileTheClockIsHigh()); break;
            }
        }
    }
}

// The JK page's own note on when its output toggles.
TEST_F(Clocked, TheJKToggleNoteNamesTheEdgeAtWhichQChanges) {
    FlipFlop& w = openSub(FlipFlop::JK);
    press(w, "1");  // J = K = 1
    ASSERT_TRUE(shows(w, "On clock trailing edge."));
    EXPECT_TRUE(outputsChangeAtTheFallingEdge(FlipFlop::JK));
}

}  // namespace flipflop_clocking_test
