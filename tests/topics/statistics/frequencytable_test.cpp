// The frequency distribution's table as the screen rule sizes it: the row
// headings stand a word's space clear of the first column's figures at
// every zoom step, and the last column stays inside the table's box.
#include "tests/topics/statistics/statisticsfixture.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <string>

using namespace tavimo;

namespace frequencytable_test {

using statisticstest::StatisticsPages;

// The ink of a drawn text, in picture units across.
std::pair<double, double> inkAcross(const platform::PictureBox& picture, const platform::DrawItem& t) {
    const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, false);
    const QRectF glyphs = font->metrics().tightBoundingRect(t.text);
    const double perUnit = picture.width() / picture.ScaleWidth();
    return {t.p1.x() + glyphs.left() / perUnit, t.p1.x() + glyphs.right() / perUnit};
}

// A blank of a drawn text's font, in picture units.
double blankOf(const platform::PictureBox& picture, const platform::DrawItem& t) {
    const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, false);
    return font->metrics().horizontalAdvance(QStringLiteral(" ")) / (picture.width() / picture.ScaleWidth());
}

TEST_F(StatisticsPages, RowHeadingsStandAWordApartFromTheFirstFigures) {
    ASSERT_EQ(shelltest::zoomScreens().size(), static_cast<std::size_t>(shelltest::LargestZoomStep + 1));
    for (std::size_t zoom = 0; zoom < shelltest::zoomScreens().size(); ++zoom) {
        SCOPED_TRACE(zoom);
        shelltest::openNextAtZoomStep(zoom);
        DataAnalysis& w = openSub(0);
        ASSERT_EQ(w.TriggerStep, 1);
        const platform::PictureBox& picture = *w.Picture1;
        for (const char* heading : {"Values (x)", "Frequency  (f)"}) {
            SCOPED_TRACE(heading);
            const platform::DrawItem* h = nullptr;
            for (const platform::DrawItem* t : picture.drawnTexts())
                if (t->text == QString::fromLatin1(heading) && t->bold) h = t;
            ASSERT_NE(h, nullptr);
            // The figures of its row, left to right.
            const platform::DrawItem* first = nullptr;
            const platform::DrawItem* last = nullptr;
            for (const platform::DrawItem* t : picture.drawnTexts()) {
                if (t == h || std::abs(t->p1.y() - h->p1.y()) > 0.5 || t->p1.x() <= h->p1.x()) continue;
                if (!first || t->p1.x() < first->p1.x()) first = t;
                if (!last || t->p1.x() > last->p1.x()) last = t;
            }
            ASSERT_NE(first, nullptr);
            EXPECT_GE(inkAcross(picture, *first).first - inkAcross(picture, *h).second, blankOf(picture, *h))
                << first->text.toStdString() << " touches the heading";
            // The table's box runs from 10 to 450 (at the page's offset).
            EXPECT_LE(last->p1.x() + last->textWidth, h->p1.x() - 25 + 450);
        }
    }
}

}  // namespace frequencytable_test
