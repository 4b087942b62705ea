// The clock pulse generator (contents position 181): its frequency worked
// from R1 and C1 written in plain digits and from the period's factor k that
// the Schmitt input's two thresholds give, at each of the four settings its
// two buttons reach.
#include "tests/topics/analogue/moretopicsfixture.h"

#include "tests/common/exactfigures.h"
#include "tests/topics/analogue/shownfigures.h"

#include "shell/shellstate.h"
#include "shell/topicwindow.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>
#include <string>

namespace clockpulse_test {

using namespace tavimo;
using exactfigures::holds;
using exactfigures::typed;
using exactfigures::valueOf;

struct ClockCase {
    const char* name;
    bool otherR, otherC;  // the R1 and C1 buttons pressed once
    const char* r;        // ohms
    const char* c;        // farads
};

class ClockPulse : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<ClockCase> {};

// The first text of `texts` that `pattern` matches, with its captures.
std::optional<QRegularExpressionMatch> firstMatch(const QStringList& texts, const QRegularExpression& pattern) {
    for (const QString& t : texts)
        if (const auto m = pattern.match(t); m.hasMatch()) return m;
    return std::nullopt;
}

// C1 charges from the lower threshold towards the supply and discharges from
// the upper one towards 0V, so a cycle lasts k x R1 x C1 with
// k = ln((V - lower) / (V - upper)) + ln(upper / lower), and f = 1 / (k x R1 x C1).
TEST_P(ClockPulse, TheFrequencyIsWorkedFromRCAndTheThresholdsFactor) {
    const ClockCase& c = GetParam();
    shelltest::startedMainWindow(m_main);
    TopicWindow* w = open(181);
    ASSERT_NE(w, nullptr);
    if (c.otherR) w->Trigger(0).click();
    if (c.otherC) w->Trigger(1).click();
    QStringList texts;
    for (const platform::DrawItem* t : w->Picture1->drawnTexts()) texts << t->text;

    // The thresholds as the drawing names them, the supply as the notes do.
    const auto upper = firstMatch(texts, QRegularExpression(QStringLiteral(R"(^([\d.]+)V upper Schmitt inverter threshold\.$)")));
    const auto lower = firstMatch(texts, QRegularExpression(QStringLiteral(R"(^([\d.]+)V lower Schmitt inverter threshold\.$)")));
    ASSERT_TRUE(upper && lower) << texts.join(u'|').toStdString();
    w->TheoryButton();
    const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    const auto supply = QRegularExpression(QStringLiteral(R"(on a (\d+)V supply)")).match(notes);
    ASSERT_TRUE(supply.hasMatch()) << notes.toStdString();
    const long double v = valueOf(supply.captured(1)).approx();
    const long double up = valueOf(upper->captured(1)).approx(), lo = valueOf(lower->captured(1)).approx();

    // k as the formula writes it is the thresholds' factor to its places.
    const auto formula = firstMatch(texts, QRegularExpression(QStringLiteral("^(\\d+\\.\\d+) \u00D7 R1 \u00D7 C1$")));
    ASSERT_TRUE(formula) << texts.join(u'|').toStdString();
    const QString kText = formula->captured(1);
    const std::optional<exactfigures::Figure> k = exactfigures::figureOf(kText);
    ASSERT_TRUE(k);
    const long double factor = std::log((v - lo) / (v - up)) + std::log(up / lo);
    EXPECT_LE(std::fabs(k->value.approx() - factor), k->halfUnit.approx())
        << kText.toStdString() << " for " << static_cast<double>(factor);
    EXPECT_TRUE(shownfigures::showsItsValue(kText)) << kText.toStdString();
    // The notes give the same factor.
    EXPECT_TRUE(notes.contains(kText + QStringLiteral(" \u00D7 R1 \u00D7 C1"))) << notes.toStdString();

    // The working: "= 1 / (k × R × C) = f", R and C every digit, never "2.5E-07".
    const QString times = QStringLiteral(" ") + QChar(0x00D7) + u' ';
    const QString product = kText + times + QString::fromLatin1(c.r) + times + QString::fromLatin1(c.c);
    EXPECT_TRUE(texts.contains(product)) << product.toStdString();
    const exactfigures::Fraction f = exactfigures::whole(1) / (k->value * typed(c.r) * typed(c.c));
    QString result, label;
    for (const QString& t : texts) {
        if (t.startsWith(QStringLiteral("= "))) result = t.mid(2);
        if (t.startsWith(QStringLiteral("Frequency = ")) && t.size() > 12) label = t.mid(12);
    }
    EXPECT_TRUE(holds(result, f)) << result.toStdString();
    EXPECT_TRUE(shownfigures::showsItsValue(result)) << result.toStdString();
    EXPECT_EQ(label, result) << "the frequency beside the circuit";
    EXPECT_EQ(shownfigures::withExponents(*w->Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockPulse,
                         ::testing::Values(ClockCase{"TenMegohmsQuarterMicrofarad", false, false, "10000000", "0.00000025"},
                                           ClockCase{"FiftySixKilohmsQuarterMicrofarad", true, false, "56000", "0.00000025"},
                                           ClockCase{"TenMegohmsOneMicrofarad", false, true, "10000000", "0.000001"},
                                           ClockCase{"FiftySixKilohmsOneMicrofarad", true, true, "56000", "0.000001"}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace clockpulse_test
