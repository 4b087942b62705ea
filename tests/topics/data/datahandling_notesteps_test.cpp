// The data handling pages' pop-up notes at every size the student can give
// the page: the main window started on a screen of 1440 x 900 or 1024 x 768
// pixels on a desktop that frames its windows, the page opened from the
// contents at the size the screen gives, then at the standard size and at
// each step the toolbar's Scale Up reaches. At every size each part of the
// page is clicked and its note stands wholly on the screen, title bar and
// borders included, off the part; and each mainframe cabinet is pressed
// wherever it shows: the press opens the mainframe's note, which keeps off
// the cabinet pressed as the page draws it, its top bar included.
#include "tests/shell/screenfixture.h"

#include "tests/common/crowdedpages.h"

#include "library/hotspots.h"
#include "platform/picturebox.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/toolbarcommand.h"

#include <QApplication>
#include <QRegion>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

using namespace tavimo;

namespace datahandling_notesteps_test {

const shelltest::ScreenSize Screens[] = {
    {"Wide", QRect(0, 0, 1440, 900)},
    {"Small", QRect(0, 0, 1024, 768)},
};

// A desktop that frames its windows with a title bar and borders.
const shelltest::Desktop Desktops[] = {
    {"Framed", QMargins(4, 30, 4, 4)},
};

struct PageCase {
    shelltest::ScreenSize screen;
    shelltest::Desktop desktop;
    int position;
};

std::vector<PageCase> pageCases() {
    std::vector<PageCase> out;
    for (const auto& screen : Screens)
        for (const auto& desktop : Desktops)
            for (int position : {43, 45}) out.push_back({screen, desktop, position});
    return out;
}

class NotesAtEveryStep : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<PageCase> {
protected:
    // The mainframe cabinets as drawn, on the screen: each body with its
    // top bar, less the cabinets drawn in front of it.
    static std::vector<QRegion> cabinetsShown(const platform::PictureBox& picture) {
        std::vector<QRegion> bodies;
        const double perX = picture.width() / picture.ScaleWidth();
        const double perY = picture.height() / picture.ScaleHeight();
        const auto onScreen = [&](QPointF a, QPointF b) {
            const QPointF p1((a.x() - picture.ScaleLeft()) * perX, (a.y() - picture.ScaleTop()) * perY);
            const QPointF p2((b.x() - picture.ScaleLeft()) * perX, (b.y() - picture.ScaleTop()) * perY);
            return QRect(picture.mapToGlobal(p1).toPoint(), picture.mapToGlobal(p2).toPoint()).normalized();
        };
        for (const platform::DrawItem& d : picture.drawn()) {
            if (d.kind != platform::DrawItem::Kind::FilledBox) continue;
            const QRectF r = QRectF(d.p1, d.p2).normalized();
            // A cabinet's body: 75 units across and 80 high before the page's 1.28.
            if (std::abs(r.width() - 75) < 0.6 && std::abs(r.height() - 80 * 1.28) < 1.5) {
                // The body and the bar across its top, 3 units wider on the
                // left, 4 on the right and 5 high.
                const QRectF bar(r.left() - 3, r.top() - 5 * 1.28, 82, 5 * 1.28);
                bodies.push_back(QRegion(onScreen(r.topLeft(), r.bottomRight())) |
                                 QRegion(onScreen(bar.topLeft(), bar.bottomRight())));
            }
        }
        std::vector<QRegion> shown;
        for (size_t i = 0; i < bodies.size(); ++i) {
            QRegion visible(bodies[i]);
            for (size_t j = i + 1; j < bodies.size(); ++j) visible -= bodies[j];
            shown.push_back(visible);
        }
        return shown;
    }

    static QRect noteOnScreen(const SubText& note) { return shelltest::withFrame(note); }

    // Clicks every part at the size now shown; what is wrong, one line each.
    QStringList checkEveryPart(TopicWindow& w, const QRect& screen) {
        QStringList findings;
        platform::PictureBox& picture = *w.Picture1;
        const QString where = QStringLiteral("font increment %1").arg(FontIncrement);
        const std::vector<shelltest::HotSpotPart> parts = shelltest::hotSpotPartsOf(picture, 6);
        if (parts.size() < 2) findings << where + QStringLiteral(": the page explains fewer than two parts");
        for (const shelltest::HotSpotPart& part : parts) {
            platform::unloadInstance<SubText>();
            QApplication::processEvents();
            clickAt(picture, part.click);
            SubText* note = platform::loadedInstance<SubText>();
            if (!note || !note->isVisible()) {
                findings << QStringLiteral("%1: %2 opens no note").arg(where, part.title);
                continue;
            }
            const QRect r = noteOnScreen(*note);
            const QString rect = QString::fromStdString(shelltest::describeRect(r));
            if (!screen.contains(r))
                findings << QStringLiteral("%1: the note of %2 at %3 leaves the screen").arg(where, part.title, rect);
            if (r.intersects(part.rect))
                findings << QStringLiteral("%1: the note of %2 at %3 covers its part").arg(where, part.title, rect);
        }
        // Each mainframe cabinet pressed wherever it shows: the note keeps
        // off the cabinet under the point (a pixel from its edges aside,
        // where a press may fall on either side).
        for (const QRegion& cabinet : cabinetsShown(picture)) {
            const QRect box = cabinet.boundingRect();
            for (int y = box.top() + 2; y < box.bottom() - 1; y += 16) {
                for (int x = box.left() + 2; x < box.right() - 1; x += 4) {
                    const QPoint click(x, y);
                    bool inside = true;
                    for (const QPoint d : {QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2)})
                        inside = inside && cabinet.contains(click + d);
                    if (!inside) continue;
                    platform::unloadInstance<SubText>();
                    QApplication::processEvents();
                    clickAt(picture, click);
                    SubText* note = platform::loadedInstance<SubText>();
                    if (!note || !note->isVisible()) {
                        findings << QStringLiteral("%1: a press at %2,%3 on a cabinet opens no note").arg(where).arg(x).arg(y);
                        continue;
                    }
                    const QRect r = noteOnScreen(*note);
                    const QRegion covered = cabinet.intersected(r);
                    if (!covered.isEmpty())
                        findings << QStringLiteral("%1: a press at %2,%3 opens a note at %4 over %5 of the cabinet pressed")
                                        .arg(where)
                                        .arg(x)
                                        .arg(y)
                                        .arg(QString::fromStdString(shelltest::describeRect(r)),
                                             QString::fromStdString(shelltest::describeRect(covered.boundingRect())));
                }
            }
        }
        return findings;
    }
};

TEST_P(NotesAtEveryStep, StandOnTheScreenAndOffThePartClicked) {
    const QRect screen = GetParam().screen.area;
    shelltest::startedOnDesktop(m_main, screen, GetParam().desktop.frame);
    TopicWindow* w = open(GetParam().position);
    ASSERT_NE(w, nullptr);
    // Each size once: the one the screen gives, the standard one, and each
    // the toolbar's Scale Up reaches from there.
    std::set<int> shown;
    QStringList all;
    const auto check = [&] {
        if (shown.insert(static_cast<int>(FontIncrement)).second) all << checkEveryPart(*w, screen);
    };
    check();
    RunToolbarCommand(ToolScaleDown);
    QApplication::processEvents();
    EXPECT_EQ(FontIncrement, 0) << "the standard size reached";
    check();
    for (int up = 0; up <= crowdedpages::LargestZoomStep; ++up) {
        const int before = FontIncrement;
        RunToolbarCommand(ToolScaleUp);
        QApplication::processEvents();
        if (FontIncrement == before) break;
        check();
    }
    EXPECT_GE(shown.size(), 2u) << "more than one size shown";
    all.removeDuplicates();
    EXPECT_TRUE(all.isEmpty()) << all.join(u'\n').toStdString();
}

// A note left open while the student presses Scale Up, then clicked to be
// read: at each new size it takes the size's type and stands on the screen
// and off its part, where the page now draws that part.
TEST_P(NotesAtEveryStep, StayOnTheScreenAndOffTheirPartWhenThePageGrows) {
    const QRect screen = GetParam().screen.area;
    shelltest::startedOnDesktop(m_main, screen, GetParam().desktop.frame);
    TopicWindow* w = open(GetParam().position);
    ASSERT_NE(w, nullptr);
    platform::PictureBox& picture = *w->Picture1;
    RunToolbarCommand(ToolScaleDown);
    QApplication::processEvents();
    QStringList findings;
    const std::vector<shelltest::HotSpotPart> standard = shelltest::hotSpotPartsOf(picture, 6);
    for (size_t i = 0; i < standard.size(); ++i) {
        RunToolbarCommand(ToolScaleDown);
        QApplication::processEvents();
        // The parts at each size, found before the note opens.
        std::vector<std::vector<shelltest::HotSpotPart>> partsAtSteps{standard};
        for (int up = 0; up < crowdedpages::LargestZoomStep; ++up) {
            const float before = FontIncrement;
            RunToolbarCommand(ToolScaleUp);
            QApplication::processEvents();
            if (FontIncrement == before) break;
            partsAtSteps.push_back(shelltest::hotSpotPartsOf(picture, 6));
        }
        RunToolbarCommand(ToolScaleDown);
        QApplication::processEvents();
        size_t rank = 0;
        for (size_t k = 0; k < i; ++k) rank += standard[k].title == standard[i].title ? 1 : 0;
        platform::unloadInstance<SubText>();
        clickAt(picture, standard[i].click);
        for (size_t step = 1; step < partsAtSteps.size(); ++step) {
            RunToolbarCommand(ToolScaleUp);
            QApplication::processEvents();
            const QString where = QStringLiteral("%1 at font increment %2").arg(standard[i].title).arg(FontIncrement);
            SubText* note = platform::loadedInstance<SubText>();
            if (!note || !note->isVisible()) {
                findings << where + QStringLiteral(": the note has closed");
                break;
            }
            note->Form_Activate();  // the student clicks it to read it
            QApplication::processEvents();
            const QRect r = noteOnScreen(*note);
            const QString rect = QString::fromStdString(shelltest::describeRect(r));
            if (!screen.contains(r)) findings << QStringLiteral("%1: the note at %2 leaves the screen").arg(where, rect);
            // Where the page draws the part now: of the parts of its title
            // (in order across the page) the one of the same rank.
            const shelltest::HotSpotPart* part = nullptr;
            for (size_t k = 0, seen = 0; k < partsAtSteps[step].size() && !part; ++k)
                if (partsAtSteps[step][k].title == standard[i].title && seen++ == rank) part = &partsAtSteps[step][k];
            if (!part) {
                findings << where + QStringLiteral(": the part is not found at this size");
                continue;
            }
            if (r.intersects(part->rect)) findings << QStringLiteral("%1: the note at %2 covers its part").arg(where, rect);
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, NotesAtEveryStep, ::testing::ValuesIn(pageCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + info.param.desktop.name + "Page" +
           std::to_string(info.param.position);
});

}  // namespace datahandling_notesteps_test
