// Where the pop-up text window stands when the student clicks a part of a
// topic picture: beside the part, inside the screen, so that the part stays in
// view and a click on another part (not under the window) opens that part's
// text. The main window stands on screens of two sizes.
#include "shelltestsupport.h"
#include "screenfixture.h"

#include "library/hotspots.h"
#include "platform/boxes.h"
#include "platform/picturebox.h"
#include "shell/subtext.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <string>

using namespace tavimo;

namespace popupplace_test {

using Screen = shelltest::ScreenSize;

const Screen Screens[] = {
    {"Default", QRect(0, 0, 1440, 900)},
    {"Small", QRect(0, 0, 1024, 768)},
};

// A rectangle of a page in its drawing units: y and height before the page's
// vertical scale, as the page draws it.
struct PartRect {
    double x, y, width, height;
};

struct PartCase {
    const char* name;
    int position;
    double yScale;      // the page's vertical drawing scale
    PartRect part;      // the part clicked first
    const char* title;  // its title, as the window shows it
    PartRect next;      // another part, clicked while the window is open
    const char* nextTitle;
};

const PartCase Parts[] = {
    {"LetLine", 57, 1.28, {300, 98, 318, 11}, "LET RESULT = FIRST_NUMBER + SECOND_NUMBER",
     {300, 121, 88, 11}, "PRINT RESULT"},
    {"MiddleStringLine", 61, 1.28, {50, 130, 296, 20}, "MIDDLESTRING = MID(NAMESLIST, 28, 3)",
     {50, 150, 265, 20}, "RIGHTSTRING = RIGHT(NAMESLIST, 3)"},
    {"CentralServer", 38, 1.28, {295, 160, 120, 100}, "CENTRAL SERVER", {295, 10, 120, 100},
     "WORK STATION 3."},
    {"PreliminaryStudy", 50, 1.28, {282, 55, 137, 33}, "PRELIMINARY STUDY.", {293, 99, 115, 33},
     "INVESTIGATION."},
};

struct PlaceCase {
    Screen screen;
    PartCase part;
};

std::vector<PlaceCase> placeCases() { return shelltest::onEachScreen<PlaceCase>(Screens, Parts); }

class PopupPlace : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<PlaceCase> {
protected:
    // A part's rectangle on the screen, in pixels.
    static QRect onScreen(const platform::PictureBox& picture, const PartRect& r, double yScale) {
        const double x = picture.width() / picture.ScaleWidth();
        const double y = picture.height() / picture.ScaleHeight();
        const QPoint topLeft = picture.mapToGlobal(QPointF(r.x * x, r.y * yScale * y)).toPoint();
        const QPoint bottomRight =
            picture.mapToGlobal(QPointF((r.x + r.width) * x, (r.y + r.height) * yScale * y)).toPoint();
        return QRect(topLeft, bottomRight);
    }

    static QString shownTitle() {
        SubText* popup = platform::loadedInstance<SubText>();
        if (!popup || !popup->isVisible()) return QString();
        const QString text = popup->SubTextLabel->Caption();
        return text.left(text.indexOf(QStringLiteral("  ")));
    }
};

TEST_P(PopupPlace, StandsBesideThePartInsideTheScreenAndLetsTheNextPartBeClicked) {
    const Screen& screen = GetParam().screen;
    const PartCase& c = GetParam().part;
    started(screen.area);
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    platform::PictureBox& picture = *w->Picture1;

    for (const auto& [part, title] : {std::pair{c.part, c.title}, std::pair{c.next, c.nextTitle}}) {
        SCOPED_TRACE(title);
        const QRect shownPart = onScreen(picture, part, c.yScale);
        ASSERT_TRUE(screen.area.contains(shownPart)) << "the part is on the screen";
        clickAt(picture, shownPart.center());
        ASSERT_EQ(shownTitle(), QString::fromLatin1(title));
        const QRect note = testing_support::loadedWindow<SubText>().frameGeometry();
        EXPECT_FALSE(note.intersects(shownPart))
            << "the window " << note.x() << ',' << note.y() << ' ' << note.width() << 'x' << note.height()
            << " covers the part " << shownPart.x() << ',' << shownPart.y() << ' ' << shownPart.width() << 'x'
            << shownPart.height();
        EXPECT_TRUE(screen.area.contains(note))
            << "the window " << note.x() << ',' << note.y() << ' ' << note.width() << 'x' << note.height();
        // The topic window's buttons stay free for the next press.
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            EXPECT_FALSE(note.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, PopupPlace, ::testing::ValuesIn(placeCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + info.param.part.name;
});

}  // namespace popupplace_test
