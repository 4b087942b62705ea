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

#include "shell/inputform.h"
#include "shell/plotform.h"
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

}  // namespace capacitorextremes_test
