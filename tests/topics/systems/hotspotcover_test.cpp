// The parts of a page that explain themselves take a click over the whole of
// what they show: each text named here opens its note wherever the student
// presses on its letters, and the platter stack of the disk drive does so
// across its width.
#include "tests/topics/numbers/numbersfixture.h"

#include "library/hotspots.h"
#include "platform/fonts.h"
#include "shell/subtext.h"
#include "tests/shell/zoomscreens.h"

#include <QApplication>
#include <QMouseEvent>
#include <optional>
#include <string>

namespace hotspotcover_test {

using namespace tavimo;

struct CoverCase {
    const char* name;
    int position;
    int presses;        // of the page's first button, to reach the view
    const char* text;   // as drawn
    const char* title;  // of the note it opens
};

class HotSpotCover : public numberstest::NumbersTest, public ::testing::WithParamInterface<CoverCase> {
protected:
    void SetUp() override {
        NumbersTest::SetUp();
        setHotSpotPopupHandler([this](const HotSpotPopup& p) { m_hit = p; });
    }
    void TearDown() override {
        setHotSpotPopupHandler({});
        installPopupHandler();
        NumbersTest::TearDown();
    }

    // A press of the mouse on the picture at a pixel, as the student's.
    std::optional<HotSpotPopup> pressAt(platform::PictureBox& picture, QPointF pixel) {
        m_hit.reset();
        const QPointF global = picture.mapToGlobal(pixel);
        QMouseEvent press(QEvent::MouseButtonPress, pixel, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&picture, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pixel, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picture, &release);
        return m_hit;
    }

    // The ink of a drawn text on the picture, in pixels.
    static QRectF inkOf(const platform::PictureBox& picture, const platform::DrawItem& t) {
        const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, false);
        const QRectF glyphs = font->metrics().tightBoundingRect(t.text);
        const double perUnitX = picture.width() / picture.ScaleWidth();
        const double perUnitY = picture.height() / picture.ScaleHeight();
        const QPointF origin((t.p1.x() - picture.ScaleLeft()) * perUnitX, (t.p1.y() - picture.ScaleTop()) * perUnitY);
        // The text's top is its cell's top: the glyphs stand an ascent below.
        return glyphs.translated(origin + QPointF(0, font->metrics().ascent()));
    }

    std::optional<HotSpotPopup> m_hit;
};

TEST_P(HotSpotCover, EveryLetterOpensItsNote) {
    const CoverCase& c = GetParam();
    TopicWindow& w = *open(c.position);
    for (int i = 0; i < c.presses; ++i) w.Trigger(0).click();
    platform::PictureBox& picture = *w.Picture1;
    const platform::DrawItem* text = nullptr;
    for (const platform::DrawItem* t : picture.drawnTexts())
        if (t->text == QString::fromUtf8(c.text)) text = t;
    ASSERT_NE(text, nullptr) << "the page draws " << c.text;
    const QRectF ink = inkOf(picture, *text);
    ASSERT_FALSE(ink.isEmpty());
    // The corners and the middle of the ink, a pixel inside.
    const QRectF inside = ink.adjusted(1, 1, -1, -1);
    for (const QPointF p : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight(),
                            inside.center(), QPointF(inside.left(), inside.center().y()),
                            QPointF(inside.right(), inside.center().y())}) {
        SCOPED_TRACE(std::to_string(p.x()) + ", " + std::to_string(p.y()));
        const std::optional<HotSpotPopup> hit = pressAt(picture, p);
        ASSERT_TRUE(hit.has_value()) << "no note at a letter of " << c.text;
        EXPECT_EQ(hit->title, QString::fromUtf8(c.title));
    }
}

// The captions and codes above at every zoom step the screen rule gives: each
// opens its note wherever its letters are pressed.
TEST_F(HotSpotCover, CaptionsAndCodesOpenTheirNotesAtEveryZoomStep) {
    struct Text {
        int position, presses;
        const char* text;
        const char* title;
    };
    const Text texts[] = {{45, 0, "Bar code check digit catches misreads.", "Automated Bar Code Reader"},
                          {45, 0, "Manual methods prone to errors.", "Manual Input Workstation"},
                          {60, 1, "33", "Character set"},
                          {60, 1, "42", "Character set"},
                          {60, 1, "122", "Character set"}};
    for (std::size_t zoom = 0; zoom < shelltest::zoomScreens().size(); ++zoom) {
        for (const Text& c : texts) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ": " << c.text);
            shelltest::openNextAtZoomStep(zoom);
            TopicWindow& w = *open(c.position);
            for (int i = 0; i < c.presses; ++i) w.Trigger(0).click();
            platform::PictureBox& picture = *w.Picture1;
            const platform::DrawItem* text = testing_support::findText(picture, QString::fromUtf8(c.text));
            ASSERT_NE(text, nullptr);
            const QRectF inside = inkOf(picture, *text).adjusted(1, 1, -1, -1);
            ASSERT_FALSE(inside.isEmpty());
            for (const QPointF p : {inside.topLeft(), inside.bottomLeft(), inside.topRight(), inside.bottomRight(),
                                    QPointF(inside.left(), inside.center().y())}) {
                const std::optional<HotSpotPopup> hit = pressAt(picture, p);
                ASSERT_TRUE(hit.has_value()) << "no note at " << p.x() << ", " << p.y();
                EXPECT_EQ(hit->title, QString::fromUtf8(c.title));
            }
        }
    }
}

// The printed output of the data strings page: a line that runs past the
// right edge goes on at the left margin of the next line, and only such a
// rest takes a click there. Where a row holds no rest, the empty space left
// of the line printed at Tab 3 opens nothing, at every zoom step.
TEST_F(HotSpotCover, OnlyThePrintedRestOfALineOpensItsNoteAtTheLeftMargin) {
    constexpr double YScale = 1.28;
    for (std::size_t zoom = 0; zoom < shelltest::zoomScreens().size(); ++zoom) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        shelltest::openNextAtZoomStep(zoom);
        TopicWindow& w = *open(60);
        w.Trigger(0).click();
        platform::PictureBox& picture = *w.Picture1;
        const double perUnitX = picture.width() / picture.ScaleWidth();
        const double perUnitY = picture.height() / picture.ScaleHeight();
        // The printed rows at 200, 220 and 240 (y before the page's scaling),
        // below the character set.
        for (const int row : {200, 220, 240}) {
            SCOPED_TRACE(row);
            const double y = row * YScale;
            const platform::DrawItem* atMargin = nullptr;
            double firstTab = picture.ScaleWidth();
            for (const platform::DrawItem* t : picture.drawnTexts()) {
                if (std::abs(t->p1.y() - y) > 0.6) continue;
                if (t->p1.x() - picture.ScaleLeft() < 40) atMargin = t;
                else firstTab = std::min(firstTab, t->p1.x());
            }
            // Midway between the margin and the line at its tab stop, or on
            // the rest where one is printed there.
            const double x = atMargin ? atMargin->p1.x() + atMargin->textWidth / 2 : (picture.ScaleLeft() + 20 + firstTab) / 2;
            const QPointF pixel((x - picture.ScaleLeft()) * perUnitX, (y + 6 - picture.ScaleTop()) * perUnitY);
            const std::optional<HotSpotPopup> hit = pressAt(picture, pixel);
            if (!atMargin) {
                EXPECT_FALSE(hit.has_value()) << "a note opens over an empty margin: " << hit->firstParagraph.toStdString();
                continue;
            }
            ASSERT_TRUE(hit.has_value()) << "no note over " << atMargin->text.toStdString();
            // The rest belongs to the line printed on the row above it.
            const platform::DrawItem* head = nullptr;
            for (const platform::DrawItem* t : picture.drawnTexts())
                if (std::abs(t->p1.y() - (row - 20) * YScale) < 0.6 && t->p1.x() - picture.ScaleLeft() >= 40) head = t;
            ASSERT_NE(head, nullptr);
            const std::optional<HotSpotPopup> headHit =
                pressAt(picture, QPointF((head->p1.x() + 5 - picture.ScaleLeft()) * perUnitX, pixel.y() - 20 * YScale * perUnitY));
            ASSERT_TRUE(headHit.has_value());
            EXPECT_EQ(hit->firstParagraph, headHit->firstParagraph);
        }
    }
}

// The disk pack of the file management page, its platters 150 units across
// from x 105 (drawn at y 30 + 60 to 30 + 90, y before the page's scaling):
// a press anywhere across the middle of the stack opens the disk's note.
TEST_F(HotSpotCover, ThePlatterStackOpensTheDiskNoteAcrossItsWidth) {
    TopicWindow& w = *open(53);
    platform::PictureBox& picture = *w.Picture1;
    const platform::DrawItem* name = testing_support::findText(picture, QStringLiteral("Hard Disk Drive."));
    ASSERT_NE(name, nullptr);
    const double offset = name->p1.x() - 130;  // the page's x offset
    const double perUnitX = picture.width() / picture.ScaleWidth();
    const double perUnitY = picture.height() / picture.ScaleHeight();
    for (int x = 108; x <= 252; x += 8) {
        SCOPED_TRACE(x);
        const QPointF pixel((x + offset - picture.ScaleLeft()) * perUnitX, (105 * 1.28 - picture.ScaleTop()) * perUnitY);
        const std::optional<HotSpotPopup> hit = pressAt(picture, pixel);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->title, QStringLiteral("Hard Disk Drive."));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HotSpotCover,
    ::testing::Values(CoverCase{"HardDiskDrive", 53, 0, "Hard Disk Drive.", "Hard Disk Drive."},
                      CoverCase{"MagneticTape", 53, 0, "Magnetic Tape.", "Magnetic Tape."},
                      CoverCase{"InputSeats", 51, 1, "Input seats and", "Input seats and performance?"},
                      CoverCase{"InputPerformance", 51, 1, "performance?", "Input seats and performance?"},
                      CoverCase{"ConfirmBooking", 51, 1, "Confirm Booking", "Confirm Booking"},
                      CoverCase{"LocationsRam", 57, 0, "Locations (RAM)", "Dimensioned variables"},
                      CoverCase{"OutputAtTab0", 60, 1, "This is a string of characters ...",
                                "This is a string of characters ..."},
                      CoverCase{"OutputWrappedAtTheMargin", 60, 1, "characters...123456789",
                                "This is a string of characters ... Some more characters...123456789"},
                      CoverCase{"ManualMethods", 45, 0, "Manual methods prone to errors.",
                                "Manual Input Workstation"},
                      CoverCase{"BarCodeCheckDigit", 45, 0, "Bar code check digit catches misreads.",
                                "Automated Bar Code Reader"},
                      CoverCase{"FirstCodeOfTheCharacterSet", 60, 1, "33", "Character set"},
                      CoverCase{"LastCodeOfTheFirstColumn", 60, 1, "42", "Character set"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace hotspotcover_test
