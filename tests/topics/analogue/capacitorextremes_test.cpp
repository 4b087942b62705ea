// Every text of the capacitors window's three pages stays inside its picture
// and clear of every other text, whatever the boxes hold: a seeded sweep of
// the smallest and largest entries the boxes take, entries of thirteen and
// fourteen figures and entries scaled by the keypad's unit buttons, at every
// Scale Up step, on the page, its worked calculations and the legend of the
// reactance chart; and the columns of values clear of the circuit's lines.
#include "moretopicsfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"
#include "tests/common/printqstring.h"
#include "tests/topics/analogue/typedentries.h"

#include "tests/shell/screenfixture.h"

#include "shell/inputform.h"
#include "shell/mdiform1.h"
#include "shell/plotform.h"
#include "shell/toolbarcommand.h"
#include "topics/analogue/capacitors.h"

#include <QApplication>

#include <random>
#include <string>

namespace capacitorextremes_test {

using namespace tavimo;

using typedentries::Entry;

constexpr Entry Entries[] = {Entry::Smallest, Entry::Largest, Entry::LongFigures, Entry::LongFigures,
                             Entry::LongInSmallUnit};

class CapacitorExtremes : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<int> {};

// The texts of the page and its worked calculations that leave their
// picture or lie on another, and the columns of values, right of the
// circuit, that come near its lines.
QStringList pageFindings(const Capacitors& w, const QString& where) {
    QStringList findings = crowdedpages::unreadableTexts(w, where);
    constexpr double ColumnsFrom = 355;  // of the picture's 701 units across
    const platform::PictureBox& page = *w.Picture1;
    findings << linesclear::linesOnTexts(page, where, [&page](const linesclear::InkBox& t) {
        return t.ink.left() >= ColumnsFrom * page.width() / 701;
    });
    return findings;
}

// The number of value boxes each page shows.
constexpr int BoxesOf[Capacitors::SubTopicCount] = {2, 5, 5};
constexpr int StatesPerPage = 30;

TEST_P(CapacitorExtremes, EveryTextInsideItsPictureAndClear) {
    const int zoom = GetParam();
    for (int subTopic = 0; subTopic < Capacitors::SubTopicCount; ++subTopic) {
        crowdedpages::openAtZoomStep(zoom);
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", subTopic));
        ASSERT_NE(w, nullptr) << "sub-topic " << subTopic;
        std::mt19937 random(static_cast<unsigned>(5100 + 10 * zoom + subTopic));
        std::uniform_int_distribution<size_t> pick(0, std::size(Entries) - 1);
        for (int state = 0; state < StatesPerPage; ++state) {
            QStringList typed;
            for (int box = 0; box < BoxesOf[subTopic]; ++box)
                typed << typedentries::typeEntry(*w, box, Entries[pick(random)], random);
            const QString where = QStringLiteral("page %1, step %2, boxes %3").arg(subTopic).arg(zoom).arg(typed.join(u'/'));
            QStringList findings = pageFindings(*w, where);
            if (Plotform* plot = platform::loadedInstance<Plotform>(); plot && subTopic == 0)
                findings << crowdedpages::unreadableTexts(*plot->Picture1, where + QStringLiteral(" legend"));
            EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        }
        w->unload();
        platform::flushDeletes();
    }
}

// Named states at their extremes: every text inside its picture and clear,
// the reactance's sentence read whole on one line or two, and a resize of
// the window draws the same lines again.
struct NamedState {
    const char* name;
    int subTopic;
    const char* typed[5];  // nullptr: the box as the page set it
};

void PrintTo(const NamedState& s, std::ostream* os) { *os << s.name; }

class NamedStates : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<NamedState> {};

QStringList drawnTexts(const platform::PictureBox& box) {
    QStringList texts;
    for (const platform::DrawItem* t : box.drawnTexts()) texts << t->text;
    return texts;
}

TEST_P(NamedStates, StayReadableAndKeepTheirLinesOnAResize) {
    const NamedState& c = GetParam();
    for (int zoom = 0; zoom <= crowdedpages::LargestZoomStep; ++zoom) {
        crowdedpages::openAtZoomStep(zoom);
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", c.subTopic));
        ASSERT_NE(w, nullptr);
        for (int box = 0; box < BoxesOf[c.subTopic]; ++box)
            if (c.typed[box]) enter(*w, QString::fromLatin1(c.typed[box]), box);
        const QString where = QStringLiteral("%1, step %2").arg(QString::fromLatin1(c.name)).arg(zoom);
        const QStringList findings = pageFindings(*w, where);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();

        if (c.subTopic == 0) {
            // "Reactance of C at F", C and F as their boxes show them.
            const QString of = QStringLiteral("Reactance of ") + w->InputLabel(0).text();
            const QString at = QStringLiteral("at ") + w->InputLabel(1).text();
            const QStringList texts = drawnTexts(*w->Picture1);
            EXPECT_TRUE(texts.contains(of + u' ' + at) || (texts.contains(of) && texts.contains(at)))
                << where.toStdString() << ": no \"" << (of + u' ' + at).toStdString() << "\"";
        }

        const QStringList page = drawnTexts(*w->Picture1), sheet = drawnTexts(*w->Calcbox);
        for (const int change : {900, -600}) {
            w->setWidth(w->Width() + change);
            w->setHeight(w->Height() + change / 2);
            QApplication::sendPostedEvents();
            EXPECT_EQ(drawnTexts(*w->Picture1), page) << where.toStdString() << ", resized by " << change;
            EXPECT_EQ(drawnTexts(*w->Calcbox), sheet) << where.toStdString() << ", resized by " << change;
        }
        w->unload();
        platform::flushDeletes();
    }
}

const char* const Smallest = "0.0000000000001";
const char* const Largest = "999999999999999";

INSTANTIATE_TEST_SUITE_P(
    Extremes, NamedStates,
    ::testing::Values(NamedState{"ReactanceAtTheSmallestFrequency", 0, {"1", Smallest}},
                      NamedState{"SmallestCapacitanceAtTheSmallestFrequency", 0, {Smallest, Smallest}},
                      NamedState{"SmallestCapacitanceAtTheLargestFrequency", 0, {Smallest, Largest}},
                      NamedState{"ReactanceOfFourteenFigures", 0, {"9999.9999999999", "123456789.01234"}},
                      NamedState{"SeriesAllSmallest", 1, {Smallest, Smallest, Smallest, Smallest, Smallest}},
                      NamedState{"SeriesFourteenFigures",
                                 1,
                                 {"999.99999999999", Smallest, "1234.5678901234", Smallest, "9999.9999999999"}},
                      NamedState{"SeriesLargest", 1, {Largest, Largest, Largest, Largest, Largest}},
                      NamedState{"ParallelAllSmallest", 2, {Smallest, Smallest, Smallest, Smallest, Smallest}},
                      NamedState{"ParallelSmallestVoltageAtTheLargestFrequency",
                                 2,
                                 {Smallest, Largest, "0.1234567890123", Smallest, Largest}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(ScaleUpSteps, CapacitorExtremes, ::testing::Range(0, crowdedpages::LargestZoomStep + 1),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// The legend of the reactance chart, shown by the toolbar's Show graph on
// either screen at every Scale Up step: every text of it inside what shows
// of the strip (the white box below the chart cuts off the rest) and clear of
// the others; the reactance's line read whole on one row or broken after its
// " = "; and a resize of the topic window and showing the graph again draw
// the same legend.
struct LegendState {
    const char* name;
    const char* typed[2];  // C in microfarads, F in hertz; nullptr: the page's own
};

void PrintTo(const LegendState& s, std::ostream* os) { *os << s.name; }

struct LegendCase {
    shelltest::ScreenSize screen;
    LegendState state;
};

void PrintTo(const LegendCase& c, std::ostream* os) { *os << c.screen.name << c.state.name; }

class LegendShows : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<LegendCase> {
protected:
    void TearDown() override {
        platform::setScreenAreaHandler({});
        MoreTopicsTest::TearDown();
    }
};

// Each legend text with where it stands: a redraw puts every one back.
QStringList placedTexts(const platform::PictureBox& box) {
    QStringList texts;
    for (const platform::DrawItem* t : box.drawnTexts())
        texts << QStringLiteral("%1 at %2,%3").arg(t->text).arg(t->p1.x()).arg(t->p1.y());
    return texts;
}

TEST_P(LegendShows, WholeAtEveryStepAndTheSameOnARedraw) {
    const LegendCase& c = GetParam();
    MDIForm1& main = shelltest::startedOnScreen(m_main, c.screen.area);
    for (int zoom = 0; zoom <= crowdedpages::LargestZoomStep; ++zoom) {
        crowdedpages::openAtZoomStep(zoom);
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(FontIncrement, zoom == 0 ? 0 : zoom + 1) << "the window opens at Scale Up step " << zoom;
        for (int box = 0; box < 2; ++box)
            if (c.state.typed[box]) enter(*w, QString::fromLatin1(c.state.typed[box]), box);
        QAction* showGraph = main.toolbarButton(ToolGraph);
        ASSERT_NE(showGraph, nullptr);
        showGraph->trigger();
        QApplication::processEvents();
        const QString where = QStringLiteral("%1 %2, step %3").arg(QString::fromLatin1(c.screen.name),
                                                                    QString::fromLatin1(c.state.name)).arg(zoom);
        Plotform* plot = platform::loadedInstance<Plotform>();
        ASSERT_NE(plot, nullptr) << where.toStdString();
        ASSERT_TRUE(plot->isVisible()) << where.toStdString();

        // The strip shows whole in the white box, and its texts stay in it.
        const QRect strip = plot->Picture1->geometry();
        EXPECT_TRUE(plot->Picture2->rect().contains(strip))
            << where.toStdString() << ": the strip " << shelltest::describeRect(strip)
            << " reaches past the white box " << shelltest::describeRect(plot->Picture2->rect());
        const QStringList findings = crowdedpages::unreadableTexts(*plot->Picture1, where + QStringLiteral(" legend"));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();

        // "Reactance @ F = Xc", F as its box shows it, whole or broken after
        // its " = ".
        const QStringList texts = drawnTexts(*plot->Picture1);
        const QString at = QStringLiteral("Reactance @ ") + w->InputLabel(1).text() + QStringLiteral(" =");
        const auto line = std::find_if(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(at); });
        ASSERT_NE(line, texts.end()) << where.toStdString() << ": no \"" << at.toStdString() << "\"";
        if (*line == at) {
            ASSERT_NE(line + 1, texts.end()) << where.toStdString() << ": the reactance does not follow its line";
            EXPECT_FALSE((line + 1)->contains(u' ')) << where.toStdString() << ": " << (line + 1)->toStdString();
        }

        const QStringList legend = placedTexts(*plot->Picture1);
        w->setWidth(w->Width() + 900);
        w->setHeight(w->Height() + 450);
        QApplication::sendPostedEvents();
        showGraph->trigger();
        QApplication::processEvents();
        EXPECT_EQ(placedTexts(*plot->Picture1), legend) << where.toStdString() << ", resized";
        platform::unloadInstance<Plotform>();
        w->unload();
        platform::flushDeletes();
    }
}

const LegendState LegendStates[] = {
    {"AsOpened", {nullptr, nullptr}},
    {"SmallestCapacitanceAtTheSmallestFrequency", {Smallest, Smallest}},
    {"SmallestCapacitanceAtTheLargestFrequency", {Smallest, Largest}},
    {"LargestCapacitanceAtTheSmallestFrequency", {Largest, Smallest}},
    {"FourteenFigures", {"9999.9999999999", "0.0000000123456"}},
};

const shelltest::ScreenSize LegendScreens[] = {{"Small", QRect(0, 0, 1024, 768)}, {"Wide", QRect(0, 0, 1440, 900)}};

INSTANTIATE_TEST_SUITE_P(Screens, LegendShows,
                         ::testing::ValuesIn(shelltest::onEachScreen<LegendCase>(LegendScreens, LegendStates)),
                         [](const auto& info) { return std::string(info.param.screen.name) + info.param.state.name; });

}  // namespace capacitorextremes_test
