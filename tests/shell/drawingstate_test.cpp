// What a student sees after an action is what every later drawing shows, and
// one window's drawing never shows in another:
//
//  - every contents position, each of its action buttons pressed in turn (its
//    ticks run out): a resize, Print, Copy and a change of active window then
//    draw the same texts in the same places;
//  - a window of every kind pressed or ticked after another window drew
//    records exactly what it records when no other window drew;
//  - a position opened twice with the same seed (and the clock standing still)
//    draws the same texts, its actions included.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "platform/classic.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "shell/inputform.h"
#include "shell/toolbarcommand.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPointer>
#include <QRectF>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;

namespace drawingstate_test {

// ---- Cases ---------------------------------------------------------------------------

struct PositionCase {
    QString window;
    int position = 0;
    int subTopic = 0;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.window.toStdString() << " sub-topic " << c.subTopic << " (position " << c.position << ")";
}

std::string caseName(const PositionCase& c) {
    return "position" + std::to_string(c.position) + "_" + c.window.toStdString();
}

std::vector<PositionCase> everyPosition() {
    installTopicWindows();
    std::vector<PositionCase> cases;
    for (const TopicWindowEntry& e : topicWindowTable()) {
        if (!e.factory) continue;
        for (int pos = e.firstPos; pos <= e.lastPos; ++pos) cases.push_back({e.name, pos, pos - e.firstPos});
    }
    return cases;
}

struct WindowKind {
    QString name;
    std::vector<int> positions;
};

void PrintTo(const WindowKind& k, std::ostream* os) { *os << k.name.toStdString(); }

// Every window kind with contents positions.
std::vector<WindowKind> everyWindowKind() {
    installTopicWindows();
    std::vector<WindowKind> kinds;
    for (const PositionCase& c : everyPosition()) {
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const WindowKind& k) { return k.name == c.window; });
        if (kind == kinds.end()) kind = kinds.insert(kinds.end(), WindowKind{c.window, {}});
        kind->positions.push_back(c.position);
    }
    return kinds;
}

// ---- What was drawn --------------------------------------------------------------------

QString at(const QPointF& p) {
    return QStringLiteral("(%1, %2)").arg(std::round(p.x() * 10) / 10).arg(std::round(p.y() * 10) / 10);
}

// The texts of a surface in the order drawn, with place and colour; the notice
// that Copy stamps on the picture it copies is no part of the page.
std::vector<std::string> textsOf(const platform::PictureBox& box) {
    std::vector<std::string> out;
    for (const platform::DrawItem* t : box.drawnTexts()) {
        if (t->text.startsWith(QChar(169))) continue;
        out.push_back(QStringLiteral("\"%1\" at %2 colour %3").arg(t->text, at(t->p1)).arg(t->colour).toStdString());
    }
    return out;
}

// The texts a student sees on a surface, by place: a text drawn where another
// stood replaces it, and a filled box covers the texts that start inside it.
std::vector<std::string> textsShown(const platform::PictureBox& box) {
    std::map<std::pair<double, double>, std::string> shown;
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind == platform::DrawItem::Kind::FilledBox) {
            const QRectF area = QRectF(d.p1, d.p2).normalized();
            for (auto it = shown.begin(); it != shown.end();) {
                const QPointF p(it->first.first, it->first.second);
                it = area.contains(p) ? shown.erase(it) : std::next(it);
            }
        } else if (d.kind == platform::DrawItem::Kind::Text && !d.text.trimmed().isEmpty() &&
                   !d.text.startsWith(QChar(169))) {
            const std::pair<double, double> place(std::round(d.p1.x() * 10) / 10, std::round(d.p1.y() * 10) / 10);
            shown[place] = QStringLiteral("\"%1\" at %2 colour %3").arg(d.text, at(d.p1)).arg(d.colour).toStdString();
        }
    }
    std::vector<std::string> out;
    for (const auto& [place, text] : shown) out.push_back(text);
    return out;
}

// Everything drawn on a surface since it was last cleared.
std::vector<std::string> recordOf(const platform::PictureBox& box) {
    std::vector<std::string> out;
    for (const platform::DrawItem& d : box.drawn()) {
        out.push_back(QStringLiteral("%1 %2-%3 r%4 colour %5 width %6 \"%7\"")
                          .arg(static_cast<int>(d.kind))
                          .arg(at(d.p1), at(d.p2))
                          .arg(std::round(d.radius * 10) / 10)
                          .arg(d.colour)
                          .arg(d.width)
                          .arg(d.text)
                          .toStdString());
    }
    return out;
}

// Two series of records (or text lists) are equal; otherwise where they first
// differ, without the whole of two long records.
using Records = std::vector<std::vector<std::string>>;
::testing::AssertionResult sameRecords(const Records& got, const Records& expected) {
    for (size_t k = 0; k < std::max(got.size(), expected.size()); ++k) {
        if (k >= got.size() || k >= expected.size())
            return ::testing::AssertionFailure() << "drawing " << k << " is missing in "
                                                 << (k >= got.size() ? "this run" : "the expected run");
        const auto& a = got[k];
        const auto& b = expected[k];
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const std::string x = i < a.size() ? a[i] : "(nothing)";
            const std::string y = i < b.size() ? b[i] : "(nothing)";
            if (x != y)
                return ::testing::AssertionFailure() << "drawing " << k << ", item " << i << ": " << x
                                                     << "\n  where the other run has: " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

// ---- Driving a window -------------------------------------------------------------------

// The action buttons a student can press now, in index order.
std::vector<int> pressableButtons(TopicWindow& w) {
    std::vector<int> out;
    if (w.Panel3D1->isHidden()) return out;
    for (int i = 0; i < w.TriggerCount(); ++i)
        if (!w.Trigger(i).isHidden() && w.Trigger(i).isEnabled()) out.push_back(i);
    return out;
}

// Lets every running timer of the window tick, a round at a time, until none
// runs (an animation that runs on for good stops after `rounds`); `afterTick`
// sees the window after every tick.
template <class AfterTick>
void runTicks(TopicWindow& w, AfterTick afterTick, int rounds = 300) {
    for (int round = 0; round < rounds; ++round) {
        std::vector<QPointer<platform::Timer>> running;
        for (platform::Timer* t : w.findChildren<platform::Timer*>())
            if (t->isRunning()) running.emplace_back(t);
        if (running.empty()) return;
        for (const QPointer<platform::Timer>& t : running)
            if (t && t->isRunning()) {
                t->fire();
                afterTick();
            }
    }
}
void runTicks(TopicWindow& w) {
    runTicks(w, [] {});
}

// The random service from a seed and the clock standing at a time of the
// seed, as the snapshot tool's --seed sets them.
void seedRandomService(std::uint32_t seed) {
    platform::Randomize(seed);
    platform::setClockHandler([seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed))); });
}

class DrawingStateTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(m_printDir.isValid());
        platform::Printer::setOutputFile(m_printDir.filePath(QStringLiteral("page.pdf")));
        setNonTopicFormBase(2);
        // The simulated processor the processor windows share, as at start-up.
        resetProcessorState();
    }
    void TearDown() override {
        ShellTest::TearDown();
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
    }

    // A click on the position in the contents tree.
    static TopicWindow* open(int position) {
        auto& contents = platform::instance<TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(position - 1));
        return qobject_cast<TopicWindow*>(CurrentForm.data());
    }

    // Every window closed and the program's state as at start-up.
    void startAgain() {
        TearDown();
        SetUp();
    }

    QTemporaryDir m_printDir;
};

// ---- A redraw after an action -------------------------------------------------------------

enum class Redraw { Resize, Print, Copy, Activation };
const Redraw EveryRedraw[] = {Redraw::Resize, Redraw::Print, Redraw::Copy, Redraw::Activation};

const char* nameOf(Redraw r) {
    switch (r) {
    case Redraw::Resize: return "a resize";
    case Redraw::Print: return "Print";
    case Redraw::Copy: return "Copy";
    case Redraw::Activation: return "another window's activation and back";
    }
    return "";
}

class RedrawAfterActionBase : public DrawingStateTest {
protected:
    void SetUp() override {
        DrawingStateTest::SetUp();
        shelltest::startedMainWindow(m_main);
    }

    // The student drags the window's edge out and back, prints, copies, or
    // goes to the contents window and comes back.
    static void redraw(Redraw how, TopicWindow& w) {
        switch (how) {
        case Redraw::Resize:
            w.setWidth(w.Width() + 600);
            QApplication::sendPostedEvents();
            w.setWidth(w.Width() - 600);
            QApplication::sendPostedEvents();
            break;
        case Redraw::Print: RunToolbarCommand(ToolPrint); break;
        case Redraw::Copy: RunToolbarCommand(ToolCopy); break;
        case Redraw::Activation:
            platform::instance<TavimoTreeIndex>().show();
            w.setFocusToWindow();
            QApplication::sendPostedEvents();
            break;
        }
    }
};

class RedrawAfterAction : public RedrawAfterActionBase, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(RedrawAfterAction, EveryRedrawDrawsWhatTheActionShowed) {
    TopicWindow* w = open(GetParam().position);
    ASSERT_NE(w, nullptr) << "the position opens no topic window";
    std::vector<int> buttons = pressableButtons(*w);
    buttons.insert(buttons.begin(), -1);  // the page as it opens
    for (int b : buttons) {
        QString caption = QStringLiteral("the opened page");
        if (b >= 0) {
            if (w->Trigger(b).isHidden() || !w->Trigger(b).isEnabled()) continue;
            caption = QStringLiteral("after \"%1\"").arg(w->Trigger(b).text());
            w->Trigger(b).click();
            runTicks(*w);
        }
        // An animation that runs on for good moves on with every tick: its
        // redraws are compared before the next one.
        bool runsOn = false;
        for (platform::Timer* t : w->findChildren<platform::Timer*>()) runsOn = runsOn || t->isRunning();
        SCOPED_TRACE(caption.toStdString());
        ASSERT_EQ(CurrentForm.data(), w);
        const std::vector<std::string> shown = textsShown(*w->Picture1);
        for (Redraw how : EveryRedraw) {
            redraw(how, *w);
            if (!runsOn) runTicks(*w);
            EXPECT_TRUE(sameRecords({textsShown(*w->Picture1)}, {shown})) << "after " << nameOf(how);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, RedrawAfterAction, ::testing::ValuesIn(everyPosition()),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return caseName(info.param); });

// ---- A redraw after a value entry ---------------------------------------------------------

class RedrawAfterEntry : public RedrawAfterActionBase, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(RedrawAfterEntry, EveryRedrawDrawsWhatTheEntryShowed) {
    TopicWindow* w = open(GetParam().position);
    ASSERT_NE(w, nullptr) << "the position opens no topic window";
    for (int b = 0; b < w->SelectButtonCount(); ++b) {
        if (w->SelectButton(b).isHidden()) continue;
        const QString caption = QStringLiteral("after 3 typed for \"%1\"").arg(w->InputLabel(b).text());
        if (!shelltest::typeDigitOnKeypad(*w, b, '3')) continue;
        runTicks(*w);
        if (CurrentForm.data() != w) return;  // the entry closed the window
        bool runsOn = false;
        for (platform::Timer* t : w->findChildren<platform::Timer*>()) runsOn = runsOn || t->isRunning();
        SCOPED_TRACE(caption.toStdString());
        const std::vector<std::string> shown = textsShown(*w->Picture1);
        for (Redraw how : EveryRedraw) {
            redraw(how, *w);
            if (!runsOn) runTicks(*w);
            EXPECT_TRUE(sameRecords({textsShown(*w->Picture1)}, {shown})) << "after " << nameOf(how);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, RedrawAfterEntry, ::testing::ValuesIn(everyPosition()),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return caseName(info.param); });

// ---- The counters' pending pulse ---------------------------------------------------------------

// A counter page, how many pulses it has counted before the press, and what
// draws the page between the press and the pulse's falling edge.
struct PendingPulseCase {
    const char* name;
    int subTopic;     // 0 ripple, 3 synchronous up, 4 synchronous down
    int pulsesBefore;
    Redraw redraw;
};

// The count a four-stage counter shows after `pulses` pulses: up from 0, or
// down from 15, round at the ends.
int countAfter(int subTopic, int pulses) {
    const int up = pulses % 16;
    return subTopic == 4 ? (15 - up + 16) % 16 : up;
}

const PendingPulseCase PendingPulseCases[] = {
    {"RippleFromZeroResize", 0, 0, Redraw::Resize},   {"RippleFromZeroPrint", 0, 0, Redraw::Print},
    {"RippleFromZeroCopy", 0, 0, Redraw::Copy},       {"RippleRoundFromFifteenResize", 0, 15, Redraw::Resize},
    {"SyncUpFromThreePrint", 3, 3, Redraw::Print},    {"SyncDownFromFifteenCopy", 4, 0, Redraw::Copy},
    {"SyncDownRoundFromZeroResize", 4, 15, Redraw::Resize},
};

class PendingPulse : public RedrawAfterActionBase, public ::testing::WithParamInterface<PendingPulseCase> {};

TEST_P(PendingPulse, TheFirstDrawingAfterThePressShowsThePulse) {
    const PendingPulseCase& c = GetParam();
    const TopicWindowEntry* e = topicWindowNamed(QStringLiteral("Counters"));
    ASSERT_NE(e, nullptr);
    TopicWindow* w = open(e->firstPos + c.subTopic);
    ASSERT_NE(w, nullptr);
    QPushButton& clock = w->Trigger(0);
    for (int k = 0; k < c.pulsesBefore; ++k) {
        clock.click();
        runTicks(*w);
    }
    const QString expected = QStringLiteral("Clock Pulse ") + platform::Str(static_cast<double>(countAfter(c.subTopic, c.pulsesBefore + 1)));

    clock.click();
    redraw(c.redraw, *w);
    auto countShown = [&] {
        QStringList shown;
        for (const platform::DrawItem* t : w->Picture1->drawnTexts())
            if (t->text.startsWith(QStringLiteral("Clock Pulse"))) shown << t->text;
        return shown;
    };
    EXPECT_EQ(countShown(), QStringList{expected}) << "after " << nameOf(c.redraw);
    // The pulse is over: its ticks count nothing more.
    runTicks(*w);
    w->results();
    EXPECT_EQ(countShown(), QStringList{expected}) << "once the ticks have run";
}

INSTANTIATE_TEST_SUITE_P(Counters, PendingPulse, ::testing::ValuesIn(PendingPulseCases),
                         [](const ::testing::TestParamInfo<PendingPulseCase>& info) { return info.param.name; });

// ---- Another window's drawing leaves no trace --------------------------------------------

// Windows whose drawing leaves the drawing state unlike most: graphs at scale
// 1, counters and data structures at offset 50, gates at scale 1.3.
const char* const OtherWindows[] = {"Graphing", "Counters", "Counting", "LogicGates2", "DataStructures"};

class OtherWindowDrew : public DrawingStateTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    struct Drawing {
        std::int16_t xOffset;
        float yScale;
        bool operator==(const Drawing&) const = default;
    };
    static Drawing drawingNow() { return {DrawXOffset, DrawYScale}; }

    // What window A at `position` records: after every press of its action
    // buttons and after every tick that follows. With `other`, that window
    // is open too and draws after A has opened, as a window drawing in the
    // background does.
    std::vector<std::vector<std::string>> recordsOf(int position, TopicWindow* (*openOther)(), Drawing* left) {
        std::vector<std::vector<std::string>> records;
        TopicWindow* other = openOther ? openOther() : nullptr;
        // Pages with sample data draw the same data in both runs.
        seedRandomService(1);
        TopicWindow* w = open(position);
        if (!w) return records;
        if (left) *left = drawingNow();
        for (int b : pressableButtons(*w)) {
            if (w->Trigger(b).isHidden() || !w->Trigger(b).isEnabled()) continue;
            if (other) other->results();
            seedRandomService(static_cast<std::uint32_t>(b + 2));
            w->Trigger(b).click();
            records.push_back(recordOf(*w->Picture1));
            // A fault shows in the first few ticks; an animation runs on.
            runTicks(*w, [&] { records.push_back(recordOf(*w->Picture1)); }, 12);
        }
        return records;
    }
};

TopicWindow* openOtherWindow(const char* name) {
    const TopicWindowEntry* e = topicWindowNamed(QString::fromLatin1(name));
    if (!e || !e->factory) return nullptr;
    auto& contents = platform::instance<TavimoTreeIndex>();
    // The last position: the up/down counter is the second of the counters.
    const int position = QString::fromLatin1(name) == QLatin1String("Counters") ? e->firstPos + 1 : e->lastPos;
    contents.TreeView1_NodeClick(contents.node(position - 1));
    return qobject_cast<TopicWindow*>(CurrentForm.data());
}

template <int K>
TopicWindow* openOther() {
    return openOtherWindow(OtherWindows[K]);
}
TopicWindow* (*const OpenOthers[])() = {&openOther<0>, &openOther<1>, &openOther<2>, &openOther<3>, &openOther<4>};

TEST_P(OtherWindowDrew, PressesAndTicksRecordWhatTheyRecordAlone) {
    const QString kind = GetParam().name;
    for (int position : GetParam().positions) {
        SCOPED_TRACE("position " + std::to_string(position));
        startAgain();
        Drawing own{};
        const auto alone = recordsOf(position, nullptr, &own);
        // The other window: one that is not this one and whose drawing
        // leaves another offset or scale than this window's.
        for (int k = 0; k < static_cast<int>(std::size(OtherWindows)); ++k) {
            if (kind == QLatin1String(OtherWindows[k])) continue;
            startAgain();
            TopicWindow* other = OpenOthers[k]();
            if (!other) continue;
            other->results();
            if (drawingNow() == own) continue;
            startAgain();
            SCOPED_TRACE(std::string("after ") + OtherWindows[k] + " drew");
            EXPECT_TRUE(sameRecords(recordsOf(position, OpenOthers[k], nullptr), alone));
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowKind, OtherWindowDrew, ::testing::ValuesIn(everyWindowKind()),
                         [](const ::testing::TestParamInfo<WindowKind>& info) { return info.param.name.toStdString(); });

// ---- Seeded runs repeat ---------------------------------------------------------------------

class SeededRun : public DrawingStateTest, public ::testing::WithParamInterface<PositionCase> {
protected:
    static constexpr std::uint32_t Seed = 2718;


    // The texts of the opened page and of every press of its buttons.
    std::vector<std::vector<std::string>> run(int position) {
        seedRandomService(Seed);
        std::vector<std::vector<std::string>> texts;
        TopicWindow* w = open(position);
        if (!w) return texts;
        texts.push_back(textsOf(*w->Picture1));
        texts.push_back(textsOf(*w->Calcbox));
        for (int b : pressableButtons(*w)) {
            if (w->Trigger(b).isHidden() || !w->Trigger(b).isEnabled()) continue;
            w->Trigger(b).click();
            runTicks(*w);
            texts.push_back(textsOf(*w->Picture1));
            texts.push_back(textsOf(*w->Calcbox));
        }
        return texts;
    }
};

TEST_P(SeededRun, TwoRunsWithOneSeedDrawTheSameTexts) {
    const auto first = run(GetParam().position);
    ASSERT_FALSE(first.empty()) << "the position opens no topic window";
    startAgain();
    EXPECT_TRUE(sameRecords(run(GetParam().position), first));
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, SeededRun, ::testing::ValuesIn(everyPosition()),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return caseName(info.param); });

// ---- A redraw while an animation runs on ------------------------------------------------------

// Pages whose animation runs on for good: a redraw shows what the ticks
// showed, and a run with redraws between its ticks goes on exactly as a run
// without them (the redraws neither move the animation nor start, stop or
// double its timers).
const int RunningAnimations[] = {9, 14, 205, 210, 211};

std::vector<PositionCase> runningAnimationPositions() {
    std::vector<PositionCase> cases;
    for (const PositionCase& c : everyPosition())
        if (std::find(std::begin(RunningAnimations), std::end(RunningAnimations), c.position) !=
            std::end(RunningAnimations))
            cases.push_back(c);
    return cases;
}

class RedrawDuringAnimation : public RedrawAfterActionBase, public ::testing::WithParamInterface<PositionCase> {
protected:
    static constexpr int RoundsBefore = 37;
    static constexpr int RoundsAfter = 23;
    static constexpr std::uint32_t Seed = 31;

    // The position opened afresh with the random service seeded, button
    // `button` pressed (-1: none), and the animation's first rounds run.
    TopicWindow* pressAndRun(int position, int button) {
        startAgain();
        seedRandomService(Seed);
        TopicWindow* w = open(position);
        if (!w) return nullptr;
        if (button >= 0) w->Trigger(button).click();
        runTicks(*w, [] {}, RoundsBefore);
        return w;
    }
};

TEST_P(RedrawDuringAnimation, RedrawsShowWhatTheTicksShowedAndLeaveTheAnimationsCourse) {
    const int position = GetParam().position;
    TopicWindow* first = open(position);
    ASSERT_NE(first, nullptr) << "the position opens no topic window";
    std::vector<int> buttons = pressableButtons(*first);
    buttons.insert(buttons.begin(), -1);
    for (int b : buttons) {
        // Without redraws: the animation's course.
        TopicWindow* w = pressAndRun(position, b);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(b < 0 ? std::string("the opened page") : "after \"" + w->Trigger(b).text().toStdString() + "\"");
        runTicks(*w, [] {}, RoundsAfter);
        const std::vector<std::string> undisturbed = textsShown(*w->Picture1);

        // With redraws between the ticks.
        w = pressAndRun(position, b);
        ASSERT_NE(w, nullptr);
        const std::vector<std::string> shown = textsShown(*w->Picture1);
        for (Redraw how : EveryRedraw) {
            if (how == Redraw::Activation) continue;  // it stops some animations: below
            redraw(how, *w);
            EXPECT_TRUE(sameRecords({textsShown(*w->Picture1)}, {shown})) << "after " << nameOf(how);
        }
        runTicks(*w, [] {}, RoundsAfter);
        EXPECT_TRUE(sameRecords({textsShown(*w->Picture1)}, {undisturbed})) << "the ticks after the redraws";

        const std::vector<std::string> beforeActivation = textsShown(*w->Picture1);
        redraw(Redraw::Activation, *w);
        EXPECT_TRUE(sameRecords({textsShown(*w->Picture1)}, {beforeActivation})) << "after " << nameOf(Redraw::Activation);
    }
}

INSTANTIATE_TEST_SUITE_P(RunningAnimations, RedrawDuringAnimation, ::testing::ValuesIn(runningAnimationPositions()),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return caseName(info.param); });

}  // namespace drawingstate_test
