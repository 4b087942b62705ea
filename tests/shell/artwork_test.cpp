// The program's pictures are drawn at build time and kept among the
// resources; what start-up takes from there must be what the drawings give.
#include "shell/artwork.h"
#include "shell/artwork/artworkdraw.h"

#include <QPixmap>
#include <QResource>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tavimo {
namespace {

// Text drawn with a gradient pen can come out a few levels apart from one
// drawing to the next once other sizes of its font have been drawn (the
// glyphs are then cached); a picture is the same when no channel of any pixel
// is further apart than that.
::testing::AssertionResult samePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return ::testing::AssertionFailure() << "size or format";
    constexpr int Tolerance = 12;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > Tolerance || std::abs(qGreen(p) - qGreen(q)) > Tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > Tolerance || std::abs(qAlpha(p) - qAlpha(q)) > Tolerance)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
        }
    return ::testing::AssertionSuccess();
}

class KeptPicture : public ::testing::TestWithParam<int> {};

TEST_P(KeptPicture, IsTheDrawingPixelForPixel) {
    const artwork::Picture picture = artwork::builtInPictures().at(static_cast<size_t>(GetParam()));
    const QImage drawn = picture.draw();
    const QResource kept(artwork::resourcePath(picture.name));
    ASSERT_TRUE(kept.isValid()) << picture.name.toStdString();
    ASSERT_EQ(kept.size(), drawn.sizeInBytes());
    const QImage fromResource(kept.data(), drawn.width(), drawn.height(), drawn.bytesPerLine(), drawn.format());
    EXPECT_TRUE(samePicture(fromResource, drawn)) << picture.name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Artwork, KeptPicture,
                         ::testing::Range(0, static_cast<int>(artwork::builtInPictures().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             QString name = artwork::builtInPictures().at(static_cast<size_t>(info.param)).name;
                             name.chop(4);  // ".raw"
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

TEST(Artwork, ThePublicPicturesAreTheKeptOnes) {
    EXPECT_TRUE(samePicture(toolbarPicture(3, 24), artwork::drawToolbarPicture(3, 24)));
    EXPECT_TRUE(samePicture(editorToolbarPicture(EditorTool::Paste, 48), artwork::drawEditorToolbarPicture(6, 48)));
    EXPECT_TRUE(samePicture(titlePicture(artwork::TitleSize), artwork::drawTitlePicture(artwork::TitleSize)));
    // Sizes nobody kept are drawn.
    EXPECT_TRUE(samePicture(toolbarPicture(1, 20), artwork::drawToolbarPicture(1, 20)));
    EXPECT_EQ(titlePicture(QSize(300, 200)).size(), QSize(300, 200));
}

TEST(Artwork, IconsOfferEveryKeptSize) {
    const QIcon icon = toolbarIcon(7);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    EXPECT_EQ(programIcon().availableSizes().size(), 4);
    EXPECT_TRUE(samePicture(icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                            artwork::drawToolbarPicture(7, 24)));
}

TEST(Artwork, AChangeToAKeptPictureLeavesTheResourceAlone) {
    QImage title = titlePicture(artwork::TitleSize);
    title.fill(Qt::red);
    EXPECT_TRUE(samePicture(titlePicture(artwork::TitleSize), artwork::drawTitlePicture(artwork::TitleSize)));
}

}  // namespace
}  // namespace tavimo
