#include "shell/subtext.h"

#include "library/hotspots.h"
#include "library/shared.h"
#include "platform/boxes.h"
#include "platform/picturebox.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavimo {

namespace {
constexpr int DesignWidth = 8475;
constexpr int DesignHeight = 5430;
// Pixels between the part clicked and the nearest edge of the window.
constexpr int PartGap = 8;
// The shares of its full width a note is tried at, from the full width down:
// narrower and taller where a wider note has no room beside its part, or
// covers more of the other parts there.
constexpr std::array<double, 6> WidthShares = {1, 0.8, 0.65, 0.5, 0.4, 0.33};
// The places tried when no side of the part has room: every this many
// pixels across the work area.
constexpr int PlaceStep = 4;
// The frame a desktop draws round the window, until one has been seen: a
// title bar and thin borders.
const QMargins FrameAllowance(8, 40, 8, 8);

int coveredArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// Moves a rectangle the least that puts it inside the area (its top left
// corner when it is larger, so that its title bar stays in view).
QRect insideArea(QRect r, const QRect& area) {
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    return r;
}

// Pixels between two rectangles (0 when they touch or overlap).
int gapBetween(const QRect& a, const QRect& b) {
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return across + down;
}

// The page a pop-up window explains: the window clicked and its sub-topic.
struct PopupPage {
    QPointer<platform::Form> owner;
    int subTopic = -1;
    // Counts the hits, so that a later placement is for the text now shown.
    quint64 hits = 0;
};

PopupPage& popupPage() {
    static PopupPage page;
    return page;
}

int subTopicOf(platform::Form* window) {
    int subTopic = -1;
    if (auto* topic = qobject_cast<TopicWindow*>(window))
        platform::ignoreErrors([&] { subTopic = topic->currentSubTopic(); });
    return subTopic;
}

// Closes the pop-up window when the window it explains closes.
class OwnerWatch : public QObject {
public:
    void watch(platform::Form* owner) {
        QObject* frame = owner ? owner->frame() : nullptr;
        if (frame == m_frame) return;
        if (m_frame) m_frame->removeEventFilter(this);
        m_frame = frame;
        if (frame) frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_frame && (e->type() == QEvent::Hide || e->type() == QEvent::Destroy))
            platform::ignoreErrors([] { platform::unloadInstance<SubText>(); });
        return false;
    }

private:
    QPointer<QObject> m_frame;
};

OwnerWatch& ownerWatch() {
    static OwnerWatch* watch = new OwnerWatch;
    return *watch;
}

// The frame round the window: the one the desktop has drawn round it, or,
// while it has drawn none (the window is hidden or not framed yet), the one it
// drew round a pop-up window last, or the allowance before any.
QMargins frameOf(const QWidget& window) {
    static QMargins drawnLast;
    const QMargins drawn = platform::windowFrame(window);
    if (!drawn.isNull()) drawnLast = drawn;
    return drawnLast.isNull() ? FrameAllowance : drawnLast;
}

// The last placement: what it was beside, and with which frame.
struct Placement {
    PopupSurroundings around;
    QMargins frame;
    quint64 hit = 0;
    // The part and the other parts in the picture's own units, by which the
    // window finds them again once the picture is drawn at another size.
    QPointer<platform::PictureBox> picture;
    QRectF partInUnits;
    std::vector<QRectF> spotsInUnits;
};

Placement& lastPlacement() {
    static Placement placement;
    return placement;
}

// What the picture has written, on the screen in pixels: the texts in its
// largest font (its title) into `headings`, the others into `texts`.
void textsOf(const platform::PictureBox* picture, std::vector<QRect>& headings, std::vector<QRect>& texts) {
    if (!picture || picture->ScaleWidth() == 0 || picture->ScaleHeight() == 0) return;
    const double perUnitX = picture->width() / picture->ScaleWidth();
    const double perUnitY = picture->height() / picture->ScaleHeight();
    double largest = 0;
    std::vector<std::pair<double, QRect>> written;
    for (const platform::DrawItem& item : picture->drawn()) {
        if (item.kind != platform::DrawItem::Kind::Text || item.text.trimmed().isEmpty()) continue;
        const QPointF local((item.p1.x() - picture->ScaleLeft()) * perUnitX,
                            (item.p1.y() - picture->ScaleTop()) * perUnitY);
        // A line of text stands about a fifth higher than its point size.
        const QSizeF size(std::abs(item.textWidth * perUnitX), item.fontSize * 96.0 / 72.0 * 1.2);
        written.emplace_back(item.fontSize, QRect(picture->mapToGlobal(local).toPoint(), size.toSize()));
        largest = std::max(largest, item.fontSize);
    }
    for (const auto& [points, rect] : written) (points == largest ? headings : texts).push_back(rect);
}

// The title bar of a window inside the main window, on the screen: the strip
// of its frame above what it holds. Empty when it shows none (maximized).
QRect titleBarOf(const platform::Form& window) {
    const QMdiSubWindow* frame = window.subWindow();
    if (!frame || !frame->isVisible()) return {};
    const int height = window.mapTo(frame, QPoint(0, 0)).y();
    if (height <= 0) return {};
    return {frame->mapToGlobal(QPoint(0, 0)), QSize(frame->width(), height)};
}

// The surroundings of a part of the picture of CurrentForm.
PopupSurroundings surroundingsOf(const QRect& part, const QRect& picture, const QWidget& window) {
    PopupSurroundings around;
    around.part = part;
    around.picture = picture;
    // The buttons of the window clicked, which the student may want next,
    // and its title bar with the close box, by which it is moved and closed.
    if (CurrentForm) {
        for (const QAbstractButton* b : CurrentForm->findChildren<QAbstractButton*>())
            if (b->isVisible()) around.buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (const QRect bar = titleBarOf(*CurrentForm); !bar.isEmpty()) around.buttons.push_back(bar);
    }
    textsOf(CurrentPicture.data(), around.headings, around.texts);
    around.area = windowWorkArea(&window);
    return around;
}

// The other parts of the click's picture.
std::vector<QRect> otherSpots(const QRect& part) {
    std::vector<QRect> spots;
    for (const QRect& r : hotSpotsOfLastClick())
        if (r != part) spots.push_back(r);
    return spots;
}

// The outer size of the window at a share of its full width, frame included.
QSize outerSizeAt(SubText& window, double share, const QMargins& frame) {
    const QSize twips = window.sizeAtShare(share);
    return {twips.width() / platform::TwipsPerPixel + frame.left() + frame.right(),
            twips.height() / platform::TwipsPerPixel + frame.top() + frame.bottom()};
}

// The place among `candidates` that ranks first by `measures`, each measure
// taken in turn only while the place can still beat the best so far.
template <std::size_t N>
std::optional<QRect> firstRanked(const std::vector<QRect>& candidates,
                                 const std::array<std::function<qint64(const QRect&)>, N>& measures,
                                 std::array<qint64, N>* ranked = nullptr) {
    std::optional<QRect> best;
    std::array<qint64, N> bestRank{};
    for (const QRect& c : candidates) {
        std::array<qint64, N> rank{};
        bool better = !best;
        bool worse = false;
        for (std::size_t i = 0; i < N && !worse; ++i) {
            rank[i] = measures[i](c);
            if (better) continue;
            if (rank[i] < bestRank[i]) better = true;
            else if (rank[i] > bestRank[i]) worse = true;
        }
        if (better) best = c, bestRank = rank;
    }
    if (ranked) *ranked = bestRank;
    return best;
}

qint64 areaCovered(const QRect& r, const std::vector<QRect>& rects) {
    qint64 covered = 0;
    for (const QRect& t : rects) covered += coveredArea(r, t);
    return covered;
}

// How many of the other parts a place covers, wholly or in part.
qint64 partsCovered(const QRect& r, const PopupSurroundings& around) {
    return std::count_if(around.spots.begin(), around.spots.end(), [&](const QRect& s) { return r.intersects(s); });
}

// A rectangle with its across and down swapped.
QRect flipped(const QRect& r) { return {r.y(), r.x(), r.height(), r.width()}; }

// The places right of the part and left of it, a gap off it, level with at
// least half of it (or with the whole window, when that is smaller), wholly
// inside the area; flipped, the places below it and above it.
void addSidePlaces(std::vector<QRect>& out, const QRect& part, const QSize& window, const QRect& area,
                   bool flip) {
    const int level = std::min((part.height() + 1) / 2, window.height());
    for (int x : {part.right() + 1 + PartGap, part.left() - PartGap - window.width()}) {
        if (x < area.left() || x + window.width() - 1 > area.right()) continue;
        const int last = std::min(part.bottom() + 1 - level, area.bottom() + 1 - window.height());
        for (int y = std::max(part.top() + level - window.height(), area.top()); y <= last; ++y) {
            const QRect place(x, y, window.width(), window.height());
            out.push_back(flip ? flipped(place) : place);
        }
    }
}

// A place next to the part, with its rank by the measures below.
struct RankedPlace {
    QRect rect;
    std::array<qint64, 6> rank;
};

std::optional<RankedPlace> rankedNextToPart(const PopupSurroundings& around, const QSize& window) {
    const QRect& part = around.part;
    const QRect& area = around.area;
    std::vector<QRect> candidates;
    addSidePlaces(candidates, part, window, area, false);
    addSidePlaces(candidates, flipped(part), window.transposed(), flipped(area), true);
    // In turn: clear of the window's buttons, on the fewest of the other
    // parts, leaving the picture's title in view, hiding the least of the
    // other parts and of the rest of the picture's writing, and level with
    // the middle of the part.
    const std::array<std::function<qint64(const QRect&)>, 6> measures = {
        [&](const QRect& r) { return areaCovered(r, around.buttons); },
        [&](const QRect& r) { return partsCovered(r, around); },
        [&](const QRect& r) { return areaCovered(r, around.headings); },
        [&](const QRect& r) { return areaCovered(r, around.spots); },
        [&](const QRect& r) { return areaCovered(r, around.texts); },
        [&](const QRect& r) -> qint64 { return (r.center() - part.center()).manhattanLength(); },
    };
    RankedPlace placed;
    const std::optional<QRect> best = firstRanked(candidates, measures, &placed.rank);
    if (!best) return std::nullopt;
    placed.rect = *best;
    return placed;
}

// Sizes and places the window for the part, asking the window system for its
// new rectangle once.
void place(SubText& window, const PopupSurroundings& around) {
    const QMargins frame = frameOf(window);
    // At its full width where that has room beside the part and covers none
    // of the other parts; else the widest note that keeps off the buttons,
    // covers the fewest other parts and leaves the title in view.
    std::optional<RankedPlace> placed;
    double share = 1;
    const auto first = [](const RankedPlace& p) { return std::array{p.rank[0], p.rank[1], p.rank[2]}; };
    for (double tried : WidthShares) {
        const std::optional<RankedPlace> r = rankedNextToPart(around, outerSizeAt(window, tried, frame));
        if (r && (!placed || first(*r) < first(*placed))) placed = r, share = tried;
        if (placed && first(*placed) == std::array<qint64, 3>{}) break;
    }
    QRect r;
    if (placed) {
        r = placed->rect;
    } else {
        // No side has room at any width: the width at which the place found
        // hides the least of the part.
        qint64 leastHidden = -1;
        for (double tried : WidthShares) {
            const QRect c = placeBesidePart(around, outerSizeAt(window, tried, frame));
            const qint64 hidden = coveredArea(c, around.part);
            if (leastHidden < 0 || hidden < leastHidden) leastHidden = hidden, r = c, share = tried;
        }
    }
    window.placeAtShare(share, QPoint((r.left() + frame.left()) * platform::TwipsPerPixel,
                                      (r.top() + frame.top()) * platform::TwipsPerPixel));
    Placement& last = lastPlacement();
    last.around = around;
    last.frame = frame;
    last.hit = popupPage().hits;
}

// A rectangle of the screen in a picture's units, and back.
QRectF inUnits(const platform::PictureBox& picture, const QRect& r) {
    const QPointF from = picture.mapFromGlobal(QPointF(r.topLeft()));
    return {from.x() * picture.unitsPerPixelX() + picture.ScaleLeft(),
            from.y() * picture.unitsPerPixelY() + picture.ScaleTop(), r.width() * picture.unitsPerPixelX(),
            r.height() * picture.unitsPerPixelY()};
}

QRect onScreen(const platform::PictureBox& picture, const QRectF& r) {
    const QPointF topLeft((r.left() - picture.ScaleLeft()) / picture.unitsPerPixelX(),
                          (r.top() - picture.ScaleTop()) / picture.unitsPerPixelY());
    const QSizeF size(r.width() / picture.unitsPerPixelX(), r.height() / picture.unitsPerPixelY());
    return QRectF(picture.mapToGlobal(topLeft), size).toAlignedRect();
}

// Places the window for a part of a picture and keeps where the parts lie in
// its units.
void placeForPart(SubText& window, const PopupSurroundings& around, platform::PictureBox* picture) {
    place(window, around);
    Placement& last = lastPlacement();
    last.picture = picture;
    if (!last.picture) return;
    last.partInUnits = inUnits(*last.picture, around.part);
    last.spotsInUnits.clear();
    for (const QRect& spot : around.spots) last.spotsInUnits.push_back(inUnits(*last.picture, spot));
}

}  // namespace

std::optional<QRect> placeNextToPart(const PopupSurroundings& around, const QSize& window) {
    const std::optional<RankedPlace> placed = rankedNextToPart(around, window);
    return placed ? std::optional<QRect>(placed->rect) : std::nullopt;
}

QRect placeBesidePart(const PopupSurroundings& around, const QSize& window) {
    if (std::optional<QRect> beside = placeNextToPart(around, window)) return *beside;
    // No side has room: anywhere in the work area, off the part and the
    // buttons where it can be, on the fewest other parts and nearest the part.
    const QRect& area = around.area;
    std::vector<QRect> candidates;
    for (int y = area.top(); y <= area.bottom() + PlaceStep; y += PlaceStep)
        for (int x = area.left(); x <= area.right() + PlaceStep; x += PlaceStep)
            candidates.push_back(insideArea(QRect(QPoint(x, y), window), area));
    const std::array<std::function<qint64(const QRect&)>, 4> measures = {
        [&](const QRect& r) -> qint64 { return coveredArea(r, around.part); },
        [&](const QRect& r) { return areaCovered(r, around.buttons); },
        [&](const QRect& r) { return partsCovered(r, around); },
        [&](const QRect& r) -> qint64 { return gapBetween(r, around.part); },
    };
    return firstRanked(candidates, measures).value_or(insideArea(QRect(around.part.topLeft(), window), area));
}

QRect windowWorkArea(const QWidget* near) {
    QRect area = platform::availableScreenArea(near);
    // Below the main window's menu bar and toolbar, while they are in view.
    if (const QMdiArea* mdi = platform::mdiArea(); mdi && mdi->isVisible()) {
        const int top = mdi->mapToGlobal(QPoint(0, 0)).y();
        if (top > area.top() && top < area.bottom()) area.setTop(top);
    }
    return area;
}

void placeBesidePart(SubText& window, const QRect& part, const QRect& picture) {
    PopupSurroundings around = surroundingsOf(part, picture, window);
    around.spots = otherSpots(part);
    place(window, around);
}

void closePopupOfAnotherPage() {
    SubText* window = platform::loadedInstance<SubText>();
    if (!window) return;
    const PopupPage& page = popupPage();
    bool gone = !page.owner || !page.owner->isLoaded() || subTopicOf(page.owner) != page.subTopic;
    // Another window of the workspace in front.
    if (const QMdiArea* mdi = platform::mdiArea(); !gone && mdi && page.owner->subWindow())
        gone = mdi->activeSubWindow() && mdi->activeSubWindow() != page.owner->subWindow();
    if (gone) platform::ignoreErrors([&] { window->unload(); });
}

void closePopupOf(const platform::Form* page) {
    SubText* window = platform::loadedInstance<SubText>();
    if (window && page && popupPage().owner == page) platform::ignoreErrors([&] { window->unload(); });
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
    fitToText(m_share);
}

void SubText::fitToShare(double share) {
    m_share = share;
    fitToText(share);
}

void SubText::placeAtShare(double share, const QPoint& topLeft) {
    m_share = share;
    fitToTextAt(share, topLeft);
}

void SubText::showEvent(QShowEvent* event) {
    NoteWindow::showEvent(event);
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
}

bool SubText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && isShown()) {
        const Placement& last = lastPlacement();
        if (last.hit == popupPage().hits && !last.around.part.isEmpty() && frameOf(*this) != last.frame) {
            const PopupSurroundings around = last.around;
            platform::ignoreErrors([&] { place(*this, around); });
        }
    }
    return NoteWindow::eventFilter(watched, event);
}

void SubText::Form_Unload() {
    // The next Copy must not take the text of a window that is gone.
    if (CopySource == CopyPopupText) CopySource = CopyTopicPicture;
    uncountNonTopicForm(this);
}

void placePopupAfterRescale() {
    SubText* window = platform::loadedInstance<SubText>();
    const Placement& last = lastPlacement();
    if (!window || !window->isShown() || last.hit != popupPage().hits || !last.picture ||
        popupPage().owner != CurrentForm.data())
        return;
    const platform::PictureBox& picture = *last.picture;
    PopupSurroundings around = surroundingsOf(onScreen(picture, last.partInUnits),
                                              QRect(picture.mapToGlobal(QPoint(0, 0)), picture.size()), *window);
    for (const QRectF& spot : last.spotsInUnits) around.spots.push_back(onScreen(picture, spot));
    const std::vector<QRectF> spots = last.spotsInUnits;
    const QRectF part = last.partInUnits;
    place(*window, around);
    Placement& placed = lastPlacement();
    placed.partInUnits = part;
    placed.spotsInUnits = spots;
}

void installPopupHandler() {
    setHotSpotPopupHandler([](const HotSpotPopup& popup) {
        ParagraphBreak = kHotSpotParagraphBreak;
        SubText& window = platform::instance<SubText>();
        window.setCaption(popup.caption);
        window.SubTextLabel->setCaption(popup.text);
        const bool open = window.isShown();
        // It belongs to the page clicked, and closes when that page goes.
        PopupPage& page = popupPage();
        page.owner = CurrentForm.data();
        page.subTopic = subTopicOf(CurrentForm.data());
        ownerWatch().watch(CurrentForm.data());
        const quint64 hit = ++page.hits;
        // Beside the part it explains, so that the part and the rest of the
        // picture stay in view and take the next click: sized and placed
        // before it shows, so that it opens there.
        PopupSurroundings around;
        if (!popup.part.isEmpty()) {
            around = surroundingsOf(popup.part, popup.picture, window);
            around.spots = otherSpots(popup.part);
            placeForPart(window, around, CurrentPicture.data());
        } else {
            window.fitToShare(1);
        }
        // Showing activates the window; one already open is activated here
        // at once, so that it fits the new text before the caller goes on.
        window.show();
        if (open) window.Form_Activate();
        if (popup.part.isEmpty()) return;
        // Once the click has tested every part of the picture, the window
        // moves off those after the part too, when that is needed.
        QPointer<SubText> shown(&window);
        QPointer<platform::PictureBox> picture(CurrentPicture.data());
        const QRect part = popup.part;
        QMetaObject::invokeMethod(
            &window,
            [shown, picture, around, part, hit]() mutable {
                if (!shown || !shown->isShown() || popupPage().hits != hit || !picture) return;
                // The page drawn at another size since: the parts have moved.
                if (QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()) != around.picture) return;
                around.spots = otherSpots(part);
                placeForPart(*shown, around, picture.data());
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tavimo
