// The character codes page: keys typed on the picture travel over the serial
// link into the list and onto the VDU.
#include "library/shared.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <QImage>
#include <QRectF>
#include <algorithm>
#include <string>
#include <vector>

namespace hardwaretest {
namespace {

using tavimo::ComputerHardware;

// Types keys on sub-topic 0 and reads back both what the picture recorded and what KeyHistory
// holds. A press enters slot 7 and moves the earlier ones down; slots 1 to 7 are listed oldest
// first, 12 units apart, so the newest line sits at 201 + 12 * 6 = 273. The VDU keeps its own
// place, in cells 11 units wide and 12 high from (541, 50). Drawings stay on record after later
// ones cover them, so some tests ask for the last text at a point. The closing tests check that
// repeated presses change nothing outside the key's own areas.
constexpr int NewestLine = 273;

TEST_F(ComputerHardwareTest, TheFixedPictureAndTheTipAskForKeys) {
    ComputerHardware& w = openSub(0);
    for (const char* t : {"Keyboard Encoder", "Type a simple message.", "Rows", "Columns", "Serial interface.", "VDU",
                          "Binary from Key Encoder", "Hexadecimal Equivalent", "Character Generated", "ASCII Code"})
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(t))) << t;
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Enter data from your keyboard."));
    // StrongFocus accepts the focus by Tab and by click, and opening the page must already have
    // given it, or typing would need a click first.
    EXPECT_EQ(w.Picture1->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w.focusWidget(), w.Picture1) << "the picture takes the keys";
    // The screen of the VDU, light cyan, 110 x 65 inside its casing.
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 535, 45, 3));
}

TEST_F(ComputerHardwareTest, TheKeyATravelsOverTheLinkIntoTheListAndOntoTheVdu) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("A"));
    EXPECT_EQ(lastTextAt(*w.Picture1, 350, 60), QStringLiteral("01000001"));
    // The four columns show one code: binary 01000001 is hexadecimal 41, or 4 * 16 + 1 = 65.
    EXPECT_EQ(listLine(w, NewestLine), (QStringList{"01000001", "41", "A", "65"}));
    const QStringList vdu = textsAt(*w.Picture1, 541, 50);
    EXPECT_EQ(vdu, QStringList{QStringLiteral("A")});
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Last key press.")));
    EXPECT_EQ(w.KeyHistory[7], 65);
}

// The bit worth 32 separates the cases: 65 + 32 = 97. A has moved up one line, to 261, by the time
// both are read.
TEST_F(ComputerHardwareTest, UpperAndLowerCaseDifferInOneBit) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("Aa"));
    EXPECT_EQ(listLine(w, NewestLine - 12), (QStringList{"01000001", "41", "A", "65"}));
    EXPECT_EQ(listLine(w, NewestLine), (QStringList{"01100001", "61", "a", "97"}));
    EXPECT_EQ(lastTextAt(*w.Picture1, 350, 60), QStringLiteral("01100001"));
}

// Eight presses move A from slot 7 down to slot 0, which has no line in the list, and leave B to H
// in slots 1 to 7 at heights 201 to 273.
TEST_F(ComputerHardwareTest, TheEighthKeyPushesTheFirstOutOfTheList) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("ABCDEFGH"));
    // The list was redrawn over a white box: only the lines drawn after it count.
    const QStringList shown = [&] {
        QStringList chars;
        for (int n = 0; n < 7; ++n) chars << lastTextAt(*w.Picture1, 460, 201 + 12 * n);
        return chars;
    }();
    EXPECT_EQ(shown, (QStringList{"B", "C", "D", "E", "F", "G", "H"}));
    EXPECT_EQ(w.KeyHistory[0], 'A') << "kept, but never listed";
    EXPECT_EQ(w.KeyHistory[8], 0);
    EXPECT_EQ(w.KeyHistory[9], 0);
}

// A line ends with its ninth cell at 541 + 8 * 11 = 629, and the fourth line is at 50 + 3 * 12 =
// 86. Nine digits, X and 26 z make 36 characters, so the last z lands at (629, 86) and W finds no
// cell left.
TEST_F(ComputerHardwareTest, TheVduFillsNineToALineAndWipesAfterFourLines) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("123456789"));
    EXPECT_EQ(textsAt(*w.Picture1, 629, 50), QStringList{QStringLiteral("9")});
    type(w, QStringLiteral("X"));
    EXPECT_EQ(textsAt(*w.Picture1, 541, 62), QStringList{QStringLiteral("X")}) << "the 10th starts the second line";
    type(w, QString(26, QChar(u'z')));  // 36 characters: the screen is full
    EXPECT_EQ(textsAt(*w.Picture1, 629, 86), QStringList{QStringLiteral("z")});
    const size_t before = w.Picture1->drawn().size();
    type(w, QStringLiteral("W"));
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 537, 47, 3, before)) << "the 37th character wipes the screen";
    // The 1 typed first was drawn at this same cell, so the last text there is what counts after
    // the wipe.
    EXPECT_EQ(lastTextAt(*w.Picture1, 541, 50), QStringLiteral("W"));
}

// Clearing resets two things: the history behind the list, and the VDU's place for the next
// character. Without the second, Q would land in the sixth cell, at 541 + 5 * 11 = 596.
TEST_F(ComputerHardwareTest, ClearScreenEmptiesTheListAndTheNextKeyStartsAtTheFirstCell) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("HELLO"));
    w.Trigger(0).click();
    EXPECT_EQ(textsAt(*w.Picture1, 460, NewestLine), QStringList{});
    for (size_t i = 1; i < w.KeyHistory.size(); ++i) EXPECT_EQ(w.KeyHistory[i], 0) << i;
    type(w, QStringLiteral("Q"));
    EXPECT_EQ(listLine(w, NewestLine), (QStringList{"01010001", "51", "Q", "81"}));
    EXPECT_EQ(lastTextAt(*w.Picture1, 460, NewestLine - 12), QString()) << "the only line in the list";
    EXPECT_EQ(textsAt(*w.Picture1, 541, 50), QStringList{QStringLiteral("Q")});
}

// KeyHistory outlives a visit to another page, so A and B are back at 249 and 261 when C arrives.
// The VDU's place does not: C goes to the first cell instead of the third.
TEST_F(ComputerHardwareTest, TheHistorySurvivesAChoiceOfSubTopicAndTheVduStartsAgain) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("AB"));
    openSub(7);
    ComputerHardware& again = openSub(0);
    ASSERT_EQ(&again, &w);
    type(w, QStringLiteral("C"));
    EXPECT_EQ(lastTextAt(*w.Picture1, 460, NewestLine - 24), QStringLiteral("A"));
    EXPECT_EQ(lastTextAt(*w.Picture1, 460, NewestLine - 12), QStringLiteral("B"));
    EXPECT_EQ(lastTextAt(*w.Picture1, 460, NewestLine), QStringLiteral("C"));
    EXPECT_EQ(textsAt(*w.Picture1, 541, 50), QStringList{QStringLiteral("C")});
}

// Unlike a new choice of the sub-topic, a redraw must keep the VDU's characters and its place, so
// K goes to 541 + 11 = 552.
TEST_F(ComputerHardwareTest, AResizeBetweenKeysKeepsTheFirstAndTheNextFollowsIt) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("J"));
    w.setWidth(w.Width() + 600);
    QApplication::sendPostedEvents();
    EXPECT_EQ(textsAt(*w.Picture1, 541, 50), QStringList{QStringLiteral("J")}) << "the redraw keeps what was typed";
    type(w, QStringLiteral("K"));
    EXPECT_EQ(textsAt(*w.Picture1, 541, 50), QStringList{QStringLiteral("J")});
    EXPECT_EQ(textsAt(*w.Picture1, 552, 50), QStringList{QStringLiteral("K")});
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    // UTF-8 bytes, decoded before the press is sent: the two bytes of the pound sign become one
    // character.
    const char* text;
    int code;  // 0: no key press reaches the page
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* name;
};

// Neither the key nor its text is enough alone. Ctrl+C comes without text and still gives 3, C
// being the third letter, while Delete brings the text 0x7f and must give nothing. The euro is
// U+20AC but has code 128 in Windows-1252; the Greek omega has no place in that set and is
// dropped.
const KeyCase Keys[] = {
    {Qt::Key_Space, Qt::NoModifier, " ", 32, "Space"},
    {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, "Backspace"},
    {Qt::Key_Return, Qt::NoModifier, "\r", 13, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, "KeypadEnter"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, "Escape"},
    {Qt::Key_C, Qt::ControlModifier, "", 3, "CtrlC"},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a", 26, "CtrlZ"},
    {Qt::Key_sterling, Qt::NoModifier, "\xc2\xa3", 163, "Pound"},
    {Qt::Key_unknown, Qt::NoModifier, "\xe2\x82\xac", 128, "Euro"},
    {Qt::Key_Left, Qt::NoModifier, "", 0, "LeftArrow"},
    {Qt::Key_F1, Qt::NoModifier, "", 0, "F1"},
    {Qt::Key_Delete, Qt::NoModifier, "\x7f", 0, "Delete"},
    {Qt::Key_Shift, Qt::ShiftModifier, "", 0, "Shift"},
    {Qt::Key_unknown, Qt::NoModifier, "\xce\xa9", 0, "GreekOmega"},
};

class TypedKey : public ComputerHardwareTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TypedKey, ReachesThePageAsItsWindowsCode) {
    const KeyCase& c = GetParam();
    ComputerHardware& w = openSub(0);
    pressKey(w, c.key, QString::fromUtf8(c.text), c.modifiers);
    // A key that is turned away leaves slot 7 at the 0 it starts with, so this check serves both
    // kinds of row.
    EXPECT_EQ(w.KeyHistory[7], c.code);
    if (c.code == 0) return;
    const QString binary = tavimo::ComputerHardware::binaryOf(c.code);
    EXPECT_EQ(lastTextAt(*w.Picture1, 145, NewestLine), binary);
    EXPECT_EQ(lastTextAt(*w.Picture1, 560, NewestLine), QString::number(c.code));
    // The page shows hexadecimal in capitals, while QString::number gives small letters: 163
    // becomes a3, then A3.
    EXPECT_EQ(lastTextAt(*w.Picture1, 300, NewestLine), QString::number(c.code, 16).toUpper());
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedKey, ::testing::ValuesIn(Keys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerHardwareTest, ASpaceIsListedWithoutACharacterAndTakesAVduCell) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral(" B"));
    EXPECT_EQ(listLine(w, NewestLine - 12), (QStringList{"00100000", "20", "", "32"}));
    EXPECT_EQ(textsAt(*w.Picture1, 552, 50), QStringList{QStringLiteral("B")});
}

class KeysElsewhere : public ComputerHardwareTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeysElsewhere, LeaveTheHistoryAndThePictureUnchanged) {
    ComputerHardware& w = openSub(0);
    type(w, QStringLiteral("AB"));
    // A copy taken before the page is left, so a change on the way to the other page would show as
    // well.
    const auto history = w.KeyHistory;
    openSub(GetParam());
    // Counted after the new page has drawn itself, so its own drawings are not blamed on the keys.
    const size_t drawn = w.Picture1->drawn().size();
    type(w, QStringLiteral("xyz"));
    EXPECT_EQ(w.KeyHistory, history);
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
}

// Range leaves out its upper end, so this gives sub-topics 1 to 8.
INSTANTIATE_TEST_SUITE_P(SubTopics1To8, KeysElsewhere, ::testing::Range(1, 9),
                         [](const auto& info) { return "SubTopic" + std::to_string(info.param); });

// Scale, offset and target picture are shared between windows. The key handler must set all three
// before it draws, or the code of A would go to Calcbox or to the wrong place. It leaves its own
// values behind, whereas a timer tick puts the old ones back.
TEST_F(ComputerHardwareTest, TheKeyHandlerSetsItsOwnDrawingValuesWhateverWasLeftBehind) {
    ComputerHardware& w = openSub(0);
    // Another window drew last and left its own values.
    tavimo::DrawYScale = 1;
    tavimo::DrawXOffset = 60;
    tavimo::CurrentPicture = w.Calcbox;
    type(w, QStringLiteral("A"));
    EXPECT_EQ(textsAt(*w.Picture1, 350, 60), QStringList{QStringLiteral("01000001")});
    EXPECT_EQ(textsAt(*w.Picture1, 541, 50), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(w.Calcbox->drawnTexts().empty());
    EXPECT_EQ(tavimo::CurrentPicture.data(), w.Picture1);
    EXPECT_EQ(tavimo::DrawXOffset, 0);
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
}

// ---- A key press redraws the state and adds no ink ---------------------------------------

// The parts of the page a key press changes, each cleared by the press before
// it draws there (drawing units, y before the page's scaling): the code on the
// serial link, the list of keys and the VDU screen.
const QRectF KeyStateAreas[] = {{345, 58, 100, 14}, {95, 200, 600, 140}, {535, 45, 110, 65}};

bool inKeyState(const QPointF& point) {
    // A unit round each area: the page rounds its scaled points to whole units.
    for (const QRectF& area : KeyStateAreas)
        if (area.adjusted(-1, -1, 1, 1).contains(point.x(), point.y() / 1.28)) return true;
    return false;
}

// What the record holds outside the key's own areas, one line a drawing.
QStringList drawnOutsideTheKeyState(const platform::PictureBox& box) {
    QStringList lines;
    for (const platform::DrawItem& item : box.drawn()) {
        // An item is placed by its first point alone, so one that starts in a key area is left out
        // whole.
        if (inKeyState(item.p1)) continue;
        // The text is filled in last, so a percent marker inside it cannot be taken for a later
        // argument. Keeping every item in order lets a comparison reveal a drawing made twice.
        lines << QStringLiteral("%1 (%2,%3)-(%4,%5) %6 %7")
                     .arg(int(item.kind))
                     .arg(item.p1.x())
                     .arg(item.p1.y())
                     .arg(item.p2.x())
                     .arg(item.p2.y())
                     .arg(item.colour)
                     .arg(item.text);
    }
    return lines;
}

// The pixels of the picture where no key press draws, the rest blanked.
QImage pixelsOutsideTheKeyState(const platform::PictureBox& box) {
    QImage image = box.Image().convertToFormat(QImage::Format_RGB32);
    // Dividing by units per pixel turns page units into pixels at the current zoom. At one unit a
    // pixel the VDU runs from 45 * 1.28 = 57.6 to 140.8, which covers rows 57 to 140, or 56 to 141
    // with the extra pixel.
    const double ux = box.unitsPerPixelX();
    const double uy = box.unitsPerPixelY();
    for (const QRectF& area : KeyStateAreas) {
        // A pixel of edge smoothing on every side.
        const QRect pixels = QRectF(area.x() / ux, area.y() * 1.28 / uy, area.width() / ux, area.height() * 1.28 / uy)
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1);
        // QRect's bottom and right are the last pixels inside it, hence the <=. The limits keep an
        // area that reaches past the image from being written outside it.
        for (int y = std::max(pixels.top(), 0); y <= std::min(pixels.bottom(), image.height() - 1); ++y)
            for (int x = std::max(pixels.left(), 0); x <= std::min(pixels.right(), image.width() - 1); ++x)
                image.setPixel(x, y, 0xff00ff);
    }
    return image;
}

long pointersDrawn(const ComputerHardware& w) {
    const std::vector<QString> drawn = testing_support::textsOf(*w.Picture1);
    return std::count(drawn.begin(), drawn.end(), QStringLiteral("Last key press."));
}

// The number of Scale Up steps: the standard size, and zoom step 2.
class RepeatedKey : public ComputerHardwareTest, public ::testing::WithParamInterface<int> {};

TEST_P(RepeatedKey, TenPressesLeaveThePageAsOnePressDoes) {
    ComputerHardware& w = openSub(0);
    // Zooming comes before the first snapshot, since the two images are compared pixel by pixel
    // and need the same size.
    if (GetParam() > 0) scaleUp(w);
    type(w, QStringLiteral("A"));
    const QImage once = pixelsOutsideTheKeyState(*w.Picture1);
    const QStringList drawnOnce = drawnOutsideTheKeyState(*w.Picture1);
    type(w, QString(9, QChar(u'A')));
    const QImage tenTimes = pixelsOutsideTheKeyState(*w.Picture1);
    // The loop reads both images by the size of the first, so a difference has to stop the test
    // here.
    ASSERT_EQ(tenTimes.size(), once.size());
    int changed = 0;
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x) changed += once.pixel(x, y) != tenTimes.pixel(x, y);
    EXPECT_EQ(changed, 0) << "pixels darkened by drawing again";
    EXPECT_EQ(drawnOutsideTheKeyState(*w.Picture1), drawnOnce);
    EXPECT_EQ(pointersDrawn(w), 1);
    // After a redraw the next key draws the pointer again, once.
    w.Trigger(0).click();
    EXPECT_EQ(pointersDrawn(w), 0);
    // Clear Screen has removed the pointer with the rest of the page; the first of these presses
    // draws it and the second must not.
    type(w, QStringLiteral("AA"));
    EXPECT_EQ(pointersDrawn(w), 1);
}

INSTANTIATE_TEST_SUITE_P(ZoomSteps, RepeatedKey, ::testing::Values(0, 2),
                         [](const auto& info) { return "ZoomStep" + std::to_string(info.param); });

}  // namespace
}  // namespace hardwaretest
