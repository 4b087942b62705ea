// The UK telephone system page as the student meets it: the main window
// started on a screen of 1440 x 900 or 1024 x 768 pixels, with and without a
// desktop's frames, the page opened from the contents at the size the screen
// gives, then scaled down to the standard size and up again with the toolbar
// as far as the screen lets it grow. At every step the other operators' line
// passes their notes with a clear gap, and every text stays whole and apart.
#include "tests/shell/screenfixture.h"

#include "operatornotes.h"
#include "tests/common/crowdedpages.h"

#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "topics/systems/computersystems.h"

#include <QApplication>
#include <QStringList>
#include <string>

using namespace tavimo;

namespace telephonescreens_test {

constexpr int TelephonePosition = 40;

struct ScreenCase {
    const char* name;
    QRect area;
    QMargins frame;  // what the desktop draws round a window; none for a bare screen
};

const ScreenCase Screens[] = {
    {"Wide", QRect(0, 0, 1440, 900), QMargins()},
    {"Small", QRect(0, 0, 1024, 768), QMargins()},
    {"WideFramed", QRect(0, 0, 1440, 900), QMargins(4, 30, 4, 4)},
    {"SmallFramed", QRect(0, 0, 1024, 768), QMargins(4, 30, 4, 4)},
};

class TelephoneOnScreen : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    static QStringList findings(const TopicWindow& w) {
        const QString where = QStringLiteral("font increment %1").arg(FontIncrement);
        return operatornotes::linesNearNotes(*w.Picture1, where) << crowdedpages::unreadableTexts(*w.Picture1, where);
    }
};

TEST_P(TelephoneOnScreen, TheOperatorsLinePassesTheirNotesAtEveryStep) {
    const ScreenCase& c = GetParam();
    if (c.frame.isNull()) started(c.area);
    else shelltest::startedOnDesktop(m_main, c.area, c.frame);
    TopicWindow* w = open(TelephonePosition);
    ASSERT_NE(qobject_cast<ComputerSystems*>(w), nullptr);
    QStringList all = findings(*w);
    const int opened = FontIncrement;
    EXPECT_GT(opened, 0) << "the screen gives a size above the standard one";
    for (int down = 0; down < crowdedpages::LargestZoomStep && FontIncrement > 0; ++down) {
        RunToolbarCommand(ToolScaleDown);
        QApplication::processEvents();
        all << findings(*w);
    }
    EXPECT_EQ(FontIncrement, 0) << "the standard size reached";
    for (int up = 0; up <= crowdedpages::LargestZoomStep; ++up) {
        const int before = FontIncrement;
        RunToolbarCommand(ToolScaleUp);
        QApplication::processEvents();
        if (FontIncrement == before) break;
        all << findings(*w);
    }
    EXPECT_GE(FontIncrement, opened) << "Scale Up reaches the size the page opened at";
    all.removeDuplicates();
    EXPECT_TRUE(all.isEmpty()) << all.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, TelephoneOnScreen, ::testing::ValuesIn(Screens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace telephonescreens_test
