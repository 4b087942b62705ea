// Figures of more than fifteen figures, past what a double holds: each is
// worked to its last place, the same on the picture and on the worked sheet,
// and the test works it itself from pi to forty places and the values typed.
#include "oscillatorsfixture.h"

#include "tests/common/exactfigures.h"

#include "topics/analogue/capacitors.h"

#include <QRegularExpression>

#include <string>
#include <vector>

namespace longfigures_test {

using namespace tavimo;
using exactfigures::Fraction;

const Fraction& pi() {
    static const Fraction p = Fraction::decimal("3.1415926535897932384626433832795028841971");
    return p;
}

// The texts of a surface that hold `marker`, the part after it.
QStringList after(const platform::PictureBox& box, const QString& marker) {
    QStringList found;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (const qsizetype at = t->text.indexOf(marker); at >= 0) found << t->text.mid(at + marker.size()).trimmed();
    return found;
}

// A figure in its unit rounded to two places, as the test works it.
QString inUnit(const Fraction& value, int power, const char* unit) {
    const Fraction scaled = value / Fraction::decimal("1", power);
    return QString::fromStdString(scaled.roundedText(2)) + QString::fromUtf8(unit);
}

class LongFigures : public oscillatorstest::OscillatorsTest {};

// C 0.0000000000001µF at 0.0000000000001Hz: Xc = 1 / (2 pi f C) is
// 15915494309189533576.89T, never the double's 15915494309189500000T.
TEST_F(LongFigures, TheReactanceOfTheSmallestEntries) {
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
    ASSERT_NE(w, nullptr);
    enter(*w, QStringLiteral("0.0000000000001"), 0);
    enter(*w, QStringLiteral("0.0000000000001"), 1);
    const Fraction c = Fraction::decimal("0.0000000000001", -6), f = Fraction::decimal("0.0000000000001");
    const QString expected = inUnit(exactfigures::whole(1) / (exactfigures::whole(2) * pi() * f * c), 12, "T");
    EXPECT_EQ(expected, QStringLiteral("15915494309189533576.89T"));
    const QStringList picture = after(*w->Picture1, QStringLiteral("Xc = "));
    ASSERT_EQ(picture.size(), 1);
    EXPECT_EQ(picture.front(), expected);
    EXPECT_TRUE(drew(*w->Calcbox, QStringLiteral("= ") + expected)) << "the sheet writes the picture's figure";
    // The working's pi as shown gives the figure shown.
    static const QRegularExpression piShown(QStringLiteral("2 \u00D7 (3\\.[0-9]+) \u00D7"));
    QString piText;
    for (const platform::DrawItem* t : w->Calcbox->drawnTexts())
        if (const auto m = piShown.match(t->text); m.hasMatch()) piText = m.captured(1);
    ASSERT_FALSE(piText.isEmpty());
    const Fraction worked = exactfigures::whole(1) / (exactfigures::whole(2) * exactfigures::typed(piText.toLatin1().constData()) * f * c);
    EXPECT_EQ(inUnit(worked, 12, "T"), expected) << "worked from " << piText.toStdString();
}

// R 0.0001 ohm and C 0.0000000000001µF: f = 1 / (2 pi R C √6) is
// 6497473343613967565882.23Hz, 6497473343613.97GHz on the picture and the sheet.
TEST_F(LongFigures, ThePhaseShiftFrequencyOfTheSmallestEntries) {
    Oscillators& w = openSub(2);
    enter(w, QStringLiteral("0.0001"), 0);
    enter(w, QStringLiteral("0.0000000000001"), 1);
    const Fraction r = Fraction::decimal("0.0001"), c = Fraction::decimal("0.0000000000001", -6);
    const Fraction f = exactfigures::whole(1) / (exactfigures::whole(2) * pi() * r * c * Fraction::whole(6).root(40));
    const QString plain = QString::fromStdString(f.roundedText(2));
    const QString unit = inUnit(f, 9, "GHz");
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("f = ") + unit));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= ") + plain + QStringLiteral(" = ") + unit))
        << plain.toStdString() << " = " << unit.toStdString();
}

}  // namespace longfigures_test
