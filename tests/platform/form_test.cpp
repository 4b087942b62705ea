/*
 * Checks forms, timers and the replaceable services (message boxes, clock, random numbers) through
 * their public calls. Forms report back through overridden event methods, which write to a shared
 * tally or to a log the test owns. Loaded forms, the MDI area, the message box log and the clock
 * handler outlive a single test, so tests compare against a starting count or put the state back
 * before they end.
 */
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <set>
#include <vector>
#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Events {
    int loads = 0;
    int unloads = 0;
};
Events g_events;

class SampleForm : public Form {
public:
    void Form_Load() override { ++g_events.loads; }
    void Form_Unload() override { ++g_events.unloads; }
    bool Form_QueryUnload(int) override { return keepOpen; }
    bool keepOpen = false;
};
}  // namespace

TEST(Form, DefaultInstanceLoadsHiddenOnFirstUseAndCounts) {
    g_events = {};
    // The count covers forms of all types, so the test checks the change from this baseline rather
    // than a fixed number.
    const int before = loadedFormCount();
    EXPECT_FALSE(isLoaded<SampleForm>());
    SampleForm& f = instance<SampleForm>();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.isShown());
    EXPECT_EQ(loadedFormCount(), before + 1);
    EXPECT_EQ(&instance<SampleForm>(), &f);
    EXPECT_EQ(g_events.loads, 1);

    // A true result from Form_QueryUnload vetoes the unload: the form stays loaded and Form_Unload
    // has not run, so unloads is still 1 after the second, accepted attempt.
    f.keepOpen = true;
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(isLoaded<SampleForm>());
    f.keepOpen = false;
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(g_events.unloads, 1);
    EXPECT_FALSE(isLoaded<SampleForm>());
    EXPECT_EQ(loadedFormCount(), before);
    flushDeletes();
    // Unloading again does nothing; the next use makes a fresh window.
    unloadInstance<SampleForm>();
    instance<SampleForm>();
    // The tally was not reset after the first load, so 2 means exactly one more load.
    EXPECT_EQ(g_events.loads, 2);
    unloadAllForms();
    EXPECT_EQ(loadedFormCount(), before);
}

// A child window of the main window that records its activation events and
// keeps itself open, as the web page window does until the program ends.
class ChildForm : public Form {
public:
    explicit ChildForm(std::vector<QString>* log, QString name) : m_log(log), m_name(std::move(name)) {}
    void Form_Activate() override { m_log->push_back(m_name + QStringLiteral(" activate")); }
    void Form_Deactivate() override { m_log->push_back(m_name + QStringLiteral(" deactivate")); }
    // True refuses, so every mode except FormControlMenu leaves the form open.
    bool Form_QueryUnload(int mode) override { return mode != FormControlMenu; }

private:
    std::vector<QString>* m_log;
    QString m_name;
};

// A part of a window that, as it goes, makes another window active (as a
// browser that gives up the keyboard focus does).
class ActivatesOnDestruction : public QObject {
public:
    ActivatesOnDestruction(QObject* parent, std::function<void()> act) : QObject(parent), m_act(std::move(act)) {}
    // As a child object of the form it is deleted from the base widget's destructor, when the
    // ChildForm part and its m_name are already gone. A deactivate event delivered then would
    // reach a half-destroyed window.
    ~ActivatesOnDestruction() override { m_act(); }

private:
    std::function<void()> m_act;
};

TEST(Form, AWindowBeingDestroyedGetsNoDeactivateEvent) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    setMdiArea(&area);
    std::vector<QString> log;
    auto* first = new ChildForm(&log, QStringLiteral("first"));
    auto* second = new ChildForm(&log, QStringLiteral("second"));
    first->show();
    second->show();
    ASSERT_EQ(area.activeSubWindow(), second->subWindow());
    new ActivatesOnDestruction(second, [&] { area.setActiveSubWindow(first->subWindow()); });
    // Drops the entries made by showing the two windows, so the log holds only what the deletion
    // causes.
    log.clear();
    // The end of the run: a window that refuses to unload is destroyed as it
    // is, while it is the active one.
    QPointer<QMdiSubWindow> frame = second->subWindow();
    delete second;
    EXPECT_EQ(log, std::vector<QString>{QStringLiteral("first activate")});
    // The QPointer turns null if the frame went with its form, and deleting null does nothing.
    delete frame.data();
    unloadAllForms();
    setMdiArea(nullptr);
}

TEST(Form, SizesAreKeptInTwips) {
    SampleForm& f = instance<SampleForm>();
    f.Move(150, 300, 10875, 8055);
    EXPECT_EQ(f.Width(), 10875);
    EXPECT_EQ(f.Height(), 8055);
    EXPECT_EQ(f.Left(), 150);
    unloadAllForms();
}

TEST(Timer, RunsOnlyWhenEnabledWithAnInterval) {
    Timer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    EXPECT_FALSE(t.isRunning());
    t.setInterval(5000);
    EXPECT_TRUE(t.isRunning());
    t.setEnabled(false);
    EXPECT_FALSE(t.isRunning());
    // Calling fire() runs the handler directly, even while the timer is disabled.
    t.fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Services, MessageBoxesAreRecordedAndAnswered) {
    installTestServices();
    // The comparison is with the whole style value, so vbYesNo combined with an icon would get
    // vbOK.
    setMsgBoxHandler([](const MsgBoxCall& c) { return c.buttons == vbYesNo ? vbNo : vbOK; });
    EXPECT_EQ(MsgBox("Save?", vbYesNo, "Title"), vbNo);
    ASSERT_EQ(msgBoxLog().size(), 1u);
    EXPECT_EQ(msgBoxLog()[0].prompt, "Save?");
    EXPECT_EQ(msgBoxLog()[0].title, "Title");
    installTestServices();
    EXPECT_TRUE(msgBoxLog().empty());
}

TEST(Services, AClockReseedNeverRestartsTheSequenceAndSeededRunsRepeat) {
    QTime time(9, 30, 0);
    setClockHandler([&time] { return QDateTime(QDate(2026, 5, 4), time); });
    auto run = [&time] {
        time = QTime(9, 30, 0);
        Randomize(5);
        std::vector<float> draws;
        for (int i = 0; i < 200; ++i) {
            // Draws 0 to 99 see 9:30:00 and draws 100 to 199 see 9:30:01, so one reseed falls
            // inside each run.
            if (i == 100) time = time.addSecs(1);
            RandomizeFromClock();
            draws.push_back(Rnd());
        }
        return draws;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(run(), first) << "a seed and a clock held still give the same draws";
    std::set<float> distinct(first.begin(), first.end());
    // Restarting at every reseed would leave only about two distinct values; the margin below 200
    // allows chance repeats.
    EXPECT_GT(distinct.size(), 190u) << "reseeds within one second still give fresh draws";

    // The reseed when the second changes is not the sequence going on.
    time = QTime(9, 30, 0);
    Randomize(5);
    for (int i = 0; i < 100; ++i) {
        RandomizeFromClock();
        Rnd();
    }
    EXPECT_NE(Rnd(), first[100]) << "the next second reseeds";
    // The handler holds a reference to the local time, so it must be removed before the test
    // returns.
    setClockHandler({});
}

TEST(Services, SeededRandomNumbersRepeat) {
    Randomize(42);
    const float a = Rnd(), b = Rnd();
    Randomize(42);
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}
