// The clock pulse generator (contents position 181): its frequency worked
// from R1 and C1 written in plain digits, at each of the four settings its
// two buttons reach.
#include "tests/topics/analogue/moretopicsfixture.h"

#include "tests/common/exactfigures.h"
#include "tests/topics/analogue/shownfigures.h"

#include "shell/topicwindow.h"

#include <QStringList>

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

TEST_P(ClockPulse, TheFrequencyIsOneOverRCWithRAndCInPlainDigits) {
    const ClockCase& c = GetParam();
    shelltest::startedMainWindow(m_main);
    TopicWindow* w = open(181);
    ASSERT_NE(w, nullptr);
    if (c.otherR) w->Trigger(0).click();
    if (c.otherC) w->Trigger(1).click();

    // The working: "= 1 / (R × C) = f", R and C every digit, never "2.5E-07".
    const QString product = QString::fromLatin1(c.r) + QStringLiteral(" ") + QChar(0x00D7) + u' ' + QString::fromLatin1(c.c);
    EXPECT_TRUE(drew(*w->Picture1, product)) << product.toStdString();
    const exactfigures::Fraction f = exactfigures::whole(1) / (typed(c.r) * typed(c.c));
    QString result, label;
    for (const platform::DrawItem* t : w->Picture1->drawnTexts()) {
        if (t->text.startsWith(QStringLiteral("= "))) result = t->text.mid(2);
        if (t->text.startsWith(QStringLiteral("Frequency = ")) && t->text.size() > 12) label = t->text.mid(12);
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
