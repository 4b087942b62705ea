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
// Pixels kept clear between the part clicked and the window.
constexpr int PartMargin = 8;
// How far off its part a narrowed note may stand, in pixels.
constexpr int NarrowBeside = 40;
// The places tried besides those next to the part: every this many pixels
// across the work area.
constexpr int PlaceStep = 4;
// The frame a desktop draws round the window, until it has drawn it once and
// its real size is known: a title bar and thin borders.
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

// The frame round the window, as the desktop draws it once it is shown.
QMargins frameOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    if (!window.isVisible() || outer == inner) return FrameAllowance;
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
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

// The surroundings of a part of the picture of CurrentForm.
PopupSurroundings surroundingsOf(const QRect& part, const QRect& picture, const QWidget& window) {
    PopupSurroundings around;
    around.part = part;
    around.picture = picture;
    // The buttons of the window clicked, which the student may want next.
    if (CurrentForm)
        for (const QAbstractButton* b : CurrentForm->findChildren<QAbstractButton*>())
            if (b->isVisible()) around.buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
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

// Where a note may stand badly: over the part clicked, over a button, over
// the middle of other parts, counted in that order.
std::array<qint64, 3> overlapsOf(const QRect& r, const PopupSurroundings& around) {
    qint64 buttons = 0;
    for (const QRect& b : around.buttons) buttons += coveredArea(r, b);
    const qint64 spots = std::count_if(around.spots.begin(), around.spots.end(),
                                       [&](const QRect& s) { return r.contains(s.center()); });
    return {coveredArea(r, around.part), buttons, spots};
}

void place(SubText& window, PopupSurroundings around) {
    around.spots = otherSpots(around.part);
    const QMargins frame = frameOf(window);
    const auto placedAt = [&](double share) {
        window.fitToShare(share);
        const QSize size(window.Width() / platform::TwipsPerPixel + frame.left() + frame.right(),
                         window.Height() / platform::TwipsPerPixel + frame.top() + frame.bottom());
        return placeBesidePart(around, size);
    };
    // At its full width first; where that covers what the student may click
    // next (a small screen), a narrower and taller note that covers less.
    double bestShare = 1, lastShare = 1;
    QRect placed = placedAt(1);
    std::array<qint64, 3> least = overlapsOf(placed, around);
    // A narrower note is taken only where it still stands beside the part
    // and leaves the page's title in view.
    const auto besideAndTitleClear = [&](const QRect& r) {
        for (const QRect& h : around.headings)
            if (r.intersects(h)) return false;
        return r.intersects(around.part.adjusted(-NarrowBeside, -NarrowBeside, NarrowBeside, NarrowBeside));
    };
    for (double share : {0.8, 0.65, 0.5}) {
        if (least == std::array<qint64, 3>{}) break;
        const QRect r = placedAt(share);
        lastShare = share;
        const std::array<qint64, 3> overlaps = overlapsOf(r, around);
        if (overlaps < least && besideAndTitleClear(r)) least = overlaps, bestShare = share, placed = r;
    }
    if (lastShare != bestShare) placed = placedAt(bestShare);
    window.Move((placed.left() + frame.left()) * platform::TwipsPerPixel,
                (placed.top() + frame.top()) * platform::TwipsPerPixel);
}

}  // namespace

QRect windowWorkArea(const QWidget* near) {
    QRect area = platform::availableScreenArea(near);
    // Below the main window's menu bar and toolbar, while they are in view.
    if (const QMdiArea* mdi = platform::mdiArea(); mdi && mdi->isVisible()) {
        const int top = mdi->mapToGlobal(QPoint(0, 0)).y();
        if (top > area.top() && top < area.bottom()) area.setTop(top);
    }
    return area;
}

QRect placeBesidePart(const PopupSurroundings& around, const QSize& window) {
    const QRect& part = around.part;
    const QRect clear = part.adjusted(-PartMargin, -PartMargin, PartMargin, PartMargin);
    const QRect picture = around.picture.isEmpty() ? part : around.picture;
    const QRect& area = around.area;
    // Right of the part, left of it, below and above it: next to it or off
    // the picture altogether, level with the part or with the picture's
    // edges along that side.
    const std::vector<int> lefts = {part.left(), part.right() + 1 - window.width(), picture.left(),
                                    picture.right() + 1 - window.width()};
    const std::vector<int> tops = {part.top(), part.bottom() + 1 - window.height(), picture.top(),
                                   picture.bottom() + 1 - window.height()};
    std::vector<QRect> candidates;
    for (int x : {clear.right() + 1, picture.right() + 1 + PartMargin, clear.left() - window.width(),
                  picture.left() - PartMargin - window.width()})
        for (int y : tops) candidates.emplace_back(QPoint(x, y), window);
    for (int y : {clear.bottom() + 1, picture.bottom() + 1 + PartMargin, clear.top() - window.height(),
                  picture.top() - PartMargin - window.height()})
        for (int x : lefts) candidates.emplace_back(QPoint(x, y), window);
    // Or anywhere else in the work area, when nothing next to the part is free.
    for (int y = area.top(); y <= area.bottom() + PlaceStep; y += PlaceStep)
        for (int x = area.left(); x <= area.right() + PlaceStep; x += PlaceStep)
            candidates.emplace_back(QPoint(x, y), window);

    // In turn: clear of the part and of the window's buttons, leaving the
    // middle of every other part free for the student's next click and the
    // picture's title in view, beside the part (a little way off it), and
    // hiding the least of the rest of the picture's writing and of the
    // picture. Each measure is taken only while the place can still beat the
    // best so far.
    const auto textCovered = [](const QRect& r, const std::vector<QRect>& texts) {
        qint64 covered = 0;
        for (const QRect& t : texts) covered += coveredArea(r, t);
        return covered;
    };
    const std::array<std::function<qint64(const QRect&)>, 9> measures = {
        [&](const QRect& r) -> qint64 { return coveredArea(r, part); },
        [&](const QRect& r) -> qint64 {
            qint64 covered = 0;
            for (const QRect& b : around.buttons) covered += coveredArea(r, b);
            return covered;
        },
        [&](const QRect& r) -> qint64 {
            return std::count_if(around.spots.begin(), around.spots.end(),
                                 [&](const QRect& s) { return r.contains(s.center()); });
        },
        [&](const QRect& r) -> qint64 { return textCovered(r, around.headings); },
        [&](const QRect& r) -> qint64 { return coveredArea(r, clear); },
        [&](const QRect& r) -> qint64 { return gapBetween(r, part); },
        [&](const QRect& r) -> qint64 { return textCovered(r, around.texts); },
        [&](const QRect& r) -> qint64 { return coveredArea(r, picture); },
        [&](const QRect& r) -> qint64 { return (r.center() - part.center()).manhattanLength(); },
    };
    std::optional<QRect> best;
    std::array<qint64, measures.size()> bestRank{};
    for (const QRect& c : candidates) {
        const QRect placed = insideArea(c, area);
        std::array<qint64, measures.size()> rank{};
        bool better = !best;
        bool worse = false;
        for (size_t i = 0; i < measures.size() && !worse; ++i) {
            rank[i] = measures[i](placed);
            if (better) continue;
            if (rank[i] < bestRank[i]) better = true;
            else if (rank[i] > bestRank[i]) worse = true;
        }
        if (better) best = placed, bestRank = rank;
    }
    return *best;
}

void placeBesidePart(SubText& window, const QRect& part, const QRect& picture) {
    place(window, surroundingsOf(part, picture, window));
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
        window.fitToShare(1);
        // Showing activates the window; one already open is activated here
        // at once, so that it fits the new text before the caller goes on.
        const bool open = window.isShown();
        window.show();
        if (open) window.Form_Activate();
        // It belongs to the page clicked, and closes when that page goes.
        PopupPage& page = popupPage();
        page.owner = CurrentForm.data();
        page.subTopic = subTopicOf(CurrentForm.data());
        ownerWatch().watch(CurrentForm.data());
        const quint64 hit = ++page.hits;
        // Beside the part it explains, so that the part and the rest of the
        // picture stay in view and take the next click.
        if (popup.part.isEmpty()) return;
        const PopupSurroundings around = surroundingsOf(popup.part, popup.picture, window);
        place(window, around);
        // Once the click has tested every part of the picture, the window
        // moves off those after the part too, when that is needed.
        QPointer<SubText> shown(&window);
        QMetaObject::invokeMethod(
            &window,
            [shown, around, hit] {
                if (shown && shown->isShown() && popupPage().hits == hit) place(*shown, around);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tavimo
