// What the hardware pages state and keep, read as the student meets them:
// the intensity page's notes against its own levels, and the keys typed on
// the character codes page through a Scale Up and a Scale Down.
#include "tests/topics/systems/computerhardwarefixture.h"

#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"

#include <string>

namespace hardwaretest {
namespace statements_test {

using namespace tavimo;

// Eight one-bit levels give 2^8 codes, 0 (off) to 255 (full intensity): 256
// shades, eight times the memory of one level.
TEST_F(ComputerHardwareTest, TheIntensityNotesCountTheShadesOfEightLevels) {
    ComputerHardware& w = openSub(5);
    const int levels = 8, shades = 1 << levels;
    w.TheoryButton();
    const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    EXPECT_TRUE(notes.contains(QStringLiteral("%1 shades need eight VRAM levels").arg(shades))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("%1 shades need eight times the memory").arg(shades)));
    EXPECT_TRUE(notes.contains(QStringLiteral("from 0 to %1").arg(shades - 1)));
    EXPECT_FALSE(notes.contains(QStringLiteral("255 shades")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("256 Intensity Levels.")) || w.Caption().contains(QStringLiteral("256")));
}

// The list of keys typed and the VDU's screen are what the student did: a
// Scale Up or Down draws them again, and the next key carries on from them.
TEST_F(ComputerHardwareTest, ScalingKeepsTheKeysTyped) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("HELLO"));
    const auto shown = [&] {
        QStringList rows;
        for (int n = 0; n < 7; ++n) rows << listLine(w, 201 + 12 * n).join(u' ');
        return rows;
    };
    const QStringList before = shown();
    ASSERT_EQ(before.last(), QStringLiteral("01001111 4F O 79"));
    const double standard = testing_support::drawnText(*w.Picture1, QStringLiteral("Keyboard Encoder")).fontSize;
    // A Scale Up (as the toolbar's, inside a main window) and then the
    // toolbar's Scale Down.
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "scaled up" : "scaled down");
        if (up) {
            scaleUp(w);
        } else {
            RunToolbarCommand(ToolScaleDown);
            QApplication::sendPostedEvents();
        }
        const platform::DrawItem* encoder = testing_support::findText(*w.Picture1, QStringLiteral("Keyboard Encoder"));
        ASSERT_NE(encoder, nullptr);
        ASSERT_EQ(encoder->fontSize > standard, up) << "the page is drawn again at another size";
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(lastTextAt(*w.Picture1, 350, 60), QStringLiteral("01001111"));
        QString vdu;
        for (int column = 1; column <= 5; ++column) vdu += lastTextAt(*w.Picture1, 530 + 11 * column, 50);
        EXPECT_EQ(vdu, QStringLiteral("HELLO"));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Last key press.")));
    }
    type(w, QStringLiteral("!"));
    EXPECT_EQ(listLine(w, 273), (QStringList{"00100001", "21", "!", "33"}));
    EXPECT_EQ(lastTextAt(*w.Picture1, 530 + 66, 50), QStringLiteral("!"));
}

}  // namespace statements_test
}  // namespace hardwaretest
