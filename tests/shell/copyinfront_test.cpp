// Copy copies the picture in front of the student. Show calculations puts
// the calculations window in front and Copy takes it; once that window is
// closed with its close box, hidden by a value button or gone because the
// student came back to the page, Copy takes the page, on the first press.
#include "tests/common/pagedriver.h"
#include "tests/common/testsupport.h"

#include "platform/services.h"
#include "shell/calcform.h"

#include <QClipboard>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tavimo;

namespace copyinfront_test {

using pagedriver::Page;
using pagedriver::PageKind;

enum class Away {
    None,         // the calculations window stays in front
    CloseBox,     // closed with its close box
    ValueButton,  // hidden by a value button (the keypad then cancelled)
    PageClicked,  // the student activates the topic window again
};

struct CopyCase {
    const char* name;
    Page page;
    Away away;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

const Page FrequencyDistribution{PageKind::Position, {}, 100, 0};
const Page CapacitorReactance{PageKind::Unlisted, QStringLiteral("Capacitors"), 0, 0};

class CopyInFront : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<CopyCase> {
protected:
    static QImage copied() { return QApplication::clipboard()->image(); }
};

TEST_P(CopyInFront, CopyTakesThePictureInFront) {
    const CopyCase& c = GetParam();
    TopicWindow* w = open(c.page, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(CalcEnabled, 0) << "the page shows calculations";
    const QSize page = w->Picture1->Image().size(), calculations = w->Calcbox->Image().size();
    ASSERT_NE(page, calculations) << "the two pictures must tell apart";

    RunToolbarCommand(ToolCalculations);
    CalcForm* calc = platform::loadedInstance<CalcForm>();
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(calc->isShown());
    switch (c.away) {
    case Away::None: break;
    case Away::CloseBox: ASSERT_TRUE(calc->unload(platform::Form::FormControlMenu)); break;
    case Away::ValueButton: {
        InputForm* pad = pressValueButton(*w, 0);
        ASSERT_NE(pad, nullptr);
        pad->Cancel->click();
        break;
    }
    case Away::PageClicked: w->Form_Activate(); break;
    }
    if (c.away != Away::None) {
        const CalcForm* still = platform::loadedInstance<CalcForm>();
        ASSERT_TRUE(!still || !still->isShown()) << "the calculations window is out of sight";
    }

    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(copied().size(), c.away == Away::None ? calculations : page);
    // Every Copy after it takes the page.
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(copied().size(), page);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CopyInFront,
    ::testing::Values(CopyCase{"FrequencyDistributionCalculationsInFront", FrequencyDistribution, Away::None},
                      CopyCase{"FrequencyDistributionCloseBox", FrequencyDistribution, Away::CloseBox},
                      CopyCase{"FrequencyDistributionPageClicked", FrequencyDistribution, Away::PageClicked},
                      CopyCase{"CapacitorReactanceCalculationsInFront", CapacitorReactance, Away::None},
                      CopyCase{"CapacitorReactanceCloseBox", CapacitorReactance, Away::CloseBox},
                      CopyCase{"CapacitorReactanceValueButton", CapacitorReactance, Away::ValueButton},
                      CopyCase{"CapacitorReactancePageClicked", CapacitorReactance, Away::PageClicked}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace copyinfront_test
