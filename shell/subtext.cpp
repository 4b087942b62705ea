#include "shell/subtext.h"

#include "library/hotspots.h"
#include "library/shared.h"
#include "platform/boxes.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"

#include <QAbstractButton>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace tavimo {

namespace {
constexpr int DesignWidth = 8475;
constexpr int DesignHeight = 5430;
// Pixels kept clear between the part clicked and the window.
constexpr int PartMargin = 8;

int coveredArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// Moves a rectangle the least that puts it inside the screen (its top left
// corner when it is larger).
QRect insideScreen(QRect r, const QRect& screen) {
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
    r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
    return r;
}

}  // namespace

QRect placeBesidePart(const QRect& part, const QRect& picture, const std::vector<QRect>& buttons, const QSize& window,
                      const QRect& screen) {
    const QRect clear = part.adjusted(-PartMargin, -PartMargin, PartMargin, PartMargin);
    const QRect area = picture.isEmpty() ? part : picture;
    // Right of the part, left of it, below and above it: next to it or off
    // the picture altogether, level with the part or with the picture's
    // edges along that side.
    std::vector<int> lefts = {part.left(), part.right() + 1 - window.width(), area.left(),
                              area.right() + 1 - window.width()};
    std::vector<int> tops = {part.top(), part.bottom() + 1 - window.height(), area.top(),
                             area.bottom() + 1 - window.height()};
    // Or just beside a button, leaving it free.
    for (const QRect& b : buttons) {
        lefts.insert(lefts.end(), {b.left() - PartMargin - window.width(), b.right() + 1 + PartMargin});
        tops.insert(tops.end(), {b.top() - PartMargin - window.height(), b.bottom() + 1 + PartMargin});
    }
    std::vector<QRect> candidates;
    for (int x : {clear.right() + 1, area.right() + 1 + PartMargin, clear.left() - window.width(),
                  area.left() - PartMargin - window.width()})
        for (int y : tops) candidates.emplace_back(QPoint(x, y), window);
    for (int y : {clear.bottom() + 1, area.bottom() + 1 + PartMargin, clear.top() - window.height(),
                  area.top() - PartMargin - window.height()})
        for (int x : lefts) candidates.emplace_back(QPoint(x, y), window);

    // In turn: clear of the part, clear of the window's buttons, hiding the
    // least of the picture and of the picture from the part on (the parts
    // read next), and the nearest to the part.
    const QRect after(QPoint(area.left(), part.top()), area.bottomRight());
    const auto rank = [&](const QRect& r) {
        int onButtons = 0;
        for (const QRect& b : buttons) onButtons += coveredArea(r, b);
        return std::tuple(coveredArea(r, clear), onButtons, coveredArea(r, area), coveredArea(r, after),
                          (r.center() - part.center()).manhattanLength());
    };
    std::optional<QRect> best;
    for (const QRect& c : candidates) {
        const QRect placed = insideScreen(c, screen);
        if (!best || rank(placed) < rank(*best)) best = placed;
    }
    return *best;
}

void placeBesidePart(SubText& window, const QRect& part, const QRect& picture) {
    // The window's frame as the desktop draws it round the window, once it is shown.
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QSize size(window.Width() / platform::TwipsPerPixel + frame.left() + frame.right(),
                     window.Height() / platform::TwipsPerPixel + frame.top() + frame.bottom());
    // The buttons of the window clicked, which the student may want next.
    std::vector<QRect> buttons;
    if (CurrentForm)
        for (const QAbstractButton* b : CurrentForm->findChildren<QAbstractButton*>())
            if (b->isVisible()) buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
    const QRect placed = placeBesidePart(part, picture, buttons, size, platform::availableScreenArea(&window));
    window.Move((placed.left() + frame.left()) * platform::TwipsPerPixel,
                (placed.top() + frame.top()) * platform::TwipsPerPixel);
}

SubText::SubText()
    : NoteWindow(QStringLiteral("SubText"), QStringLiteral("SubText"), QStringLiteral("SubTextLabel")) {
    SubTextLabel = m_label;
    setOuterSize(DesignWidth, DesignHeight);
}

void SubText::Form_Load() {
    countNonTopicForm(this);
    registerSharedForm<SubText>(QStringLiteral("SubText"));
    // Where a new pop-up window first opens.
    centreOverMainWindow(*this);
}

void SubText::Form_Activate() {
    CopySource = CopyPopupText;
    fitToText();
}

void SubText::Form_Unload() {
    // The next Copy must not take the text of a window that is gone.
    if (CopySource == CopyPopupText) CopySource = CopyTopicPicture;
    uncountNonTopicForm(this);
}

void installPopupHandler() {
    setHotSpotPopupHandler([](const HotSpotPopup& popup) {
        ParagraphBreak = kHotSpotParagraphBreak;
        SubText& window = platform::instance<SubText>();
        window.setCaption(popup.caption);
        window.SubTextLabel->setCaption(popup.text);
        // Showing activates the window; one already open is activated here
        // at once, so that it fits the new text before the caller goes on.
        const bool open = window.isShown();
        window.show();
        if (open) window.Form_Activate();
        // Beside the part it explains, so that the part and the rest of the
        // picture stay in view and take the next click.
        if (!popup.part.isEmpty()) placeBesidePart(window, popup.part, popup.picture);
    });
}

}  // namespace tavimo
