// The wide area network's London-Tokyo link runs between Tokyo's "Network"
// label and its place name at every zoom step: a clear gap between the
// link and the ink of every label of the Tokyo network.
#include "tests/topics/numbers/numbersfixture.h"

#include "platform/fonts.h"
#include "tests/shell/zoomscreens.h"

#include <string>

namespace widearealinks_test {

using namespace tavimo;
using numberstest::NumbersTest;

constexpr platform::OleColor TokyoColour = 6, LinkColour = 9;

TEST_F(NumbersTest, TheLondonTokyoLinkPassesClearOfTokyosLabels) {
    constexpr double Gap = 2;  // picture units between the link's centre and the ink
    for (std::size_t zoom = 0; zoom < shelltest::zoomScreens().size(); ++zoom) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        shelltest::openNextAtZoomStep(zoom);
        TopicWindow& w = *open(39);
        const platform::PictureBox& p = *w.Picture1;
        const platform::DrawItem* link = nullptr;  // the first link drawn
        for (const platform::DrawItem& i : p.drawn())
            if (!link && i.kind == platform::DrawItem::Kind::Line && i.colour == platform::qbColor(LinkColour)) link = &i;
        ASSERT_NE(link, nullptr);
        const double slope = (link->p2.y() - link->p1.y()) / (link->p2.x() - link->p1.x());
        const auto lineAt = [&](double x) { return link->p1.y() + slope * (x - link->p1.x()); };
        const double unitsX = p.width() / p.ScaleWidth(), unitsY = p.height() / p.ScaleHeight();
        int labels = 0;
        for (const platform::DrawItem* t : p.drawnTexts()) {
            if (t->colour != platform::qbColor(TokyoColour)) continue;
            ++labels;
            const auto font = platform::surfaceFont(t->fontName, t->fontSize, t->bold, t->italic, false);
            const QRectF glyphs = font->metrics().tightBoundingRect(t->text).translated(0, font->metrics().ascent());
            const double left = t->p1.x() + glyphs.left() / unitsX, right = t->p1.x() + glyphs.right() / unitsX;
            const double top = t->p1.y() + glyphs.top() / unitsY, bottom = t->p1.y() + glyphs.bottom() / unitsY;
            if (right < link->p1.x() || left > link->p2.x()) continue;
            // The link is straight: over the label's width it is nearest the
            // ink at one of its ends.
            for (const double x : {left, right}) {
                const double y = lineAt(x);
                EXPECT_TRUE(y < top - Gap || y > bottom + Gap)
                    << t->text.toStdString() << ": the link at " << y << " against ink from " << top << " to " << bottom;
            }
            EXPECT_FALSE(lineAt(left) < top && lineAt(right) > bottom) << t->text.toStdString() << " crossed";
        }
        EXPECT_EQ(labels, 4) << "Local, Area, Network, Tokyo";
    }
}

}  // namespace widearealinks_test
