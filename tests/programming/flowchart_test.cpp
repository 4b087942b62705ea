// The flowchart symbols of the computer programming window, drawn on a bare
// picture at the window's y scale and checked on the drawn record.
#include "programmingtest.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/picturebox.h"
#include "programming/flowchart.h"
#include "tests/common/testsupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tavimo;
using platform::DrawItem;

namespace flowchart_test {

constexpr platform::OleColor FlowchartPaleYellow = platform::rgb(254, 243, 171);

class FlowchartSymbolTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetLibraryState();
        picture = std::make_unique<platform::PictureBox>();
        picture->resize(701, 420);
        picture->setScale(701, 420);
        CurrentPicture = picture.get();
        DrawXOffset = 0;
        DrawYScale = 1.28f;
    }
    void TearDown() override {
        CurrentPicture = nullptr;
        picture.reset();
        resetLibraryState();
    }

    std::vector<const DrawItem*> texts() const { return picture->drawnTexts(); }
    std::vector<const DrawItem*> lines() const { return testing_support::itemsOf(*picture, DrawItem::Kind::Line); }

    std::unique_ptr<platform::PictureBox> picture;
};

TEST_F(FlowchartSymbolTest, NamesDifferingInCaseOrSpacingDrawNothing) {
    for (const char* name : {"decision", "manual  process", "StartEnd ", "", "Connector"}) {
        SCOPED_TRACE(name);
        picture->Cls();
        picture->setForeColor(platform::qbColor(12));
        DrawFlowchartSymbol(100, 100, QString::fromLatin1(name), QStringLiteral("A"), QStringLiteral("B"), 12);
        EXPECT_TRUE(picture->drawn().empty());
        EXPECT_EQ(picture->ForeColor(), platform::qbColor(0));
    }
}

TEST_F(FlowchartSymbolTest, EveryNameDrawsItsOutlineAndFirstCaption) {
    const QStringList filled = {QStringLiteral("StartEnd"), QStringLiteral("InputOutput"),
                                QStringLiteral("ComputerProcess"), QStringLiteral("Decision")};
    const QStringList names = FlowchartSymbolNames();
    ASSERT_EQ(names.size(), 17);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        picture->Cls();
        DrawFlowchartSymbol(200, 100, name, QStringLiteral("First"), QStringLiteral("Second"), 12);
        EXPECT_GT(picture->drawn().size(), 1u);
        EXPECT_NE(testing_support::findText(*picture, QStringLiteral("First")), nullptr);
        const bool twoCaptions = filled.contains(name) && name != QLatin1String("StartEnd");
        EXPECT_EQ(testing_support::findText(*picture, QStringLiteral("Second")) != nullptr, twoCaptions);
        // Captions and outlines in the colour; only the four filled symbols carry the yellow core.
        for (const DrawItem* t : texts()) EXPECT_EQ(t->colour, platform::qbColor(12));
        const auto boxes = testing_support::itemsOf(*picture, DrawItem::Kind::FilledBox);
        EXPECT_EQ(boxes.size(), filled.contains(name) ? 1u : 0u);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0]->fillColour, FlowchartPaleYellow);
            EXPECT_NEAR(boxes[0]->p1.x(), 190, 0.5);
            EXPECT_NEAR(boxes[0]->p2.x(), 210, 0.5);
        }
        EXPECT_EQ(picture->ForeColor(), platform::qbColor(0));
    }
}

TEST_F(FlowchartSymbolTest, StartEndCaptionStandsInsideAboveTheAnchor) {
    DrawFlowchartSymbol(180, 25, QStringLiteral("StartEnd"), QStringLiteral("Start"), QStringLiteral("ignored"), 0);
    const DrawItem* start = testing_support::findText(*picture, QStringLiteral("Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->p1.y(), platform::CInt(18 * 1.28f), 0.5);
    EXPECT_NEAR(start->p1.x() + start->textWidth / 2, 180, 1.0);
    // Two straight edges 12 units above and below the anchor, 30 long.
    int edges = 0;
    for (const DrawItem* l : lines())
        if (std::abs(l->p1.x() - 165) < 0.5 && std::abs(l->p2.x() - 195) < 0.5) ++edges;
    EXPECT_EQ(edges, 2);
    EXPECT_EQ(testing_support::itemsOf(*picture, DrawItem::Kind::Arc).size(), 2u);
}

TEST_F(FlowchartSymbolTest, DocumentWaveFollowsTheSine) {
    DrawFlowchartSymbol(100, 50, QStringLiteral("Document"), QStringLiteral("Doc"), QString(), 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 3u + 71u);
    EXPECT_NEAR(drawn[0]->p1.x(), 66, 0.5);
    EXPECT_NEAR(drawn[0]->p2.x(), 134, 0.5);
    EXPECT_NEAR(drawn[0]->p1.y(), 64, 0.5);
    // The wave: from (66, 95) through its lowest point y 99 near x 88 to (136, 91).
    EXPECT_NEAR(drawn[3]->p1.x(), 66, 0.5);
    EXPECT_NEAR(drawn[3]->p1.y(), 95 * 1.28, 0.5);
    double lowest = 0;
    double lowestX = 0;
    for (size_t i = 3; i < drawn.size(); ++i)
        if (drawn[i]->p2.y() > lowest) {
            lowest = drawn[i]->p2.y();
            lowestX = drawn[i]->p2.x();
        }
    EXPECT_NEAR(lowest, 99 * 1.28, 0.5);
    EXPECT_NEAR(lowestX, 88, 12);
    EXPECT_NEAR(drawn.back()->p2.x(), 136, 0.5);
    EXPECT_NEAR(drawn.back()->p2.y(), 91 * 1.28, 0.5);
}

TEST_F(FlowchartSymbolTest, DecisionDiamondCorners) {
    DrawFlowchartSymbol(80, 97, QStringLiteral("Decision"), QStringLiteral("Check"), QStringLiteral("< date ?"), 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 4u);
    const QPointF corners[4] = {{42, 119}, {80, 141}, {118, 119}, {80, 97}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(drawn[i]->p2.x(), corners[i].x(), 0.5) << i;
        EXPECT_NEAR(drawn[i]->p2.y(), corners[i].y() * 1.28, 0.6) << i;
    }
}

}  // namespace
