// The distance/time graph's distance label, at its longest (the most places
// the boxes take), reads apart from its neighbours: it stays inside the
// picture, off every other text (a space of its font from a text on its
// line) and a space clear of the distance axis, at every Scale Up step and
// on both screens; and every other text, the speed at its longest too, stays
// inside the picture. Read from the drawn record.
#include "tests/topics/maths/graphingfixture.h"

#include "shell/frameservices.h"
#include "tests/common/textgaps.h"
#include "tests/shell/zoomscreens.h"

#include <QStringList>
#include <string>

using namespace tavimo;

namespace distancelabels_test {

using textgaps::PlacedText;

struct Journey {
    const char* name;
    const char* entries[4];  // start time, end time, start miles, end miles
    const char* miles;       // the distance between the two, worked by hand
};

void PrintTo(const Journey& c, std::ostream* os) { *os << c.name; }

const Journey Journeys[] = {
    {"LongRise", {"900", "1700", "0.1234567890123", "239.99999999999"}, "239.8765432109777"},
    {"LongFall", {"900", "1700", "239.99999999999", "0.1234567890123"}, "239.8765432109777"},
    {"LongAtMidHeight", {"900.12345678901", "1700", "0.00000000001", "163.3"}, "163.29999999999"},
    {"ShortBesideTheScale", {"1000", "1200", "120", "120.00000000001"}, "0.00000000001"},
    {"ShortAtTheFoot", {"900", "1000", "0", "0.00000000001"}, "0.00000000001"},
    {"ShortAtTheTop", {"900", "1700", "239.99999999999", "240"}, "0.00000000001"},
    // The slowest journey: its speed, 0.00000000001 miles in 8 hours, has the
    // longest result.
    {"Slowest", {"900", "1700", "0", "0.00000000001"}, "0.00000000001"},
};

class DistanceLabels : public mathstest::GraphingTest, public ::testing::WithParamInterface<Journey> {};

// The distance axis: the longest upright line of the axis colour.
std::optional<QLineF> distanceAxis(const platform::PictureBox& box) {
    std::optional<QLineF> axis;
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind != platform::DrawItem::Kind::Line || d.colour != ColourFromCode(4) || d.p1.x() != d.p2.x()) continue;
        const QLineF line(linesclear::inPixels(box, d.p1), linesclear::inPixels(box, d.p2));
        if (!axis || line.length() > axis->length()) axis = line;
    }
    return axis;
}

// How far apart two inks stand: across where they share a line, else up or
// down; negative where they overlap.
double apart(const QRectF& a, const QRectF& b) {
    const double across = std::max(b.left() - a.right(), a.left() - b.right());
    const double upDown = std::max(b.top() - a.bottom(), a.top() - b.bottom());
    return std::max(across, upDown);
}

TEST_P(DistanceLabels, TheDistanceReadsApartFromItsNeighbours) {
    const Journey& c = GetParam();
    menu();  // the main window's start fits the topic size to its screen
    QStringList findings;
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        FitTopicSizeToScreen(size.height);
        Graphing& w = openSub(9);
        // The end time first, where it moves on past the one in force.
        for (const int i : {1, 0, 2, 3}) enter(w, QString::fromLatin1(c.entries[i]), i);
        const QString where = QString::fromStdString(size.name);
        const QString miles = QString::fromLatin1(c.miles);
        std::optional<PlacedText> label;
        std::vector<PlacedText> others;
        for (const PlacedText& t : textgaps::placedTexts(*w.Picture1)) {
            if (t.text == miles) label = t;
            else others.push_back(t);
        }
        // Every text, the speed's result at its longest too, inside the picture.
        const QRectF picture(0, 0, w.Picture1->width(), w.Picture1->height());
        for (const PlacedText& t : others)
            if (!picture.contains(t.ink)) findings << where + QStringLiteral(": \"%1\" leaves the picture").arg(t.text);
        if (!label) {
            findings << where + QStringLiteral(": no distance \"%1\"").arg(miles);
        } else {
            if (!picture.contains(label->ink)) findings << where + QStringLiteral(": the distance leaves the picture");
            for (const PlacedText& t : others) {
                // The same line is read across: there a space of the label's font.
                const double need = textgaps::onOneLine(label->ink, t.ink) ? label->space : 1;
                const double gap = apart(label->ink, t.ink);
                if (gap < need)
                    findings << where + QStringLiteral(": the distance stands %1 px from \"%2\", less than %3 px")
                                            .arg(gap, 0, 'f', 1)
                                            .arg(t.text)
                                            .arg(need, 0, 'f', 1);
            }
            const std::optional<QLineF> axis = distanceAxis(*w.Picture1);
            if (!axis) {
                findings << where + QStringLiteral(": no distance axis");
            } else if (label->ink.left() - axis->x1() < label->space) {
                findings << where + QStringLiteral(": the distance stands %1 px right of the distance axis, less than a space")
                                        .arg(label->ink.left() - axis->x1(), 0, 'f', 1);
            }
        }
        w.unload();
        platform::flushDeletes();
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LongestEntries, DistanceLabels, ::testing::ValuesIn(Journeys),
                         [](const ::testing::TestParamInfo<Journey>& info) { return std::string(info.param.name); });

}  // namespace distancelabels_test
