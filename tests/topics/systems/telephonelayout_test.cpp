// The UK telephone system page at every Scale Up step: each business's name
// stands inside its building, every house stands whole inside the picture,
// and the other operators' line passes the notes beside it with a clear gap.
#include "computersystemsfixture.h"
#include "operatornotes.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"

#include <optional>
#include <string>

using namespace tavimo;

namespace telephonelayout_test {

class TelephoneLayout : public systemstest::ComputerSystemsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TelephoneLayout, NamesInTheirBuildingsHousesWholeAndNotesClearOfTheLines) {
    crowdedpages::openAtZoomStep(GetParam());
    ComputerSystems& w = openSub(4);
    const platform::PictureBox& box = *w.Picture1;
    const QString where = QStringLiteral("step %1").arg(GetParam());
    const QRectF picture(0, 0, box.width(), box.height());
    QStringList findings;
    std::vector<QRectF> buildings;
    int houses = 0;
    for (const platform::DrawItem& d : box.drawn()) {
        const QRectF r = QRectF(linesclear::inPixels(box, d.p1), linesclear::inPixels(box, d.p2)).normalized();
        // The buildings' outlines (colour 3), the houses' walls (4) and roofs (8).
        if (d.kind == platform::DrawItem::Kind::Box && d.colour == platform::qbColor(3)) buildings.push_back(r);
        const bool walls = d.kind == platform::DrawItem::Kind::Box && d.colour == platform::qbColor(4);
        const bool roof = d.kind == platform::DrawItem::Kind::FilledBox && d.colour == platform::qbColor(8);
        houses += walls;
        if ((walls || roof) && !picture.contains(r))
            findings << QStringLiteral("%1: a house's %2 at (%3, %4)-(%5, %6) leaves the %7 x %8 picture")
                            .arg(where, walls ? QStringLiteral("walls") : QStringLiteral("roof"))
                            .arg(r.left(), 0, 'f', 1).arg(r.top(), 0, 'f', 1).arg(r.right(), 0, 'f', 1).arg(r.bottom(), 0, 'f', 1)
                            .arg(box.width()).arg(box.height());
    }
    EXPECT_EQ(houses, 10) << where.toStdString();
    ASSERT_EQ(buildings.size(), 2u) << where.toStdString();
    for (const linesclear::InkBox& t : linesclear::inkOfTexts(box)) {
        if (t.text == QLatin1String("M Tolbery") || t.text == QLatin1String("-Marlquin-")) {
            const bool inside = std::any_of(buildings.begin(), buildings.end(), [&](const QRectF& b) {
                return b.adjusted(1, 1, -1, -1).contains(t.ink);
            });
            if (!inside) findings << QStringLiteral("%1: \"%2\" is not inside its building").arg(where, t.text);
        }
    }
    // The notes of the other operators, beside their line, at the top right.
    findings << operatornotes::linesNearNotes(box, where);
    findings << crowdedpages::unreadableTexts(box, where);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TelephoneLayout, ::testing::Range(0, crowdedpages::LargestZoomStep + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Step" + std::to_string(info.param); });

}  // namespace telephonelayout_test
