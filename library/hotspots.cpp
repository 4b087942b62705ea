#include "library/hotspots.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/picturebox.h"

#include <QCoreApplication>
#include <algorithm>

namespace tavimo {

using platform::addInt;
using platform::CInt;

namespace {

HotSpotPopupHandler& popupHandler() {
    static HotSpotPopupHandler handler;
    return handler;
}

// The hot spots of the click being handled, and whether it still goes on.
struct ClickSpots {
    std::vector<QRect> parts;
    bool open = false;
};

ClickSpots& clickSpots() {
    static ClickSpots spots;
    return spots;
}

// Adds a hot spot to the click being handled; the first of a click clears the
// list of the click before and closes the new one when the event loop turns.
void noteTested(const QRect& part) {
    ClickSpots& click = clickSpots();
    if (!click.open) {
        click.parts.clear();
        if (QCoreApplication* app = QCoreApplication::instance()) {
            click.open = true;
            QMetaObject::invokeMethod(app, [] { clickSpots().open = false; }, Qt::QueuedConnection);
        }
    }
    if (!part.isEmpty() && std::find(click.parts.begin(), click.parts.end(), part) == click.parts.end())
        click.parts.push_back(part);
}

// The edges of a hot spot as drawn, in the picture's units.
struct Edges {
    int left, top, right, bottom;
};

Edges edgesAsDrawn(int left, int top, int width, int height) {
    const int scaledTop = CInt(static_cast<float>(top) * DrawYScale);
    const int scaledHeight = CInt(static_cast<float>(height) * DrawYScale);
    // Both x edges move with the drawing, so the rectangle stays on what it names.
    return {addInt(left, DrawXOffset), scaledTop, addInt(addInt(left, width), DrawXOffset),
            addInt(scaledTop, scaledHeight)};
}

// The edges on the screen, in pixels, with the picture's own rectangle.
void placeOnScreen(const Edges& e, HotSpotPopup& popup) {
    const platform::PictureBox* picture = CurrentPicture.data();
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
    const double perUnitX = picture->width() / picture->ScaleWidth();
    const double perUnitY = picture->height() / picture->ScaleHeight();
    const auto pixel = [&](double x, double y) {
        const QPointF local((x - picture->ScaleLeft()) * perUnitX, (y - picture->ScaleTop()) * perUnitY);
        return picture->mapToGlobal(local).toPoint();
    };
    popup.part = QRect(pixel(e.left, e.top), pixel(e.right, e.bottom)).normalized();
    popup.picture = QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size());
}

}  // namespace

void setHotSpotPopupHandler(HotSpotPopupHandler handler) { popupHandler() = std::move(handler); }

bool HotSpotContains(int left, int top, int width, int height, float clickX, float clickY) {
    const Edges e = edgesAsDrawn(left, top, width, height);
    return clickX > e.left && clickX < e.right && clickY > e.top && clickY < e.bottom;
}

QString HotSpotText(const QString& title, const QString& firstParagraph,
                    const QString& secondParagraph) {
    // A title that quotes a program line with a string literal stands as the
    // listing writes it: in capitals it would print other text.
    const QString heading = title.contains(u'"') ? title : title.toUpper();
    return heading + QStringLiteral("  ") + firstParagraph + kHotSpotParagraphBreak +
           secondParagraph;
}

const std::vector<QRect>& hotSpotsOfLastClick() { return clickSpots().parts; }

bool ShowHotSpotPopup(int left, int top, int width, int height, const QString& title,
                      const QString& firstParagraph, const QString& secondParagraph,
                      float clickX, float clickY) {
    HotSpotPopup popup;
    placeOnScreen(edgesAsDrawn(left, top, width, height), popup);
    noteTested(popup.part);
    if (!HotSpotContains(left, top, width, height, clickX, clickY)) return false;
    popup.caption = CurrentForm ? CurrentForm->Caption() : QString();
    popup.title = title;
    popup.firstParagraph = firstParagraph;
    popup.secondParagraph = secondParagraph;
    popup.text = HotSpotText(title, firstParagraph, secondParagraph);
    if (popupHandler()) popupHandler()(popup);
    return true;
}

}  // namespace tavimo
