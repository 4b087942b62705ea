// Every contents position of every built topic window, and every sub-topic of
// the built windows without positions, at every zoom step:
// opened from the contents, then redrawn three times as a student would make
// it redraw (a value entry, a resize, Print). From the first redraw on, the
// picture, the calculations surface and the window keep their sizes: a redraw
// that grows a surface each time would soon take all the memory there is.
// The positions come from the table of topic windows, so a window joins this
// sweep when it gets its factory there.
#include "shelltestsupport.h"

#include "platform/printer.h"
#include "shell/inputform.h"
#include "shell/toolbarcommand.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

using namespace tavimo;

namespace redrawsweep_test {

// The main window height (twips) at which the screen rule takes `steps` zoom
// steps: step k is taken when three quarters of it hold the topic height of
// step k - 1.
constexpr int ScreenHeightForSteps[] = {0, 10740, 12674, 14955, 17647, 20823};
constexpr int ZoomSteps = static_cast<int>(std::size(ScreenHeightForSteps));

struct SweepCase {
    QString window;
    int position = 0;  // 0: a window without contents positions, by its sub-topic
    int subTopic = 0;
    int zoom = 0;  // the hundred redraws; the sweep takes every step
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.window.toStdString() << " sub-topic " << c.subTopic;
    if (c.position > 0) *os << " (position " << c.position << ")";
}

std::vector<SweepCase> builtPositions() {
    installTopicWindows();
    std::vector<SweepCase> cases;
    for (const TopicWindowEntry& e : topicWindowTable()) {
        if (!e.factory) continue;
        for (int pos = e.firstPos; pos <= e.lastPos; ++pos) cases.push_back({e.name, pos, pos - e.firstPos, 0});
    }
    for (const TopicWindowEntry& e : unlistedTopicWindowTable()) {
        if (!e.factory) continue;
        for (int sub = 0; sub < subTopicCount(e); ++sub) cases.push_back({e.name, 0, sub, 0});
    }
    return cases;
}

// The sizes a redraw must leave as it found them.
struct Sizes {
    QSize window;  // twips
    QSize picture;
    QSizeF pictureScale;
    QSize calcbox;
    QSizeF calcboxScale;
    bool operator==(const Sizes&) const = default;
};

std::ostream& operator<<(std::ostream& os, const QSize& s) { return os << s.width() << " x " << s.height(); }
std::ostream& operator<<(std::ostream& os, const QSizeF& s) { return os << s.width() << " x " << s.height(); }

void PrintTo(const Sizes& s, std::ostream* os) {
    *os << "window " << s.window << ", picture " << s.picture << " (scale " << s.pictureScale << "), Calcbox "
        << s.calcbox << " (scale " << s.calcboxScale << ")";
}

Sizes sizesOf(const TopicWindow& w) {
    return {QSize(w.Width(), w.Height()), w.Picture1->size(),
            QSizeF(w.Picture1->ScaleWidth(), w.Picture1->ScaleHeight()), w.Calcbox->size(),
            QSizeF(w.Calcbox->ScaleWidth(), w.Calcbox->ScaleHeight())};
}

// The pixels across that the texts on a surface reach, at its scale.
double textReach(const platform::PictureBox& box) {
    double right = 0;
    for (const platform::DrawItem* t : box.drawnTexts()) right = std::max(right, t->p1.x() + t->textWidth);
    return right / box.unitsPerPixelX();
}

// The sizes of the first redraw again. Pages that draw new sample data on
// every drawing may widen their calculations to hold longer numbers: such a
// surface keeps its height and its units per pixel, and is no wider than its
// texts need.
::testing::AssertionResult sameSizes(const Sizes& first, const TopicWindow& w) {
    const Sizes now = sizesOf(w);
    if (now == first) return ::testing::AssertionSuccess();
    Sizes widthAside = now;
    widthAside.calcbox.setWidth(first.calcbox.width());
    widthAside.calcboxScale.setWidth(first.calcboxScale.width());
    const double ratioFirst = first.calcboxScale.width() / first.calcbox.width();
    const double ratioNow = now.calcboxScale.width() / now.calcbox.width();
    const bool widenedToItsTexts = widthAside == first && std::abs(ratioNow - ratioFirst) < 0.01 &&
                                   now.calcbox.width() <= std::max(first.calcbox.width(),
                                                                   static_cast<int>(textReach(*w.Calcbox)) + 12);
    if (widenedToItsTexts) return ::testing::AssertionSuccess();
    std::ostringstream os;
    PrintTo(now, &os);
    os << "\n  but the first redraw left ";
    PrintTo(first, &os);
    return ::testing::AssertionFailure() << os.str();
}

class RedrawSweep : public shelltest::ShellTest, public ::testing::WithParamInterface<SweepCase> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(m_printDir.isValid());
        platform::Printer::setOutputFile(m_printDir.filePath(QStringLiteral("page.pdf")));
        setNonTopicFormBase(2);
    }
    void TearDown() override {
        ShellTest::TearDown();
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
    }

    // A contents position, or the sub-topic of a window without positions
    // as the "More Topics" menu opens it.
    static TopicWindow* openAt(const SweepCase& c, int zoom) {
        if (c.position > 0) return openAt(c.position, zoom);
        FitTopicSizeToScreen(ScreenHeightForSteps[zoom]);
        TavimoTreeIndex::OpenUnlistedTopic(c.window, c.subTopic);
        return qobject_cast<TopicWindow*>(CurrentForm.data());
    }
    static TopicWindow* openAt(int position, int zoom) {
        FitTopicSizeToScreen(ScreenHeightForSteps[zoom]);
        auto& contents = platform::instance<TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(position - 1));
        return qobject_cast<TopicWindow*>(CurrentForm.data());
    }

    // The first value button the page shows: pressed, "1" typed, OK.
    static bool enterAValue(TopicWindow& w) {
        for (int i = 0; i < w.SelectButtonCount(); ++i)
            if (!w.SelectButton(i).isHidden()) return shelltest::typeDigitOnKeypad(w, i, '1');
        return false;
    }

    // The student drags the window's edge out and back.
    static void resizeOutAndBack(TopicWindow& w) {
        w.setWidth(TopicWidth + 1500);
        w.setWidth(TopicWidth);
    }

    QTemporaryDir m_printDir;
};

// The window stays open from one zoom step to the next, as it does when the
// student chooses the position again after a change of screen.
TEST_P(RedrawSweep, SizesStayFromTheFirstRedrawOnAtEveryZoomStep) {
    const SweepCase& c = GetParam();
    for (int zoom = 0; zoom < ZoomSteps; ++zoom) {
        SCOPED_TRACE("zoom step " + std::to_string(zoom));
        TopicWindow* w = openAt(c, zoom);
        ASSERT_NE(w, nullptr) << "the position opens no topic window";

        // First redraw: a value entry where the page has a value button.
        if (!enterAValue(*w)) resizeOutAndBack(*w);
        ASSERT_EQ(CurrentForm.data(), w);
        const Sizes first = sizesOf(*w);

        resizeOutAndBack(*w);
        EXPECT_TRUE(sameSizes(first, *w)) << "after a resize";

        CurrentForm = w;
        platform::Printer::clearPrinted();
        RunToolbarCommand(ToolPrint);
        EXPECT_EQ(platform::Printer::documentsSent(), 1);
        EXPECT_TRUE(sameSizes(first, *w)) << "after Print";
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltPositions, RedrawSweep, ::testing::ValuesIn(builtPositions()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return info.param.window.toStdString() + "_" + std::to_string(info.param.subTopic);
                         });

// The two pages that grew their calculations surface on every redraw, a
// hundred value entries at the largest zoom step: the surfaces hold the
// same pixels (and so the same memory) after the last as after the first.
class HundredRedraws : public RedrawSweep {};

TEST_P(HundredRedraws, KeepTheSurfacesMemory) {
    TopicWindow* w = openAt(GetParam().position, GetParam().zoom);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(enterAValue(*w));
    const qsizetype picture = w->Picture1->Image().sizeInBytes();
    const qsizetype calcbox = w->Calcbox->Image().sizeInBytes();
    const Sizes first = sizesOf(*w);
    for (int i = 1; i < 100; ++i) ASSERT_TRUE(enterAValue(*w));
    EXPECT_EQ(sizesOf(*w), first);
    EXPECT_EQ(w->Picture1->Image().sizeInBytes(), picture);
    EXPECT_EQ(w->Calcbox->Image().sizeInBytes(), calcbox);
}

INSTANTIATE_TEST_SUITE_P(CheckPages, HundredRedraws,
                         ::testing::Values(SweepCase{QStringLiteral("DataFiles"), 32, 5, 5},
                                           SweepCase{QStringLiteral("DataFiles"), 34, 7, 5}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return "position" + std::to_string(info.param.position) + "_zoom" +
                                    std::to_string(info.param.zoom);
                         });

}  // namespace
