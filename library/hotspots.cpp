#include "library/hotspots.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/picturebox.h"

namespace tavimo {

using platform::addInt;
using platform::CInt;

namespace {

HotSpotPopupHandler& popupHandler() {
    static HotSpotPopupHandler handler;
    return handler;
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
    return title.toUpper() + QStringLiteral("  ") + firstParagraph + kHotSpotParagraphBreak +
           secondParagraph;
}

bool ShowHotSpotPopup(int left, int top, int width, int height, const QString& title,
                      const QString& firstParagraph, const QString& secondParagraph,
                      float clickX, float clickY) {
    if (!HotSpotContains(left, top, width, height, clickX, clickY)) return false;
    HotSpotPopup popup;
    popup.caption = CurrentForm ? CurrentForm->Caption() : QString();
    popup.title = title;
    popup.firstParagraph = firstParagraph;
    popup.secondParagraph = secondParagraph;
    popup.text = HotSpotText(title, firstParagraph, secondParagraph);
    placeOnScreen(edgesAsDrawn(left, top, width, height), popup);
    if (popupHandler()) popupHandler()(popup);
    return true;
}

}  // namespace tavimo
