// The Wien bridge page with Vin and F as its input keeps every text inside its
// picture and clear of every other text, and Vin's figure clear of the parts
// drawn on the page (R3's body, wires and waves), whatever the boxes hold: a
// seeded sweep of the smallest and largest entries the boxes take, entries of
// thirteen and fourteen figures, the same in the keypad's small unit, at
// every Scale Up step; and named states at their extremes. The positive
// feedback page's notes of waves drawn smaller keep clear of its wiring.
#include "oscillatorsfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"
#include "tests/common/printqstring.h"
#include "tests/topics/analogue/typedentries.h"

#include <QApplication>

#include <random>
#include <string>

namespace oscillatorextremes_test {

using namespace tavimo;
using typedentries::Entry;

constexpr Entry Entries[] = {Entry::Smallest, Entry::Largest,         Entry::LongFigures,
                             Entry::LongFigures, Entry::LongInSmallUnit, Entry::Negative};

// The Wien bridge page with Vin and F as its input ("Change Freq" pressed).
class WienInputExtremes : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<int> {
protected:
    Oscillators* openFrequencyPage() {
        auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", 3));
        if (w) w->Trigger(0).click();
        return w;
    }
};

// The texts of the page and its working that leave their picture or lie on
// another, and every line, box or wave of the picture that comes near Vin's
// figure; a page that shows no Vin figure is a finding of its own.
QStringList pageFindings(const Oscillators& w, const QString& where) {
    QStringList findings = crowdedpages::unreadableTexts(w, where);
    // Vin's figure is the one text in Vin's colour.
    QStringList vins;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == ColourFromCode(4) && !t->text.trimmed().isEmpty()) vins << t->text;
    if (vins.size() != 1)
        findings << where + QStringLiteral(": Vin's figure is not one text: ") + vins.join(QStringLiteral(", "));
    const QString vin = vins.value(0);
    findings << linesclear::linesOnTexts(*w.Picture1, where + QStringLiteral(" picture"),
                                         [&vin](const linesclear::InkBox& t) { return t.text == vin; });
    return findings;
}

constexpr int States = 40;

TEST_P(WienInputExtremes, VinsFigureInsideItsPictureAndClear) {
    const int zoom = GetParam();
    crowdedpages::openAtZoomStep(zoom);
    Oscillators* w = openFrequencyPage();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->WienFrequencyMode, -1);
    std::mt19937 random(static_cast<unsigned>(7300 + 10 * zoom));
    std::uniform_int_distribution<size_t> pick(0, std::size(Entries) - 1);
    {
        const QStringList findings = pageFindings(*w, QStringLiteral("as opened, step %1").arg(zoom));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }
    for (int state = 0; state < States; ++state) {
        QStringList typed;
        for (int box = 0; box < 2; ++box) typed << typedentries::typeEntry(*w, box, Entries[pick(random)], random);
        const QString where = QStringLiteral("step %1, Vin/F %2").arg(zoom).arg(typed.join(u'/'));
        const QStringList findings = pageFindings(*w, where);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleUpSteps, WienInputExtremes, ::testing::Range(0, crowdedpages::LargestZoomStep + 1),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// Named entries at their extremes: Vin's figure inside the picture and
// clear at every Scale Up step, and a resize draws the same lines again.
struct NamedState {
    const char* name;
    const char* vin;
    const char* f;  // nullptr: as the page set it
    bool fInMegahertz = false;
};

void PrintTo(const NamedState& s, std::ostream* os) { *os << s.name; }

class WienNamed : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<NamedState> {};

using oscillatorstest::drawnTexts;

TEST_P(WienNamed, VinsFigureStaysReadableAndKeepsItsLinesOnAResize) {
    const NamedState& c = GetParam();
    for (int zoom = 0; zoom <= crowdedpages::LargestZoomStep; ++zoom) {
        crowdedpages::openAtZoomStep(zoom);
        auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", 3));
        ASSERT_NE(w, nullptr);
        w->Trigger(0).click();
        enter(*w, QString::fromLatin1(c.vin), 0);
        if (c.f) {
            w->SelectButton(1).click();
            auto* keypad = platform::loadedInstance<InputForm>();
            ASSERT_NE(keypad, nullptr) << "no keypad for F";
            typedentries::typeOnOpenKeypad(*keypad, QString::fromLatin1(c.f), c.fInMegahertz);
        }
        const QString where = QStringLiteral("%1, step %2").arg(QString::fromLatin1(c.name)).arg(zoom);
        const QStringList findings = pageFindings(*w, where);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        const QStringList page = drawnTexts(*w->Picture1);
        for (const int change : {900, -600}) {
            w->setWidth(w->Width() + change);
            w->setHeight(w->Height() + change / 2);
            QApplication::sendPostedEvents();
            EXPECT_EQ(drawnTexts(*w->Picture1), page) << where.toStdString() << ", resized by " << change;
        }
        w->unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, WienNamed,
    ::testing::Values(NamedState{"ShortVinBesideItsMarker", "0.2", nullptr},
                      NamedState{"FifteenFigureVin", "999999999999.99", nullptr},
                      NamedState{"FourteenFigureVinAtTheSmallestFrequency", "1234.5678901234", "0.0000000000001"},
                      NamedState{"SmallestVinAtTheLargestFrequency", "0.0000000000001", "999999999999999"},
                      // Vout in yoctovolts, too long to stand from its marker.
                      NamedState{"SmallestVinAtThirteenFigureMegahertz", "0.0000000000001", "7931520919205", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The positive feedback page's notes that say its waves are drawn smaller
// ("Drawn", the factor, "to fit") stand clear of every line, box and wave,
// whatever the boxes hold, at every Scale Up step.
class DrawnSmallerNotes : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<int> {};

QStringList notesFindings(const Oscillators& w, const QString& where) {
    const auto isNote = [](const linesclear::InkBox& t) {
        return t.text.startsWith(QStringLiteral("Drawn")) || t.text.startsWith(QChar(0x00D7)) ||
               t.text == QStringLiteral("to fit");
    };
    QStringList findings = linesclear::linesOnTexts(*w.Picture1, where, isNote);
    QStringList texts = crowdedpages::unreadableTexts(*w.Picture1, where);
    // Only the findings that name a note.
    for (const QString& f : texts)
        if (f.contains(QStringLiteral("\"Drawn")) || f.contains(QStringLiteral("\"to fit")) ||
            f.contains(QStringLiteral("\"") + QChar(0x00D7)))
            findings << f;
    return findings;
}

TEST_P(DrawnSmallerNotes, ClearOfTheWiring) {
    const int zoom = GetParam();
    crowdedpages::openAtZoomStep(zoom);
    auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", 0));
    ASSERT_NE(w, nullptr);
    std::mt19937 random(static_cast<unsigned>(7400 + 10 * zoom));
    std::uniform_int_distribution<size_t> pick(0, std::size(Entries) - 1);
    int notes = 0;
    for (int state = 0; state < States; ++state) {
        QStringList typed;
        for (int box = 0; box < 3; ++box) typed << typedentries::typeEntry(*w, box, Entries[pick(random)], random);
        const QString where = QStringLiteral("step %1, Vin/gain/feedback %2").arg(zoom).arg(typed.join(u'/'));
        for (const platform::DrawItem* t : w->Picture1->drawnTexts()) notes += t->text.startsWith(QStringLiteral("Drawn"));
        const QStringList findings = notesFindings(*w, where);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }
    // The sweep reaches the notes.
    EXPECT_GT(notes, 0);
}

INSTANTIATE_TEST_SUITE_P(ScaleUpSteps, DrawnSmallerNotes, ::testing::Range(0, crowdedpages::LargestZoomStep + 1),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// Named entries: near the feedback pole both groups of waves are drawn
// smaller; with the smallest gain the input side's factor needs fifteen
// places, too long for its row at the note's size.
struct NoteState {
    const char* name;
    const char* vin;
    const char* gain;
    const char* feedback;
    int notes;  // "Drawn" notes on the page
};

void PrintTo(const NoteState& s, std::ostream* os) { *os << s.name; }

class DrawnSmallerNamed : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<NoteState> {};

TEST_P(DrawnSmallerNamed, ClearAtEveryStep) {
    const NoteState& c = GetParam();
    for (int zoom = 0; zoom <= crowdedpages::LargestZoomStep; ++zoom) {
        crowdedpages::openAtZoomStep(zoom);
        auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", 0));
        ASSERT_NE(w, nullptr);
        enter(*w, QString::fromLatin1(c.vin), 0);
        enter(*w, QString::fromLatin1(c.gain), 1);
        enter(*w, QString::fromLatin1(c.feedback), 2);
        const QString where = QStringLiteral("%1, step %2").arg(QString::fromLatin1(c.name)).arg(zoom);
        int notes = 0;
        for (const platform::DrawItem* t : w->Picture1->drawnTexts()) notes += t->text.startsWith(QStringLiteral("Drawn"));
        EXPECT_EQ(notes, c.notes) << where.toStdString();
        const QStringList findings = notesFindings(*w, where);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        w->unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, DrawnSmallerNamed,
    ::testing::Values(NoteState{"NearThePole", "1.2345678901234", "4.9999999999999", "19.999999999999", 2},
                      NoteState{"SmallestGain", "1", "0.0000000000001", "2.5", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace oscillatorextremes_test
