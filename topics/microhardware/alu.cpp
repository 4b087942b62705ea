// The arithmetic and logic unit window: its frame (defaults, buttons, value
// entry, notes) and the logic unit page. The accumulator page is in
// alu_accumulator.cpp.
#include "topics/microhardware/alu.h"

#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "topics/microhardware/instructions.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr platform::OleColor Blue = 1, Cyan = 3, Red = 4, Magenta = 5, Grey = 8, LightBlue = 9,
                             LightGreen = 10, LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;

// The offset and scale given here are the ones triggerAction sets again before a step draws, so
// the 1.28 has to be changed in both places or the steps land off the page's own drawing.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("ARITHMETIC AND LOGIC UNIT");
    o.valueButtons = 3;
    o.triggers = 4;
    o.drawXOffset = Alu::PageXOffset;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.triggerSetsPicture = true;
    return o;
}

// The action buttons stand on the lower row of the panel in the order of
// their steps, Trigger(0) on the left (pixels).
constexpr int TriggerX[4] = {4680 / 15, 6120 / 15, 7560 / 15, 9000 / 15};
// All the divisions come out whole, so no pixel is lost: the row is at 40 and the buttons at 312,
// 408, 504 and 600, 96 apart.
constexpr int TriggerY = 600 / 15;

const char* const PageTitles[Alu::SubTopicCount] = {"Logic Unit.", "Accumulator."};

// A caption's place fixes what its button does: on page 0 button i selects Codes[i], on page 1 it
// takes step i + 1. Reordering a row here changes the text only, not the action.
const char* const TriggerCaptions[Alu::SubTopicCount][4] = {
    {"Code 00", "Code 01", "Code 10", "Code 11"},
    {"1. Load Acc", "2. Load Reg A", "3. Add Reg A", "4. Store Result"},
};
const char* const ValueCaptions[Alu::SubTopicCount][2] = {
    {"Word A", "Word B"},
    {"Accum 0 - 255", "Reg A 0 - 255"},
};

// The index is shared by the action buttons, the rows of the code table, RowTexts and SwitchY, so
// the four lists must keep the same order. Entry 3 is also singled out by number in triggerAction
// and as "11" in DrawLogicUnitPage.
const char* const Codes[4] = {"00", "01", "10", "11"};
const char* const RowTexts[4] = {" = AND", " = OR", " = XOR", " = NOT"};
// Where the switch of each operation sits on the page (AND, OR, XOR, NOT).
constexpr int SwitchY[4] = {82, 135, 190, 240};

const char* const Notes[Alu::SubTopicCount][4] = {
    {"The arithmetic and logic unit (ALU) carries out the arithmetic and logic functions of the "
     "microprocessor - addition, subtraction, AND, OR, exclusive OR, NOT and so on - under the control of "
     "the instruction register. The unit shown here is only 4 bits wide; 8-, 16- and 32-bit processors "
     "have units of their own width.",
     "Every function works on the two words at once, but only one result may reach the output register. "
     "The 2-bit operation code, taken from the instruction, drives a 2 to 4 line decoder whose one active "
     "output closes one analogue switch, and that switch passes its function's result to the output "
     "register.",
     "After every instruction fetch the program counter is incremented, so that the next instruction is "
     "ready to be fetched and decoded.",
     ""},
    {"The accumulator is the central register inside the arithmetic and logic unit. It is updated after "
     "every calculation and so always holds the latest result.",
     "To add a number held in memory: the accumulator already holds the first number, the result of an "
     "earlier calculation. The control section places the address of the number on the address bus; the "
     "data arrive on the data bus and are copied into register A; then the instruction decoder sets the "
     "lines that make the unit add register A to the accumulator and put the result back in the "
     "accumulator.",
     "The first input reaches the accumulator, and the second reaches register A, along the data bus. "
     "Whatever the calculation, the accumulator holds the last result.",
     "An 8-bit register holds at most 255. A larger result is an overflow: the ninth bit is lost from the "
     "accumulator and the overflow flag of the status register is set. That flag is the carry out of the "
     "top bit of an unsigned addition: a 6502 calls it the carry flag C and keeps its overflow flag V for "
     "a signed result out of range, so 200 + 100 there sets C and leaves V at 0."},
};

// ---- Drawing helpers ------------------------------------------------------------------------

void text8(int x, int y, const QString& text, platform::OleColor colour, int bold = 0) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, bold); });
}

void commands(float x, float y, const char* text) {
    ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(text)); });
}

// The 0 after the start point makes width and height count from the corner; with -1 there they
// would be read as the opposite corner itself. "BF" fills the box, and "B" in boxOutline draws its
// edge only.
void filledBox(float x, float y, float width, float height, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF")); });
}

void boxOutline(float x, float y, float width, float height, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("B")); });
}

void hline(float x, float y, float length, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, length, 0, colour, QString()); });
}

void levelBox(int x, int y, platform::OleColor colour, bool one) {
    ignoreErrors([&] {
        if (one) DrawLogic1Box(x, y, colour);
        else DrawLogic0Box(x, y, colour);
    });
}

constexpr float Pi = std::numbers::pi_v<float>;

}  // namespace

// Each button is moved under its own ignoreErrors, so one that fails does not keep the others from
// their places.
Alu::Alu() : TopicWindow(QStringLiteral("Alu"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("ARITHMETIC AND LOGIC UNIT"));
    for (int i = 0; i < 4; ++i) ignoreErrors([&] { Trigger(i).move(TriggerX[i], TriggerY); });
}

QString Alu::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

QString Alu::LogicResult(const QString& code, const QString& wordA, const QString& wordB) {
    // The instruction register's operation, bit for bit, on the first four characters.
    return Instructions::AluResult(code, wordA, wordB).left(4);
}

// The value goes through its decimal text because the conversion starts from text. A sum above 255
// loses its ninth bit: 300 gives 00101100, which is 44.
QString Alu::EightBits(int value) { return DecimalToBinary(FormatValue(static_cast<double>(value)), 8); }

// ---- Frame --------------------------------------------------------------------------------------

void Alu::restoreDefaults() {
    OpCode = QStringLiteral("01");
    WordA = QStringLiteral("1010");
    WordB = QStringLiteral("0011");
    AccumulatorValue = 16;
    RegisterAValue = 24;
    m_stepsTaken = 0;
    // Has to follow the assignment of AccumulatorValue, so that the new cycle starts from the
    // default 16 and not from the value left by the last one.
    m_cycleAccumulator = AccumulatorValue;
    // Code 11 switches off the button and box of word B; without this they would stay off although
    // the default code 01 needs both words.
    enableValueButtons(true);
}

void Alu::enableValueButtons(bool enabled) {
    for (int i = 0; i < 2; ++i) {
        ignoreErrors([&] { SelectButton(i).setEnabled(enabled); });
        ignoreErrors([&] { InputLabel(i).setEnabled(enabled); });
    }
}

void Alu::setUpSubTopic(int subTopic) {
    // All four action buttons on both pages; the accumulator page's drawing
    // then leaves only the step it expects.
    for (int i = 0; i < 4; ++i) {
        ignoreErrors([&] { Trigger(i).setEnabled(true); });
        ignoreErrors([&] { Trigger(i).setVisible(true); });
    }
    // A number without a page has no row in the caption tables; the buttons are shown by now, but
    // their texts and the value boxes stay as they were.
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    for (int i = 0; i < 4; ++i)
        ignoreErrors([&] { Trigger(i).setText(QString::fromLatin1(TriggerCaptions[subTopic][i])); });
    // A word's box shows the four digits it takes.
    const QString labels[2] = {
        subTopic == 0 ? WordA : FormatDecimal(AccumulatorValue, platform::True),
        subTopic == 0 ? WordB : FormatDecimal(RegisterAValue, platform::True),
    };
    for (int i = 0; i < 2; ++i) {
        ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(ValueCaptions[subTopic][i])); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), labels[i]); });
    }
    LastValueIndex = 1;
}

void Alu::drawPage(int subTopic) {
    if (subTopic == 0) DrawLogicUnitPage();
    else if (subTopic == 1) DrawAccumulatorPage();
}

void Alu::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Latin1);
}

std::optional<QString> Alu::valueHeading(int subTopic, int index) {
    if (index < 0 || index > 1) return std::nullopt;
    if (subTopic == 0) return QStringLiteral("Binary No.");
    if (subTopic == 1) return QStringLiteral("Positive Integer No.");
    return std::nullopt;
}

// The values are copied when this is called, and the returned function writes them back, which
// undoes an entry. The step count and the cycle's accumulator belong to the set because an entry
// on the accumulator page resets them. The function holds a pointer to the window and must not be
// run after the window is gone.
std::function<void()> Alu::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(WordA, WordB, AccumulatorValue, RegisterAValue, m_stepsTaken, m_cycleAccumulator)] {
        // The order must match the tuple above: WordA and WordB share a type, as do the numbers,
        // so a swap would compile and restore the wrong values.
        std::tie(WordA, WordB, AccumulatorValue, RegisterAValue, m_stepsTaken, m_cycleAccumulator) = kept;
    };
}

void Alu::takeEnteredValue(int subTopic, int index) {
    if (index < 0 || index > 1) return;
    if (subTopic == 0) {
        // A word of four bits, zeros in front of a shorter entry; a longer
        // entry is refused.
        QString& word = index == 0 ? WordA : WordB;
        const DigitBox box = binaryBox(4);
        // Without a result the word and its box are left alone. An entry of 11 is kept as 0011, so
        // the word has the four characters the page prints.
        if (const std::optional<long> bits = TakeDigitEntry(KeypadEntryText(), box, word)) {
            word = digitBoxText(box, *bits);
            // The box shows the word as kept, not the keypad's eight digits.
            const platform::Flag suppressed = SuppressLabelChange;
            // Raised just for this write and then put back to what it was, not to 0, so that a
            // suppression already in force outside goes on.
            SuppressLabelChange = -1;
            ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), word); });
            SuppressLabelChange = suppressed;
        }
    } else if (subTopic == 1) {
        // The magnitude as a whole number, bounded to the register before it
        // is stored, so that an entry of any size ends as 255.
        double value = platform::roundHalfEven(std::fabs(platform::Val(KeypadEntryText())));
        // Has to come before CInt, whose 16-bit result cannot hold a large entry. The sign is
        // already gone and halves have gone to the even number: -20 gives 20, 24.5 gives 24, and
        // 300.6 becomes 301 and then 255.
        LimitInputValue(value, 255, -1);
        (index == 0 ? AccumulatorValue : RegisterAValue) = platform::CInt(value);
        // New values start a new cycle on the page.
        m_stepsTaken = 0;
        // An entry for register A restarts the cycle as well, from whatever the accumulator holds
        // at that moment.
        m_cycleAccumulator = AccumulatorValue;
    }
}

// The two pages answer differently: a code button only changes OpCode and the state of word B's
// controls, draws nothing here and returns true, while a step button has its step drawn by
// takeStep and returns false. An index outside 0..3 returns false and changes no value.
bool Alu::triggerAction(int subTopic, int index) {
    DrawXOffset = PageXOffset;
    // The steps draw at the page's own scale, whatever another window left.
    DrawYScale = 1.28f;
    if (subTopic == 0) {
        if (index < 0 || index > 3) return false;
        OpCode = QString::fromLatin1(Codes[index]);
        // NOT works on word A alone, so code 11 disables the button and box of word B, and each of
        // the other codes enables them again.
        const bool wordB = index != 3;
        ignoreErrors([&] { SelectButton(1).setEnabled(wordB); });
        ignoreErrors([&] { InputLabel(1).setEnabled(wordB); });
        return true;
    }
    if (subTopic == 1 && index >= 0 && index <= 3) {
        // Comes before takeStep, so that whatever button state the step sets is the one that
        // stands afterwards.
        offerStep(1);
        takeStep(index + 1);
    }
    return false;
}

// ---- The logic unit page --------------------------------------------------------------------

void Alu::DrawLogicUnitLayer(int x, int y) {
    // Same size as the body in Alu1Bit, but with no gates, since the slices in front cover all but
    // a strip at the top and right. The two input lines start 80 left of the box and run 60 into
    // it; the output line ends 25 past its right edge, as on the front slice.
    filledBox(x, y, 350, 260, Cyan);
    boxOutline(x + 2, y + 2, 346, 256, White);
    commands(x - 80, y + 29, "c4 r140");
    commands(x - 80, y + 54, "c9 r140");
    hline(x + 300, y + 122, 75, Magenta);
}

// State 0 draws the arm raised, and any other value draws it closed (the page passes -1). Errors
// are not caught here, so the caller has to wrap the call.
void Alu::AluSwitch(int x, int y, int state) {
    DrawXOffset = PageXOffset;
    // Wipes the old arm first, so a switch can be redrawn in its other state without repainting
    // the slice. The raised arm, 40 long at 20 degrees, ends about 13.7 from the contact line and
    // so stays inside the patch, which reaches 14 above and 15 below.
    DrawLine(0, x - 4, y - 14, 0, 48, 29, Cyan, QStringLiteral("BF"));
    DrawPolarLine(12, x, y, 40, state == 0 ? 20.0f : 0.0f, LightMagenta, 0);
    // The contacts come after the arm so that they lie over its ends.
    DrawCircle(-2, x, y, 4, Yellow);
    DrawCircle(-2, x + 40, y, 4, Yellow);
}

// The steps run without ignoreErrors of their own; the page wraps the whole call, so an error in
// one of them leaves out the rest of the slice.
void Alu::Alu1Bit(int x, int y) {
    DrawXOffset = PageXOffset;
    const float r = 30 + FontIncrement / 4;
    const float bigR = 60 + FontIncrement / 4;
    auto arc = [](float cx, float cy, float radius, float from, float to, float aspect = 0) {
        DrawCircle(0, cx, cy, radius, White, from, to, aspect);
    };
    auto draw = [](float cx, float cy, const char* text) { DrawCommandString(cx, cy, QString::fromLatin1(text)); };
    // Body.
    DrawLine(0, x, y, 0, 350, 260, Cyan, QStringLiteral("BF"));
    DrawLine(0, x + 2, y + 2, 0, 346, 256, White, QStringLiteral("B"));
    // AND gate.
    arc(x + 99, y + 42, r, 3 * Pi / 2, Pi / 2);
    // From the top right corner L38 D48 R38 draws the straight sides; B moves without drawing. The
    // input stubs then lie at y + 54 and y + 29, level with the lines of words B and A, and the
    // last R20 ends at x + 150, the left edge of the switch cell.
    draw(x + 98, y + 18, "c15 L38 D48 R38 BL40 BU12 L40 BU25 R40 BR72 BD13 R20");
    // OR gate.
    arc(x + 80, y + 121, bigR, Pi / 6, Pi / 2);
    // This arc and the one before it meet at the nose of the gate, about 52 right of their centres
    // (60 times the cosine of 30 degrees), which is where the output stub starts.
    arc(x + 80, y + 72, bigR, 3 * Pi / 2, 11 * Pi / 6);
    arc(x + 50, y + 96, 30, 5 * Pi / 3, Pi / 3, 1.8f);
    draw(x + 86, y + 74, "c15 L27 BD45 R23 BL23 BU12 L40 BU25 R40 BR72 BD14 R19");
    // XOR gate.
    arc(x + 80, y + 176, bigR, Pi / 6, Pi / 2);
    arc(x + 80, y + 127, bigR, 3 * Pi / 2, 11 * Pi / 6);
    arc(x + 48, y + 151, 30, 5 * Pi / 3, Pi / 3, 1.8f);
    // The second back curve, 5 to the right of the first, is what marks the gate as exclusive OR.
    arc(x + 53, y + 151, 30, 5 * Pi / 3, Pi / 3, 1.8f);
    draw(x + 83, y + 129, "c15 L22 BD45 R22 BL23 BU12 L40 BU25 R40 BR73 BD14 R17");
    // NOT gate with its bubble.
    draw(x + 20, y + 200, "c15 R50 U20 M+33,+20 M-33,+20 U20 BR46 R35");
    // The bubble spans x + 105 to x + 115 and fills the gap between the triangle's tip at x + 103
    // and the output line from x + 116.
    DrawCircle(0, x + 110, y + 200, 5, White);
    // Output gate.
    arc(x + 280, y + 146, bigR, Pi / 6, Pi / 2);
    arc(x + 280, y + 98, bigR, 3 * Pi / 2, 11 * Pi / 6);
    arc(x + 255, y + 122, 30, 29 * Pi / 18, 7 * Pi / 18, 2.5f);
    draw(x + 286, y + 99, "c15 L26 BD46 R23 BL19 BU12 L16 BU25 br1 R16 BR71 BD13 c5 R19");
    // Switch cells and their switches, AND, OR, XOR, NOT.
    for (int k : {26, 79, 134, 184}) {
        DrawLine(0, x + 150, y + k, 0, 53, 33, Cyan, QStringLiteral("BF"));
        DrawLine(0, x + 150, y + k, 0, 53, 33, White, QStringLiteral("B"));
    }
    // Each switch stands 16 below the top of its cell (26 + 16 = 42). With the slice at (100, 40)
    // the contacts come to x 256 and y 82, 135, 190 and 240, the values the page uses through
    // SwitchY; move the slice and those have to move too.
    for (int k : {42, 95, 150, 200}) AluSwitch(x + 156, y + k, 0);
    // Joins the right edges of the four cells to the output gate, whose inputs come in at four
    // different heights between y + 109 and y + 134.
    draw(x + 203, y + 42, "c15 r46 d67 bd25 d67 l46 bu50 r43 u25 r20 bu8 l20 u23 l40");
    // Decoder with its control lines to the switch cells.
    draw(x + 175, y + 60, "c12 d5 r62 d165 bl10 u110 l52 u5 bd55 d5 r42 d55 bl42 u10");
    // The top edge at y + 230 is where the four control lines drawn just before end, one from
    // beneath each switch cell.
    DrawLine(0, x + 150, y + 230, 0, 120, 25, White, QStringLiteral("B"));
    PrintText(x + 155, y + 237, QStringLiteral("2 - 4 Line Decoder."), White, 8, 0);
    // This line and the next stop at the slice's left edge, where the page carries them on: y +
    // 235 and y + 250 are 275 and 290 there, the operation-code lines A and B.
    DrawLine(0, x + 148, y + 235, 0, -148, 0, Blue, QString());
    DrawLine(0, x + 148, y + 250, 0, -148, 0, Blue, QString());
    // Word bit lines and the output line.
    draw(x - 81, y + 29, "c4 r140 l50 d53 r49 l49 d55 r49 l49 d63 r61");
    // Word B branches to AND, OR and XOR and ends there; the line of word A before it goes on down
    // to y + 200, the input of the NOT gate.
    draw(x - 82, y + 54, "c9 r140 l40 d53 r42 l42 d55 r43");
    DrawLine(0, x + 350, y + 122, 0, 25, 0, Magenta, QString());
}

void Alu::DrawLogicUnitPage() {
    setPageCaption(pageTitle(0));
    // Back slices, then the front slice.
    ignoreErrors([&] { DrawLogicUnitLayer(160, 25); });
    // Each slice is 20 further left and 5 lower than the one before and paints over it, so the
    // order must stay back to front, with Alu1Bit last.
    ignoreErrors([&] { DrawLogicUnitLayer(140, 30); });
    ignoreErrors([&] { DrawLogicUnitLayer(120, 35); });
    ignoreErrors([&] { Alu1Bit(100, 40); });
    // Texts.
    text8(200, 5, QStringLiteral("Only the least significant four bits are used in this example."), Grey);
    text8(110, 305, QStringLiteral("ALU would normally also include binary Adder and Subtractor functions."), Grey);
    text8(25, 22, QStringLiteral("Word A"), Grey);
    text8(25, 123, QStringLiteral("Word B"), Grey);
    // Operation-code lines.
    hline(20, 275, 80, Blue);
    hline(20, 290, 80, Blue);
    text8(3, 240, QStringLiteral("2 bit Op Code."), Blue);
    text8(7, 265, QStringLiteral("A"), Blue);
    text8(7, 287, QStringLiteral("B"), Blue);
    text8(520, 200, QStringLiteral("Output"), Magenta);
    text8(520, 210, QStringLiteral("Register."), Magenta);
    // The switches open again.
    for (int y : SwitchY) ignoreErrors([&] { AluSwitch(256, y, 0); });
    // Levels of the code: the left digit on line B, the right one on line A.
    levelBox(30, 293, Blue, OpCode.left(1) == QLatin1String("1"));
    // Code 10 thus shows 1 on B and 0 on A. A code too short to have a second digit counts as 0
    // here.
    levelBox(30, 262, Blue, OpCode.mid(1, 1) == QLatin1String("1"));
    // Code table, the current row on a yellow bar with its switch closed.
    // The bar reaches past the row's end at the first Scale Up step too.
    filledBox(2, 170, 80, 65, Blue);
    // A negative row means the code is not in the table: no bar is drawn and all four switches
    // stay open.
    const int current = Instructions::codeRow(OpCode);
    if (current >= 0) {
        // The bar starts one unit above its row's text: for code 01 it is at 189 and the text at
        // 190. It has to be drawn before the rows, which are printed over it.
        filledBox(10, 174 + 15 * current, 66, 12, Yellow);
        ignoreErrors([&] { AluSwitch(256, SwitchY[current], -1); });
    }
    for (int k = 0; k < 4; ++k) {
        const platform::OleColor colour = k == current ? Blue : Yellow;
        const int y = 175 + 15 * k;
        ignoreErrors([&] { PrintTextWideBar(13, y, QString::fromLatin1(Codes[k]), colour, 8, 0); });
        ignoreErrors([&] { PrintText(33, y, QString::fromLatin1(RowTexts[k]), colour, 8, 0); });
    }
    // The words.
    filledBox(25, 35, 55, 17, Red);
    ignoreErrors([&] { PrintTextWideBar(30, 35, WordA, White, 8, -1); });
    if (OpCode != QLatin1String("11")) {
        filledBox(25, 102, 55, 17, LightBlue);
        ignoreErrors([&] { PrintTextWideBar(30, 102, WordB, White, 8, -1); });
    } else {
        // For NOT the white box is 40 high and not 17, so that it also covers the caption "Word B"
        // printed earlier at y 123.
        filledBox(25, 102, 55, 40, White);
    }
    // The result.
    filledBox(500, 176, 55, 20, Magenta);
    // Worked out anew at each drawing and not stored, so it follows the code and words of the
    // moment: the defaults 1010 OR 0011 show 1011.
    ignoreErrors([&] { PrintTextWideBar(510, 178, LogicResult(OpCode, WordA, WordB), LightGreen, 8, -1); });
}

}  // namespace tavimo
