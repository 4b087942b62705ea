// Where the pop-up note of every part of a page opens, and when it closes: the
// student opens the page from the contents, shows each of its views, clicks
// each part that explains itself, and moves on. The note stands next to its
// part, a short gap off it, wholly on the screen, title bar included, below
// the main window's menu bar and toolbar, off the window's buttons, and of the
// places beside its part in one that covers the fewest other parts; it closes
// when its page or its view goes. The main window fills screens of two sizes
// on desktops that frame every window with a title bar and borders.
#include "shelltestsupport.h"
#include "screenfixture.h"

#include "library/hotspots.h"
#include "platform/boxes.h"
#include "platform/picturebox.h"
#include "shell/menucommands.h"
#include "shell/toolbarcommand.h"
#include "zoomscreens.h"
#include "shell/subtext.h"
#include "tests/common/printqstring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QToolBar>
#include <QWindow>
#include <map>
#include <optional>
#include <string>
#include <tuple>

using namespace tavimo;

namespace noteplace_test {

using Screen = shelltest::ScreenSize;
using shelltest::describeRect;

const Screen Screens[] = {
    {"Wide", QRect(0, 0, 1440, 900)},
    {"Small", QRect(0, 0, 1024, 768)},
};

// Every page whose parts explain themselves, and its views.
const auto& Pages = shelltest::PagesWithParts;
int viewsOf(int position) { return shelltest::viewsOfPage(position); }

using shelltest::Desktop;

// Frames of two desktops: thin borders under a low title bar, and wider ones.
const Desktop Desktops[] = {
    {"ThinFrames", QMargins(1, 20, 1, 1)},
    {"WideFrames", QMargins(4, 30, 4, 4)},
};

struct PageCase {
    Screen screen;
    Desktop desktop;
    int position;
};

std::vector<PageCase> pageCases() {
    std::vector<PageCase> cases;
    for (const Screen& screen : Screens)
        for (const Desktop& desktop : Desktops)
            for (int position : Pages) cases.push_back({screen, desktop, position});
    return cases;
}

std::string pageCaseName(const ::testing::TestParamInfo<PageCase>& info) {
    return std::string(info.param.screen.name) + info.param.desktop.name + "Page" + std::to_string(info.param.position);
}

// A part that opens a note (where parts overlap, the last one a page tests
// takes the click).
using Part = shelltest::HotSpotPart;

class NoteTest : public shelltest::NoteScreenTest {
protected:
    static SubText* shownNote() {
        SubText* note = platform::loadedInstance<SubText>();
        return note && note->isShown() ? note : nullptr;
    }

    // Whether the note shown is the one of the part: its text begins with the
    // part's title and two blanks.
    static bool showsNoteOf(const Part& part) {
        SubText* note = shownNote();
        return note && note->SubTextLabel->Caption().startsWith(part.title + QStringLiteral("  "));
    }
    static std::string shownText() {
        SubText* note = shownNote();
        return note ? note->SubTextLabel->Caption().left(60).toStdString() : std::string("no note");
    }

    // The note's outer rectangle, title bar included: with the frame the
    // desktop draws, and at least a title bar and borders of a usual desktop
    // where the test gives no desktop.
    static QRect noteOnScreen(const SubText& note) {
        if (!platform::windowFrame(note).isNull()) return shelltest::withFrame(note);
        const QRect inner = note.geometry();
        const QRect outer = note.frameGeometry();
        return {QPoint(std::min(outer.left(), inner.left() - 8), std::min(outer.top(), inner.top() - 40)),
                QPoint(std::max(outer.right(), inner.right() + 8), std::max(outer.bottom(), inner.bottom() + 8))};
    }

    // Every part of the picture that opens a note, found by clicking the
    // picture every few pixels.
    static std::vector<Part> partsOf(platform::PictureBox& picture) { return shelltest::hotSpotPartsOf(picture, 5); }

    // The fewest other parts a window of `size` covers in the places beside
    // the part clicked: on one of its four sides, `gap` pixels off it, level
    // with at least half of that side (or with the whole window, when that is
    // smaller), wholly inside `area` and off the buttons.
    static int fewestBeside(const QSize& size, int gap, const QRect& area, const Part& clicked,
                            const std::vector<Part>& parts, const std::vector<QRect>& buttons) {
        const QRect& p = clicked.rect;
        std::vector<QRect> places;
        const int down = std::min((p.height() + 1) / 2, size.height());
        for (int x : {p.right() + 1 + gap, p.left() - gap - size.width()})
            for (int y = p.top() + down - size.height(); y <= p.bottom() + 1 - down; ++y)
                places.emplace_back(QPoint(x, y), size);
        const int across = std::min((p.width() + 1) / 2, size.width());
        for (int y : {p.bottom() + 1 + gap, p.top() - gap - size.height()})
            for (int x = p.left() + across - size.width(); x <= p.right() + 1 - across; ++x)
                places.emplace_back(QPoint(x, y), size);
        int fewest = std::numeric_limits<int>::max();
        for (const QRect& r : places) {
            if (!area.contains(r)) continue;
            bool onButton = false;
            for (const QRect& b : buttons) onButton = onButton || r.intersects(b);
            if (onButton) continue;
            int covered = 0;
            for (const Part& other : parts) covered += other.rect != p && r.intersects(other.rect);
            fewest = std::min(fewest, covered);
        }
        return fewest;
    }

    // Pixels between two rectangles that do not overlap, across or down.
    static int gapBetween(const QRect& a, const QRect& b) {
        return std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1}) +
               std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    }

    // The window's buttons, and its title bar with the close box: the strip
    // of its frame above the window itself.
    static std::vector<QRect> buttonsOf(const TopicWindow& w) {
        std::vector<QRect> buttons;
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (b->isVisible()) buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (const QMdiSubWindow* frame = w.subWindow(); frame && frame->isVisible()) {
            const QPoint frameTop = frame->mapToGlobal(QPoint(0, 0));
            const int windowTop = w.mapToGlobal(QPoint(0, 0)).y();
            if (windowTop > frameTop.y()) buttons.emplace_back(frameTop, QSize(frame->width(), windowTop - frameTop.y()));
        }
        return buttons;
    }

    static QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

    // Clicks every part of the picture's view in turn and checks where its
    // note stands.
    static void expectEveryNoteBesideItsPart(MDIForm1& main, TopicWindow& w, platform::PictureBox& picture,
                                             const QRect& screen);
};

// ---- Every part of a page ------------------------------------------------------

// How far a note may stand from its part, in pixels.
constexpr int ShortGap = 12;

class EveryPart : public NoteTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EveryPart, OpensNextToItWhollyOnScreenBelowTheToolbarOnTheFewestOtherParts) {
    const QRect screen = GetParam().screen.area;
    const QMargins frame = GetParam().desktop.frame;
    MDIForm1& main = shelltest::startedOnDesktop(m_main, screen, frame);
    TopicWindow* w = open(GetParam().position);
    ASSERT_NE(w, nullptr);
    platform::PictureBox& picture = *w->Picture1;
    for (int view = 0; view < viewsOf(GetParam().position); ++view) {
        SCOPED_TRACE("view " + std::to_string(view + 1));
        if (view > 0) {
            w->Trigger(0).click();
            QApplication::processEvents();
        }
        expectEveryNoteBesideItsPart(main, *w, picture, screen);
    }
}

void NoteTest::expectEveryNoteBesideItsPart(MDIForm1& main, TopicWindow& w, platform::PictureBox& picture,
                                            const QRect& screen) {
    const std::vector<Part> parts = partsOf(picture);
    ASSERT_GE(parts.size(), 2u) << "the page explains its parts";
    const std::vector<QRect> buttons = buttonsOf(w);
    // The page window stands in its frame, with a title bar above it.
    ASSERT_NE(w.subWindow(), nullptr);
    EXPECT_GT(w.mapToGlobal(QPoint(0, 0)).y(), w.subWindow()->mapToGlobal(QPoint(0, 0)).y()) << "a title bar";
    const QRect menus = globalRect(main.MenuBar).united(globalRect(main.Toolbar1));
    const QRect workArea(QPoint(screen.left(), globalRect(main.MdiArea).top()), screen.bottomRight());

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        SCOPED_TRACE(part.title.toStdString());
        // The first showing after a note was closed, or after the note of
        // the part before while it is still open (a part under it is
        // clicked once the note is closed); then a second click.
        const bool underNote = shownNote() && noteOnScreen(*shownNote()).contains(part.click);
        if (i % 2 == 0 || underNote) {
            platform::unloadInstance<SubText>();
            QApplication::processEvents();
        }
        for (int showing : {1, 2}) {
            SCOPED_TRACE(showing == 1 ? "first showing" : "shown again");
            clickAt(picture, part.click);
            ASSERT_TRUE(showsNoteOf(part)) << shownText();
            const QRect note = noteOnScreen(*shownNote());
            EXPECT_TRUE(screen.contains(note)) << "note " << describeRect(note);
            EXPECT_FALSE(note.intersects(menus)) << "note " << describeRect(note) << " on the menus " << describeRect(menus);
            EXPECT_FALSE(note.intersects(part.rect)) << "note " << describeRect(note) << " on the part "
                                                     << describeRect(part.rect);
            for (const QRect& b : buttons) EXPECT_FALSE(note.intersects(b)) << "note on a button " << describeRect(b);
            // Next to its part: the nearest edge a short gap from it.
            const int gap = gapBetween(note, part.rect);
            EXPECT_LE(gap, ShortGap) << "note " << describeRect(note) << " far from the part "
                                     << describeRect(part.rect);
            int covered = 0;
            std::string names;
            for (const Part& other : parts) {
                if (other.rect == part.rect || !note.intersects(other.rect)) continue;
                ++covered;
                names += " \"" + other.title.toStdString() + '"';
            }
            EXPECT_LE(covered, fewestBeside(note.size(), gap, workArea, part, parts, buttons))
                << "note " << describeRect(note) << " covers" << names;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPart, ::testing::ValuesIn(pageCases()), pageCaseName);

// ---- Closing with its page -----------------------------------------------------

enum class Away { OtherWindowsPage, SameWindowsOtherPage, AnEditor, ClosingTheWindow };

struct AwayCase {
    const char* name;
    int position;
    Away away;
    int elsewhere;  // the position opened instead
};

const AwayCase AwayCases[] = {
    {"CentralServerThenTestingAndMonitoring", 38, Away::OtherWindowsPage, 50},
    {"BiosThenNetworks", 37, Away::SameWindowsOtherPage, 38},
    {"EndSelectThenLetAndPrint", 63, Away::SameWindowsOtherPage, 57},
    {"CentralServerThenGraphEditor", 38, Away::AnEditor, 0},
    {"MainframeThenWindowClosed", 47, Away::ClosingTheWindow, 0},
};

struct CloseCase {
    Screen screen;
    AwayCase away;
};

std::vector<CloseCase> closeCases() { return shelltest::onEachScreen<CloseCase>(Screens, AwayCases); }

class ClosesWithItsPage : public NoteTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosesWithItsPage, AndOpensAgainWhenThePageComesBack) {
    const AwayCase& c = GetParam().away;
    started(GetParam().screen.area);
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    const std::vector<Part> parts = partsOf(*w->Picture1);
    ASSERT_FALSE(parts.empty());
    const Part& part = parts.front();
    clickAt(*w->Picture1, part.click);
    ASSERT_TRUE(showsNoteOf(part)) << shownText();

    switch (c.away) {
    case Away::OtherWindowsPage:
    case Away::SameWindowsOtherPage: ASSERT_NE(open(c.elsewhere), nullptr); break;
    case Away::AnEditor: {
        const EditorWindowEntry* graph = editorWindowForMenu(2);
        ASSERT_TRUE(graph && graph->factory);
        m_main->editor_Click(2);
        QApplication::processEvents();
        break;
    }
    case Away::ClosingTheWindow:
        w->subWindow()->close();
        QApplication::processEvents();
        break;
    }
    EXPECT_EQ(shownNote(), nullptr) << "the note of a page gone stays open: " << shownText();

    // Back on the page, the same click opens the note again, on the screen.
    w = open(c.position);
    ASSERT_NE(w, nullptr);
    clickAt(*w->Picture1, part.click);
    EXPECT_TRUE(showsNoteOf(part)) << shownText();
    if (SubText* note = shownNote()) {
        EXPECT_TRUE(GetParam().screen.area.contains(noteOnScreen(*note))) << describeRect(noteOnScreen(*note));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosesWithItsPage, ::testing::ValuesIn(closeCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + info.param.away.name;
});


// ---- Beside its part, clear of the page's title --------------------------------

// Parts whose note has room beside them, off the middle of the other parts
// and clear of the page's title, on a screen of the size named.
struct BesideCase {
    const char* name;
    Screen screen;
    int position;
    const char* title;  // of the part clicked
};

const BesideCase BesideCases[] = {
    {"WideWorkStation4", Screens[0], 38, "WORK STATION 4."},
    {"SmallWorkStation4", Screens[1], 38, "WORK STATION 4."},
    {"WideCentralServer", Screens[0], 38, "CENTRAL SERVER"},
    {"WideMainframe", Screens[0], 47, "MAINFRAME COMPUTER"},
    {"WideBios", Screens[0], 37, "BASIC INPUT OUTPUT SYSTEM."},
    {"SmallEndSelect", Screens[1], 63, "END SELECT"},
};

class StandsBeside : public NoteTest, public ::testing::WithParamInterface<BesideCase> {
protected:
    // The page's title: the text it writes largest, on the screen.
    static std::optional<QRect> pageTitle(const platform::PictureBox& picture) {
        const platform::DrawItem* title = nullptr;
        for (const platform::DrawItem* t : picture.drawnTexts())
            if (!t->text.trimmed().isEmpty() && (!title || t->fontSize > title->fontSize)) title = t;
        if (!title) return std::nullopt;
        const double x = picture.width() / picture.ScaleWidth();
        const double y = picture.height() / picture.ScaleHeight();
        const QPointF topLeft((title->p1.x() - picture.ScaleLeft()) * x, (title->p1.y() - picture.ScaleTop()) * y);
        // Its height as the points of its font give it, at 96 pixels an inch.
        const QSizeF size(title->textWidth * x, title->fontSize * 96.0 / 72.0);
        return QRect(picture.mapToGlobal(topLeft).toPoint(), size.toSize());
    }
};

TEST_P(StandsBeside, ThePartClickedAndLeavesThePageTitleInView) {
    const BesideCase& c = GetParam();
    started(c.screen.area);
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    std::optional<Part> part;
    for (const Part& p : partsOf(*w->Picture1))
        if (p.title == QString::fromLatin1(c.title)) part = p;
    ASSERT_TRUE(part) << "the page has the part";
    clickAt(*w->Picture1, part->click);
    ASSERT_TRUE(showsNoteOf(*part)) << shownText();
    const QRect note = noteOnScreen(*shownNote());
    // Near the part: no further from it than the width of a scroll bar or two.
    constexpr int Beside = 40;
    EXPECT_TRUE(note.intersects(part->rect.adjusted(-Beside, -Beside, Beside, Beside)))
        << "note " << describeRect(note) << " far from the part " << describeRect(part->rect);
    const std::optional<QRect> title = pageTitle(*w->Picture1);
    ASSERT_TRUE(title);
    EXPECT_FALSE(note.intersects(*title)) << "note " << describeRect(note) << " over the title "
                                          << describeRect(*title);
}

INSTANTIATE_TEST_SUITE_P(Parts, StandsBeside, ::testing::ValuesIn(BesideCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace noteplace_test

namespace noteplace_test {

// ---- The part clicked next -------------------------------------------------------

// A note and the part a student is likely to click after it: the note
// leaves that part free at both screen sizes (narrower and taller where its
// full width cannot stand clear).
struct NextPartCase {
    const char* name;
    Screen screen;
    int position;
    const char* clicked;  // the part's title
    const char* next;     // the part clicked next
};

const NextPartCase NextPartCases[] = {
    {"WideBiosThenApplications", Screens[0], 37, "BASIC INPUT OUTPUT SYSTEM.", "APPLICATION PROGRAMS"},
    {"SmallBiosThenApplications", Screens[1], 37, "BASIC INPUT OUTPUT SYSTEM.", "APPLICATION PROGRAMS"},
    {"WideEndSelectThenTestExpression", Screens[0], 63, "END SELECT", "TEST EXPRESSION"},
    {"SmallEndSelectThenTestExpression", Screens[1], 63, "END SELECT", "TEST EXPRESSION"},
};

class NextPart : public NoteTest, public ::testing::WithParamInterface<NextPartCase> {};

TEST_P(NextPart, StaysFreeOfTheNote) {
    const NextPartCase& c = GetParam();
    started(c.screen.area);
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    std::optional<Part> clicked, next;
    std::string titles;
    for (const Part& p : partsOf(*w->Picture1)) {
        titles += " \"" + p.title.toStdString() + '"';
        if (p.title.startsWith(QString::fromLatin1(c.clicked))) clicked = p;
        if (p.title.startsWith(QString::fromLatin1(c.next))) next = p;
    }
    ASSERT_TRUE(clicked && next) << "the page's parts:" << titles;
    clickAt(*w->Picture1, clicked->click);
    ASSERT_TRUE(showsNoteOf(*clicked)) << shownText();
    const QRect note = noteOnScreen(*shownNote());
    EXPECT_TRUE(c.screen.area.contains(note)) << "note " << describeRect(note);
    EXPECT_FALSE(note.contains(next->rect.center()))
        << "note " << describeRect(note) << " over " << c.next << ' ' << describeRect(next->rect);
    // The next part takes the click, not the note.
    clickAt(*w->Picture1, next->click);
    EXPECT_TRUE(showsNoteOf(*next)) << shownText();
}

INSTANTIATE_TEST_SUITE_P(Parts, NextPart, ::testing::ValuesIn(NextPartCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace noteplace_test

namespace noteplace_test {

// ---- Each part's own writing takes the click --------------------------------------

// The words of a text, in small letters, without its punctuation.
QStringList wordsOf(const QString& text) {
    static const QRegularExpression apart(QStringLiteral("[^\\p{L}\\p{N}_]+"));
    return text.toLower().split(apart, Qt::SkipEmptyParts);
}

// Whether the picture wrote `text` for the part of that title: the text
// names the part, in some of its words (a label on two lines) or in more
// than half of them (a line of a list that the title shortens).
bool writtenFor(const QString& text, const QString& title) {
    const QStringList words = wordsOf(text);
    const QStringList named = wordsOf(title);
    if (words.isEmpty() || named.isEmpty()) return false;
    const auto shared = std::count_if(named.begin(), named.end(), [&](const QString& w) { return words.contains(w); });
    const bool allIn = std::all_of(words.begin(), words.end(), [&](const QString& w) { return named.contains(w); });
    return allIn || 2 * shared > named.size();
}

// Whether a text stands on a part: a quarter of it or more lies inside (the
// line below or above in a listing reaches in by a row or two only).
bool mostlyOver(const QRect& text, const QRect& part) {
    const QRect common = text.intersected(part);
    return !common.isEmpty() && 4 * common.width() * common.height() >= text.width() * text.height();
}

class OwnWriting : public NoteTest, public ::testing::WithParamInterface<int> {
protected:
    // Every part of the picture with its title: the rectangles the last
    // click tested, each named by a click inside it that opens its own note.
    static std::vector<Part> spotsOf(platform::PictureBox& picture) {
        std::optional<HotSpotPopup> hit;
        setHotSpotPopupHandler([&hit](const HotSpotPopup& p) { hit = p; });
        const auto press = [&](const QPoint& global) {
            hit.reset();
            const QPointF local = picture.mapFromGlobal(QPointF(global));
            QMouseEvent e(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(&picture, &e);
        };
        press(picture.mapToGlobal(QPoint(1, 1)));
        const std::vector<QRect> rects = hotSpotsOfLastClick();
        std::vector<Part> parts;
        for (const QRect& r : rects) {
            constexpr int Step = 4;
            for (int y = r.top() + 1; y < r.bottom() && parts.size() < rects.size(); y += Step) {
                bool named = false;
                for (int x = r.left() + 1; x < r.right() && !named; x += Step) {
                    press(QPoint(x, y));
                    named = hit && hit->part == r;
                    if (named) parts.push_back({hit->title.toUpper(), r, QPoint(x, y)});
                }
                if (named) break;
            }
        }
        return parts;
    }

    // What the picture wrote, each text with the rows and columns it takes
    // on the screen: from its top to the foot of its font's line.
    struct Written {
        QString text;
        QRect rect;
    };
    static std::vector<Written> writtenOn(const platform::PictureBox& picture) {
        std::vector<Written> out;
        const double x = picture.width() / picture.ScaleWidth();
        const double y = picture.height() / picture.ScaleHeight();
        for (const platform::DrawItem* t : picture.drawnTexts()) {
            if (t->text.trimmed().isEmpty()) continue;
            QFont font(t->fontName);
            font.setPointSizeF(t->fontSize);
            font.setBold(t->bold);
            const QFontMetricsF metrics(font);
            const QPointF topLeft((t->p1.x() - picture.ScaleLeft()) * x, (t->p1.y() - picture.ScaleTop()) * y);
            const QRectF local(topLeft, QSizeF(std::abs(t->textWidth * x), metrics.ascent() + metrics.descent()));
            out.push_back({t->text, QRect(picture.mapToGlobal(local.topLeft()).toPoint(),
                                          picture.mapToGlobal(local.bottomRight()).toPoint() - QPoint(1, 1))});
        }
        return out;
    }

    // The part a text was written for: of the parts it names and stands
    // on, the one it stands on most; else a part whose title it is, standing
    // just above, below or beside it (its caption).
    static const Part* writtenForPart(const Written& t, const std::vector<Part>& parts) {
        const Part* named = nullptr;
        int most = 0;
        for (const Part& p : parts) {
            const QRect common = t.rect.intersected(p.rect);
            const int area = common.isEmpty() ? 0 : common.width() * common.height();
            if (area > most && mostlyOver(t.rect, p.rect) && writtenFor(t.text, p.title)) named = &p, most = area;
        }
        if (named) return named;
        constexpr int CaptionGap = 16;
        for (const Part& p : parts)
            if (t.text.trimmed().toUpper() == p.title && t.rect.intersects(p.rect.adjusted(-CaptionGap, -CaptionGap, CaptionGap, CaptionGap)))
                return &p;
        return nullptr;
    }
};

TEST_P(OwnWriting, OpensItsNoteFromTheTopRowToTheBottomRowAtEveryScaleUpStep) {
    // A screen tall enough for every Scale Up step.
    started(QRect(0, 0, 3200, 2400));
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    RunToolbarCommand(ToolScaleDown);
    QApplication::processEvents();
    for (int step = 0; step <= shelltest::LargestZoomStep; ++step) {
        SCOPED_TRACE("Scale Up step " + std::to_string(step));
        if (step > 0) {
            RunToolbarCommand(ToolScaleUp);
            QApplication::processEvents();
        }
        platform::PictureBox& picture = *w->Picture1;
        const std::vector<Part> parts = spotsOf(picture);
        ASSERT_FALSE(parts.empty());
        std::optional<HotSpotPopup> hit;
        setHotSpotPopupHandler([&hit](const HotSpotPopup& p) { hit = p; });
        for (const Written& t : writtenOn(picture)) {
            const Part* named = writtenForPart(t, parts);
            if (!named) continue;
            const Part& part = *named;
            // Its top and bottom rows, at its start, middle and end.
            for (int y : {t.rect.top(), t.rect.bottom()}) {
                for (int x : {t.rect.left(), t.rect.center().x(), t.rect.right()}) {
                    hit.reset();
                    const QPointF local = picture.mapFromGlobal(QPointF(x, y));
                    QMouseEvent e(QEvent::MouseButtonPress, local, QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                    QApplication::sendEvent(&picture, &e);
                    EXPECT_TRUE(hit && hit->title.toUpper() == part.title)
                        << '"' << t.text.toStdString() << "\" " << describeRect(t.rect) << " at " << x << ',' << y
                        << " opens " << (hit ? hit->title.toStdString() : std::string("nothing")) << ", not "
                        << part.title.toStdString() << ' ' << describeRect(part.rect);
                }
            }
        }
        installPopupHandler();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, OwnWriting, ::testing::ValuesIn(Pages),
                         [](const auto& info) { return "Page" + std::to_string(info.param); });

}  // namespace noteplace_test

namespace noteplace_test {

// ---- A late report of the window system -------------------------------------------

// Under a window manager the window system reports a window's place and size
// some time after the program has asked for them: the report of where the
// note of the part clicked before stood may arrive once the note of the next
// part has been placed, and the note may be activated in between. The note
// stays where the program placed it for the part shown: it never follows a
// report of an earlier place.
struct LateCase {
    const char* name;
    Screen screen;
    int position;
};

const LateCase LateCases[] = {
    {"WideStructure", Screens[0], 57},
    {"SmallStructure", Screens[1], 57},
    {"WideProcessingMethods", Screens[0], 47},
    {"SmallNetworks", Screens[1], 38},
};

class LateReport : public NoteTest, public ::testing::WithParamInterface<LateCase> {
protected:
    // Where the program asked for the note to stand, its frame included.
    static QRect askedFor(const SubText& note) {
        constexpr int Twips = platform::TwipsPerPixel;
        const QRect inner(note.Left() / Twips, note.Top() / Twips, note.Width() / Twips, note.Height() / Twips);
        return inner.marginsAdded(Desktops[0].frame);
    }
};

TEST_P(LateReport, OfAnEarlierPlaceLeavesTheNoteBesideItsPart) {
    const LateCase& c = GetParam();
    shelltest::startedOnDesktop(m_main, c.screen.area, Desktops[0].frame);
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    const std::vector<Part> parts = partsOf(*w->Picture1);
    int checked = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const Part& before = parts[i - 1];
        const Part& part = parts[i];
        SCOPED_TRACE(before.title.toStdString() + " then " + part.title.toStdString());
        platform::unloadInstance<SubText>();
        clickAt(*w->Picture1, before.click);
        ASSERT_TRUE(showsNoteOf(before)) << shownText();
        const QRect earlier = shownNote()->geometry();
        if (shelltest::withFrame(*shownNote()).contains(part.click)) continue;  // the part lies under it
        clickAt(*w->Picture1, part.click);
        ASSERT_TRUE(showsNoteOf(part)) << shownText();
        SubText& note = *shownNote();
        if (note.geometry().size() == earlier.size()) continue;  // a report of the same size changes nothing
        ++checked;
        // The report of the earlier place and size, then an activation.
        note.windowHandle()->setGeometry(earlier);
        QApplication::processEvents();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&note, &activate);
        QApplication::processEvents();
        const QRect asked = askedFor(note);
        EXPECT_FALSE(asked.intersects(part.rect)) << "note " << describeRect(asked) << " on the part "
                                                  << describeRect(part.rect);
        EXPECT_LE(gapBetween(asked, part.rect), ShortGap)
            << "note " << describeRect(asked) << " far from the part " << describeRect(part.rect);
    }
    EXPECT_GT(checked, 0) << "notes of two sizes one after the other";
}

INSTANTIATE_TEST_SUITE_P(Pages, LateReport, ::testing::ValuesIn(LateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace noteplace_test

namespace noteplace_test {

// ---- Every hot spot on its picture -------------------------------------------------

// A part's rectangle runs no further down or up than its picture (a listing
// line may run on to the right as far as its text does).
class OnThePicture : public NoteTest, public ::testing::WithParamInterface<int> {};

TEST_P(OnThePicture, EveryPartOfEveryViewStandsWithinItsHeight) {
    started(Screens[1].area);
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    platform::PictureBox& picture = *w->Picture1;
    for (int view = 0; view < viewsOf(GetParam()); ++view) {
        SCOPED_TRACE("view " + std::to_string(view + 1));
        if (view > 0) {
            w->Trigger(0).click();
            QApplication::processEvents();
        }
        // A few pixels of the rounding of the picture's scale.
        constexpr int Rounding = 4;
        const QRect drawn = globalRect(&picture);
        for (const Part& part : partsOf(picture)) {
            EXPECT_GE(part.rect.top(), drawn.top() - Rounding) << part.title.toStdString() << ' ' << describeRect(part.rect)
                                                               << " above the picture " << describeRect(drawn);
            EXPECT_LE(part.rect.bottom(), drawn.bottom() + Rounding)
                << part.title.toStdString() << ' ' << describeRect(part.rect) << " below the picture "
                << describeRect(drawn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, OnThePicture, ::testing::ValuesIn(Pages),
                         [](const auto& info) { return "Page" + std::to_string(info.param); });

// ---- A view button ---------------------------------------------------------------------

// The button that shows the page's next view takes the note of a part of
// the view before away with it.
class ViewButton : public NoteTest, public ::testing::WithParamInterface<int> {};

TEST_P(ViewButton, TakesTheNoteOfTheViewBeforeAway) {
    started(Screens[0].area);
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    for (int view = 0; view < viewsOf(GetParam()); ++view) {
        SCOPED_TRACE("view " + std::to_string(view + 1));
        const std::vector<Part> parts = partsOf(*w->Picture1);
        ASSERT_FALSE(parts.empty());
        clickAt(*w->Picture1, parts.front().click);
        ASSERT_TRUE(showsNoteOf(parts.front())) << shownText();
        w->Trigger(0).click();
        QApplication::processEvents();
        EXPECT_EQ(shownNote(), nullptr) << "the note of the view before stays: " << shownText();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ViewButton, ::testing::Values(38, 47, 51, 57, 59, 60, 61, 62),
                         [](const auto& info) { return "Page" + std::to_string(info.param); });

}  // namespace noteplace_test
