// The addressing modes pages as the student sees them at every size: the main
// window started on a screen of 1440 x 900 or 1024 x 768 pixels on a desktop
// that frames its windows, each page opened from the contents at the size the
// screen gives, then at the standard size and at each step the toolbar's
// Scale Up reaches; and each page at every zoom step the screen rule gives.
// At every size no text runs under a panel or lies on another text, and the
// description reads the same lines.
#include "tests/shell/screenfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/shell/zoomscreens.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"


#include "platform/picturebox.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "topics/processor/addressingmodes.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace tavimo;

namespace addressinglayout_test {

constexpr int FirstPosition = 221;
constexpr int Pages = AddressingModes::SubTopicCount;

// The area a fill of the record paints, in pixels: from its first corner to
// the pixel of its second, that pixel included.
QRectF paintedArea(const platform::PictureBox& box, const platform::DrawItem& d) {
    const QRectF covered = crowdedpages::coveredBy(box, d);
    return covered.isEmpty() || d.kind == platform::DrawItem::Kind::Picture ? covered : covered.adjusted(0, 0, 1, 1);
}

// The texts that run under a panel or out of one: ink that shares pixels with
// a painted fill but lies wholly inside none of them. One finding a line.
QStringList textsAcrossPanels(const platform::PictureBox& box, const QString& where) {
    std::vector<QRectF> fills;
    for (const platform::DrawItem& d : box.drawn())
        if (const QRectF area = paintedArea(box, d); !area.isEmpty()) fills.push_back(area);
    QStringList findings;
    for (const crowdedpages::ShownText& t : crowdedpages::shownTexts(box)) {
        const QRectF* crossed = nullptr;
        bool inside = false;
        for (const QRectF& f : fills) {
            if (f.contains(t.ink)) inside = true;
            else if (f.intersects(t.ink)) crossed = &f;
        }
        if (crossed && !inside)
            findings << QStringLiteral("%1: \"%2\" at %3 runs under the panel at %4")
                            .arg(where, t.text, crowdedpages::boxText(t.ink), crowdedpages::boxText(*crossed));
    }
    return findings;
}

// What the page shows badly: texts across panels, texts on texts, texts
// off the picture.
QStringList findingsOf(const TopicWindow& w, const QString& where) {
    return textsAcrossPanels(*w.Picture1, where) + crowdedpages::unreadableTexts(*w.Picture1, where);
}

// The description as the page shows it: its heading's place, then each line
// in order from the top, "|" between them.
QString descriptionOf(const TopicWindow& w) {
    const platform::PictureBox& box = *w.Picture1;
    const platform::DrawItem* heading = testing_support::findText(box, QStringLiteral("Description."));
    if (!heading) return QStringLiteral("no description");
    std::vector<std::pair<double, QString>> lines;
    for (const platform::DrawItem* t : box.drawnTexts())
        // Below it, in its ink (the data line under them is in red).
        if (t != heading && t->p1.x() == heading->p1.x() && t->p1.y() > heading->p1.y() && t->colour == heading->colour)
            lines.emplace_back(t->p1.y(), t->text);
    std::sort(lines.begin(), lines.end());
    QString text = QString::number(heading->p1.y());
    for (const auto& [y, line] : lines) text += u'|' + line;
    return text;
}

// The pointer of the indirect page typed on "L byte addr".
void typePointer(TopicWindow& w, const QString& address) {
    w.SelectButton(2).click();
    auto* pad = platform::loadedInstance<InputForm>();
    ASSERT_NE(pad, nullptr);
    for (const QChar c : address) {
        QKeyEvent key(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(pad->InputValue, &key);
    }
    pad->OK->click();
    QApplication::processEvents();
}

// ---- On the two screens, as the toolbar sizes the page ------------------------------------

const shelltest::ScreenSize Screens[] = {
    {"Wide", QRect(0, 0, 1440, 900)},
    {"Small", QRect(0, 0, 1024, 768)},
};

struct ScreenCase {
    shelltest::ScreenSize screen;
    int sub;
    const char* pointer;  // typed on the indirect page first; nullptr: none
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen.name << " page " << FirstPosition + c.sub << (c.pointer ? " pointer " : "") << (c.pointer ? c.pointer : "");
}

std::vector<ScreenCase> screenCases() {
    std::vector<ScreenCase> out;
    for (const auto& screen : Screens) {
        for (int sub = 0; sub < Pages; ++sub) out.push_back({screen, sub, nullptr});
        // A pointer at the last byte of a page, whose description names the
        // page's first address.
        out.push_back({screen, 7, "04FF"});
    }
    return out;
}

class PagesOnScreens : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        NoteScreenTest::SetUp();
        resetProcessorState();
    }
    void TearDown() override {
        NoteScreenTest::TearDown();
        resetProcessorState();
    }
};

TEST_P(PagesOnScreens, ShowNoTextUnderAPanelOrOnAnotherAtEverySize) {
    const ScreenCase& c = GetParam();
    shelltest::startedOnDesktop(m_main, c.screen.area, QMargins(4, 30, 4, 4));
    TopicWindow* w = open(FirstPosition + c.sub);
    ASSERT_NE(w, nullptr);
    if (c.pointer) typePointer(*w, QString::fromLatin1(c.pointer));
    // The size the screen gives, the standard size, and each Scale Up step
    // from there.
    std::set<int> shown;
    QStringList findings;
    QString description;
    const auto check = [&] {
        if (!shown.insert(static_cast<int>(FontIncrement)).second) return;
        const QString where = QStringLiteral("font increment %1").arg(FontIncrement);
        findings << findingsOf(*w, where);
        const QString lines = descriptionOf(*w);
        if (description.isEmpty()) description = lines;
        if (lines != description) findings << where + QStringLiteral(": the description reads ") + lines;
    };
    check();
    RunToolbarCommand(ToolScaleDown);
    QApplication::processEvents();
    EXPECT_EQ(FontIncrement, 0) << "the standard size reached";
    check();
    for (int up = 0; up < shelltest::LargestZoomStep; ++up) {
        const float before = FontIncrement;
        RunToolbarCommand(ToolScaleUp);
        QApplication::processEvents();
        if (FontIncrement == before) break;
        check();
    }
    EXPECT_GE(shown.size(), 2u) << "more than one size shown";
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesOnScreens, ::testing::ValuesIn(screenCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + "Page" + std::to_string(FirstPosition + info.param.sub) +
           (info.param.pointer ? std::string("Pointer") + info.param.pointer : std::string());
});

// ---- Every zoom step, with pointers at random ---------------------------------------------

class PagesAtEveryStep : public InstructionWindowTest<AddressingModes, FirstPosition> {};

TEST_F(PagesAtEveryStep, EveryPageShowsNoTextUnderAPanelOrOnAnother) {
    for (int sub = 0; sub < Pages; ++sub) {
        QString description;
        for (int step = 0; step <= shelltest::LargestZoomStep; ++step) {
            SCOPED_TRACE(testing::Message() << "page " << FirstPosition + sub << " zoom step " << step);
            shelltest::openNextAtZoomStep(static_cast<std::size_t>(step));
            AddressingModes& w = open(sub);
            const QStringList findings = findingsOf(w, QStringLiteral("zoom step %1").arg(step));
            EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
            if (step == 0) description = descriptionOf(w);
            EXPECT_EQ(descriptionOf(w), description) << "the same lines at every step";
        }
    }
}

// Pointers drawn at random, a third of them at the last byte of a page: the
// indirect page's description changes with the pointer, and stays clear of
// the memory panel at every step.
TEST_F(PagesAtEveryStep, TheIndirectPageStaysClearWithPointersAtRandom) {
    constexpr int Indirect = 7;
    std::mt19937 random(1083);
    std::uniform_int_distribution<int> page(0, 0x26), low(0, 0xFF), kind(0, 2);
    for (int round = 0; round < 12; ++round) {
        const int pointer = page(random) * 0x100 + (kind(random) == 0 ? 0xFF : low(random));
        const QString typed = QString::number(pointer, 16).toUpper().rightJustified(4, u'0');
        const int step = round % (shelltest::LargestZoomStep + 1);
        SCOPED_TRACE(testing::Message() << "pointer " << typed.toStdString() << " zoom step " << step);
        shelltest::openNextAtZoomStep(static_cast<std::size_t>(step));
        AddressingModes& w = open(Indirect);
        typePointer(w, typed);
        const QStringList findings = findingsOf(w, QStringLiteral("zoom step %1").arg(step));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }
}

// Every box of every page filled with its largest or most negative entry, at
// every zoom step.
const crowdedpages::Extremes BoxStates[] = {{"Largest", "LLLLLL"}, {"MostNegative", "NNNNNN"}};

TEST_F(PagesAtEveryStep, EveryPageWithItsBoxesAtTheirExtremesStaysReadable) {
    for (int sub = 0; sub < Pages; ++sub)
        for (const crowdedpages::Extremes& state : BoxStates) {
            SCOPED_TRACE(testing::Message() << "page " << FirstPosition + sub << " boxes " << state.name);
            const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
                [&]() -> TopicWindow* { return &open(sub); }, state,
                [](TopicWindow& w, const QString& where, QStringList& out) { out << textsAcrossPanels(*w.Picture1, where); });
            EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        }
}

}  // namespace addressinglayout_test
