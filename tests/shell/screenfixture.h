#pragma once
// The main window started on a screen of a given size, filling its work area,
// for the tests of where windows open.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "library/hotspots.h"
#include "platform/boxes.h"
#include "platform/picturebox.h"
#include "shell/frameservices.h"
#include "shell/sharedwindows.h"
#include "shell/subtext.h"
#include "shell/tavimotreeindex.h"
#include "shell/topicwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRect>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace shelltest {

struct ScreenSize {
    const char* name;
    QRect area;  // the work area, pixels
};

// Starts the main window on a screen whose work area is `area`, filling it.
// The test puts back the platform's screen with setScreenAreaHandler({}).
inline tavimo::MDIForm1& startedOnScreen(QPointer<tavimo::MDIForm1>& main, const QRect& area) {
    platform::setScreenAreaHandler([area] { return area; });
    tavimo::MDIForm1& started = startedMainWindow(main);
    started.showNormal();
    started.setGeometry(area);
    QApplication::processEvents();
    tavimo::FitTopicSizeToScreen(started.Height());
    return started;
}

// A desktop that draws a frame round every window of its own: a title bar
// and borders of these widths, in pixels.
struct Desktop {
    const char* name;
    QMargins frame;
};

// The frame the desktop draws round a window of its own, as the window
// system reports it: none while the window is hidden.
inline void useDesktopFrames(const QMargins& frame) {
    platform::setWindowFrameHandler([frame](const QWidget& w) { return w.isWindow() && w.isVisible() ? frame : QMargins(); });
}

// The main window started on such a desktop, its frame filling the work
// area; the test puts back the reported frames with setWindowFrameHandler({}).
inline tavimo::MDIForm1& startedOnDesktop(QPointer<tavimo::MDIForm1>& main, const QRect& area, const QMargins& frame) {
    useDesktopFrames(frame);
    tavimo::MDIForm1& started = startedOnScreen(main, area);
    started.setGeometry(area.marginsRemoved(frame));
    QApplication::processEvents();
    tavimo::FitTopicSizeToScreen(started.Height());
    return started;
}

// A window's rectangle on the screen with the frame the desktop draws round it.
inline QRect withFrame(const QWidget& window) { return window.geometry().marginsAdded(platform::windowFrame(window)); }

// The cases of a table of items, each on every screen: {screen, item}.
template <class Case, std::size_t N, class Items>
std::vector<Case> onEachScreen(const ScreenSize (&screens)[N], const Items& items) {
    std::vector<Case> out;
    for (const ScreenSize& s : screens)
        for (const auto& item : items) out.push_back({s, item});
    return out;
}

// "x,y wxh", for messages.
inline std::string describeRect(const QRect& r) {
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x' +
           std::to_string(r.height());
}

// Every page whose parts explain themselves: computer systems, data
// handling, system development and computer programming.
inline constexpr int PagesWithParts[] = {36, 37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 50, 51,
                                         53, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66};

// The views of such a page: the first, and those its first button shows in turn.
inline int viewsOfPage(int position) {
    switch (position) {
    case 38: return 3;  // star, bus and ring networks
    case 47: return 4;  // batch, interactive, real-time and distributed processing
    case 51:            // the symbols and the booking example
    case 57:            // single pass and loop
    case 59:            // ranges and examples
    case 60:            // code and output
    case 61:            // code and printed results
    case 62: return 2;  // the two branches
    default: return 1;
    }
}

// A part of a picture that opens a note: its title, its rectangle on the
// screen and a point inside it that opens its own note (where parts overlap,
// the last one a page tests takes the click).
struct HotSpotPart {
    QString title;
    QRect rect;
    QPoint click;
};

// Every part of the picture that opens a note, found by pressing the picture
// every `step` pixels with a handler that only notes the hit; the pop-up
// handler is installed again afterwards. Titles read as the note writes them:
// in capitals, but a program line quoting a string as the listing writes it.
inline std::vector<HotSpotPart> hotSpotPartsOf(platform::PictureBox& picture, int step) {
    // By title and rectangle: a page may explain one thing at two places.
    std::map<std::tuple<QString, int, int, int, int>, HotSpotPart> found;
    std::optional<tavimo::HotSpotPopup> hit;
    tavimo::setHotSpotPopupHandler([&hit](const tavimo::HotSpotPopup& p) { hit = p; });
    for (int y = 1; y < picture.height(); y += step) {
        for (int x = 1; x < picture.width(); x += step) {
            hit.reset();
            const QPoint global = picture.mapToGlobal(QPoint(x, y));
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(global), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&picture, &press);
            if (!hit) continue;
            const QString title = hit->title.contains(u'"') ? hit->title : hit->title.toUpper();
            const QRect& r = hit->part;
            auto [at, added] =
                found.try_emplace(std::tuple(title, r.x(), r.y(), r.width(), r.height()), HotSpotPart{title, r, global});
            // Of the points that open it, the one nearest its middle.
            const QPoint middle = hit->part.center();
            if (!added && (global - middle).manhattanLength() < (at->second.click - middle).manhattanLength())
                at->second.click = global;
        }
    }
    tavimo::installPopupHandler();
    QApplication::processEvents();
    std::vector<HotSpotPart> parts;
    for (auto& [key, part] : found) parts.push_back(part);
    return parts;
}

// The pop-up notes' tests: the notes' handler installed, the screen and the
// note window put back afterwards.
class NoteScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        tavimo::installPopupHandler();
    }
    void TearDown() override {
        tavimo::setHotSpotPopupHandler({});
        platform::setScreenAreaHandler({});
        platform::setWindowFrameHandler({});
        tavimo::unregisterSharedWindow(QStringLiteral("SubText"));
        ShellTest::TearDown();
    }

    // The main window started on a screen of that size, filling it.
    tavimo::MDIForm1& started(const QRect& area) { return startedOnScreen(m_main, area); }

    // A press and release of the left button at a point of the screen, on
    // the note when it is shown over the point, else on the picture.
    static void clickAt(platform::PictureBox& picture, const QPoint& global) {
        QWidget* target = &picture;
        if (auto* note = platform::loadedInstance<tavimo::SubText>();
            note && note->isVisible() && withFrame(*note).contains(global))
            target = note;
        const QPointF local = target->mapFromGlobal(QPointF(global));
        QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }

    // Opens a contents position with a click on its node, as the student does.
    static tavimo::TopicWindow* open(int position) {
        auto& contents = platform::instance<tavimo::TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(position - 1));
        QApplication::processEvents();
        return qobject_cast<tavimo::TopicWindow*>(tavimo::CurrentForm.data());
    }
};

}  // namespace shelltest
