#pragma once
// Hot spots: rectangles on a topic picture that explain one part of it when the
// student clicks inside. A window's mouse-down handler tests every hot spot of
// its current drawing in turn with the same click point; each hit hands a title
// and two paragraphs to the pop-up text window, so where rectangles overlap the
// last one tested wins.
//
// Rectangles are in drawing units with y before scaling, as the drawing itself
// is given: the test applies DrawXOffset to both x edges and DrawYScale to the
// top and the height, as the primitives place what they draw.
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace tavimo {

// What a hit shows in the pop-up window.
struct HotSpotPopup {
    QString caption;          // the caption of CurrentForm, for the pop-up window
    QString title;            // as given
    QString firstParagraph;
    QString secondParagraph;
    QString text;             // the title in capitals, two blanks, the first
                              // paragraph, two line feeds, the second paragraph
    QRect part;               // the rectangle hit, on the screen in pixels
    QRect picture;            // the picture it lies on, on the screen in pixels
                              // (both empty without a current picture)
};

// The paragraph break of a pop-up text: two line feeds.
inline const QString kHotSpotParagraphBreak = QStringLiteral("\n\n");

// The shell installs the window that shows a hit (it sets the caption and the
// text and shows the window without waiting); without one a hit shows nothing.
using HotSpotPopupHandler = std::function<void(const HotSpotPopup&)>;
void setHotSpotPopupHandler(HotSpotPopupHandler handler);

// True when the click lies strictly inside the rectangle as drawn: a point on
// an edge is outside.
bool HotSpotContains(int left, int top, int width, int height, float clickX, float clickY);

// The pop-up text of a hot spot.
QString HotSpotText(const QString& title, const QString& firstParagraph,
                    const QString& secondParagraph);

// Every hot spot the click being handled has tested so far (the hit among
// them), on the screen in pixels, while its handler runs and until the next
// click is tested: what a window placed for the hit must leave free for the
// next click. A click's list starts afresh once the event loop has turned.
const std::vector<QRect>& hotSpotsOfLastClick();

// Tests one hot spot and, on a hit, hands its texts to the pop-up handler.
// Returns whether it was hit.
bool ShowHotSpotPopup(int left, int top, int width, int height, const QString& title,
                      const QString& firstParagraph, const QString& secondParagraph,
                      float clickX, float clickY);

}  // namespace tavimo
