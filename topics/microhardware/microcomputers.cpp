// The micro-computers window: its frame (fields, buttons, value entry, action
// dispatch, notes) and the drawing helpers its pages share. The pages are in
// microcomputers_basic.cpp, microcomputers_architecture.cpp and
// microcomputers_blockdiagram.cpp.
#include "topics/microhardware/microcomputers.h"

#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "topics/microhardware/microcomputers_draw.h"

#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

// ---- Drawing helpers -----------------------------------------------------------------------

namespace microcomputers {

// The page helpers wrap one library drawing call apiece in its own ignoreErrors, so a failing call
// is dealt with alone and the page goes on to its next item.
void text(int x, int y, const QString& s, OleColor colour, int size, int bold, int mode) {
    ignoreErrors([&] { PrintText(x, y, s, colour, size, bold, mode); });
}

void wideText(int x, int y, const QString& s, OleColor colour, int bold) {
    ignoreErrors([&] { PrintTextWideBar(x, y, s, colour, 8, bold); });
}

void verticalText(int x, int y, const QString& s, OleColor colour) {
    ignoreErrors([&] { PrintTextVertical(x, y, s, colour, 0); });
}

// The 0 before w and h makes them a size measured from x, y; the same argument as -1 would make
// them an end point.
void filledBox(int x, int y, int w, int h, OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BF")); });
}

// Erasing is painting over, so the colour has to match the ground the box stands on.
void erase(int x, int y, int w, int h, OleColor colour) { filledBox(x, y, w, h, colour); }

void outlineBox(int x, int y, int w, int h, OleColor colour, int style) {
    ignoreErrors([&] { DrawLine(style, x, y, 0, w, h, colour, QStringLiteral("B")); });
}

// The order matters: the shadow goes down first, then the body covers all of it but a strip, then
// the border goes on top. A block at 10, 10 of 60 by 80 has its shadow at 12, 12, which leaves two
// units showing at the right and at the foot. NoBorder skips the outline, and style then has no
// effect.
void shadowedBlock(int x, int y, int w, int h, OleColor body, OleColor border, int style) {
    filledBox(x + 2, y + 2, w, h, Black);
    filledBox(x, y, w, h, body);
    if (border != NoBorder) outlineBox(x, y, w, h, border, style);
}

// dx and dy are distances from the start point and may be negative; a vertical line has dx 0.
void line(int x, int y, int dx, int dy, OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, dx, dy, colour, QString()); });
}

void commands(int x, int y, const char* commandString) {
    ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(commandString)); });
}

void arrowUp(int x, int y, OleColor colour, int size) { ignoreErrors([&] { DrawArrowUp(x, y, colour, size); }); }
void arrowDown(int x, int y, OleColor colour, int size) {
    ignoreErrors([&] { DrawArrowDown(x, y, colour, size); });
}
void arrowLeft(int x, int y, OleColor colour, int size) {
    ignoreErrors([&] { DrawArrowLeft(x, y, colour, size); });
}
void arrowRight(int x, int y, OleColor colour, int size) {
    ignoreErrors([&] { DrawArrowRight(x, y, colour, size); });
}
void horizontalArrow(int x, int y, int length, OleColor colour, int bothEnds) {
    ignoreErrors([&] { DrawHorizontalArrow(x, y, length, colour, bothEnds); });
}
void verticalArrow(int x, int y, int length, OleColor colour, int heads) {
    ignoreErrors([&] { DrawVerticalArrow(x, y, length, colour, heads); });
}

}  // namespace microcomputers

namespace {

// Whole-number division drops any fraction of a pixel. At 15 twips to the pixel, 9000 becomes 600
// and 1455 becomes 97.
constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

// The counts here bound the indexes used below: two value buttons (0 and 1) and eight triggers (0
// to 7). The offset is asked to be 0 once a page is drawn, so code that draws on the page later
// has to set PageXOffset again, as triggerAction and redrawAfterEntry do.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("MICRO-COMPUTERS");
    o.valueButtons = 2;
    o.triggers = 8;
    o.drawXOffset = MicroComputers::PageXOffset;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.triggerSetsPicture = true;
    return o;
}

// The position is the sub-topic number, so the order has to agree with Notes and with the cases in
// setUpSubTopic, drawPage and triggerAction.
const char* const PageTitles[MicroComputers::SubTopicCount] = {
    "Basic Micro-Computer.",
    "Micro-Computer Architecture.",
    "Microprocessor Block Diagram.",
};

// The action buttons: caption at design time, place and size in twips.
struct TriggerPlace {
    const char* caption;
    int x, y, width;
};
// The position is the trigger index that triggerAction receives, not the place on screen: the
// upper row reads LDA, LDX, AND, ADC, INX, LDY from the left. Moving an entry changes what its
// button does, because index 0 is the clock or latch button and index 7 the reset.
constexpr TriggerPlace TriggerPlaces[8] = {
    {"Clock", 9000, 600, 1455}, {"LDA", 6120, 120, 735}, {"LDX", 6840, 120, 735},
    {"LDY", 9720, 120, 735},    {"INX", 9000, 120, 735}, {"ADC", 8280, 120, 735},
    {"AND", 7560, 120, 735},    {"Default Reset", 7560, 600, 1455},
};

// Four paragraphs for each sub-topic. fillNotes hands them over as Latin-1, so a character outside
// that set would not come through correctly.
const char* const Notes[MicroComputers::SubTopicCount][4] = {
    {"A microprocessor is a large number of logic gates on one chip that obey the instructions of a program. "
     "This simple model has the processor, an input register and an output register, a ROM that holds the "
     "program and a RAM for storage.",
     "The instructions are held permanently in the ROM. The program counter holds the ROM address of the "
     "next instruction; the instructions are executed one at a time as the program counter advances. The "
     "highlighted ROM row is the instruction just executed.",
     "The example program reads a 4-bit word from the input register and holds it in RAM location five, "
     "where it stays until it is overwritten or the power is removed.",
     "The input register is then cleared and the word in RAM is copied to the output register, which holds "
     "it. Each instruction takes one clock pulse: press Clock to execute the next one."},
    {"A micro-computer is a microprocessor with ROM and RAM on board. Here the ROM holds a program that adds "
     "two 4-bit numbers, A and B, and sends the sum to the parallel output port.",
     "Input and output pass through the accumulator, which always holds the result of the last operation. "
     "STA stores the accumulator in RAM; ADD copies a RAM location into register A and adds it to the "
     "accumulator.",
     "Clock through the example, changing A and B as you go: an input instruction reads the value entered, "
     "and an entry performs the current instruction again. A sum above 15 needs five bits: it overflows "
     "the 4-bit register and sets the overflow flag of the status register.",
     "The overflow is the carry of a long-hand addition, the carry out of the top bit: a 6502 calls this "
     "flag C, the carry, and keeps its overflow flag V for a signed result out of range, so 200 + 100 there "
     "sets C and leaves V at 0. The zero flag is set when the result is zero. Reading an input is a read; "
     "changing memory and sending an output are writes, shown on the R/W line."},
    {"The inside of a processor divides into the parts that handle data and the parts that steer it. The "
     "registers are inside the processor; the input/output devices and the ROM are outside.",
     "The program counter holds the ROM address of the next instruction. It is shown as four hexadecimal "
     "digits, two for each byte of a 16-bit address that covers 65,536 locations, and it is incremented as "
     "each instruction runs.",
     "Data on the data bus is copied into the data bus buffer and latched. The buttons stand for a few of a "
     "processor's instructions: enter the data bus value and latch it before using LDX, LDA and the others.",
     "Increment (INX), add with carry (ADC) and logical AND are simulated too."},
};

}  // namespace

// The buttons are placed once, here; setUpSubTopic later changes only their visibility, their
// enabled state and the caption of the first.
MicroComputers::MicroComputers() : TopicWindow(QStringLiteral("MicroComputers"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("MICRO-COMPUTERS"));
    for (int i = 0; i < 8; ++i) {
        const TriggerPlace& t = TriggerPlaces[i];
        Trigger(i).setText(QString::fromLatin1(t.caption));
        Trigger(i).setGeometry(px(t.x), px(t.y), px(t.width), px(375));
    }
}

// The range check keeps a number without a page from reading past the table; such a number gives
// an empty title.
QString MicroComputers::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The topic protocol --------------------------------------------------------------------

void MicroComputers::loadWindow() {
    const char* const digits = "0123456789ABCDEF";
    // Each entry is the hexadecimal digit followed by its four bits, so entry 10 is "A1010". Entry
    // 0 is the exception, a single "0" with no bits after it, and code that takes an entry apart
    // has to allow for that.
    for (int i = 0; i < 16; ++i) {
        HexBitTable[static_cast<size_t>(i)] =
            i == 0 ? QStringLiteral("0")
                   : QChar::fromLatin1(digits[i]) + DecimalToBinary(QString::number(i), 4);
    }
}

void MicroComputers::restoreDefaults() {
    // -1 stands before the first step, so the next advance arrives at step 0.
    StepCounter = -1;
    InputWord = QStringLiteral("1010");
    // The numbers and their bit texts are separate fields and have to change together: 5 is 0101
    // and 9 is 1001. takeEnteredValue keeps the same pairing.
    InputA = 5;
    InputB = 9;
    BinaryA = QStringLiteral("0101");
    BinaryB = QStringLiteral("1001");
    // Both addresses and data are kept as bare digits; the "h" is added where they are shown or
    // compared with an entry.
    ProgramCounterHex = QStringLiteral("0F3C");
    DataBusHex = QStringLiteral("AB");
    LatchWord = AccumulatorWord = IndexXWord = IndexYWord = QStringLiteral("00000000");
    LastIndexRegister = QStringLiteral("X");
    StatusCarry = StatusZero = QStringLiteral("0");
    DecoderMnemonic.clear();
    AluOperation.clear();
    Basic = BasicShown();
    // The saved state is reset with the current one, so that repeating a step after a reset cannot
    // bring back registers from the previous run.
    Architecture = m_beforeArchitectureStep = ArchitectureShown();
}

// The buttons are first put into a common state, with triggers 1 to 7 disabled and hidden, and the
// chosen page then brings back what it uses. Without that first pass, the instruction buttons of
// the block diagram would stay on show after a change to another page.
void MicroComputers::setUpSubTopic(int subTopic) {
    // Captions written here must not reach the change handlers.
    SuppressLabelChange = -1;
    ignoreErrors([&] { Trigger(0).setText(QLatin1String(subTopic == 2 ? "Data Latch" : "Clock")); });
    for (int i = 1; i < 8; ++i) {
        ignoreErrors([&] { Trigger(i).setEnabled(false); });
        ignoreErrors([&] { Trigger(i).setVisible(false); });
    }
    auto setValueButton = [&](int index, const char* caption, const QString& label) {
        ignoreErrors([&] { SelectButton(index).setText(QString::fromLatin1(caption)); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), label); });
    };
    auto enableFirstButton = [&] {
        ignoreErrors([&] { SelectButton(0).setEnabled(true); });
        ignoreErrors([&] { InputLabel(0).setEnabled(true); });
    };
    switch (subTopic) {
    case 0:
        setValueButton(0, "4-bit Word.", InputWord);
        // This is the highest value button index the page fills: 0 here with one value, 1 on the
        // pages with two.
        LastValueIndex = 0;
        // Choosing the page performs its first step; the page draws it.
        advanceBasicStep();
        break;
    case 1:
        enableFirstButton();
        setValueButton(0, "Input A", FormatDecimal(InputA, platform::True));
        setValueButton(1, "Input B", FormatDecimal(InputB, platform::True));
        LastValueIndex = 1;
        // As on the basic page, the first step is performed before drawPage runs. Later steps go
        // through ArchitectureClockStep instead.
        advanceArchitectureStep();
        break;
    case 2:
        // This undoes the hiding above: the block diagram is the one page that uses the
        // instruction buttons and the reset.
        for (int i = 1; i < 8; ++i) {
            ignoreErrors([&] { Trigger(i).setEnabled(true); });
            ignoreErrors([&] { Trigger(i).setVisible(true); });
        }
        enableFirstButton();
        setValueButton(0, "Prog Counter", ProgramCounterHex + QStringLiteral("h"));
        setValueButton(1, "Data Bus", DataBusHex + QStringLiteral("h"));
        LastValueIndex = 1;
        break;
    default: break;
    }
}

void MicroComputers::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawBasicMicroComputerPage(); break;
    case 1: DrawArchitecturePage(); break;
    case 2: DrawBlockDiagramPage(); break;
    default: break;
    }
}

void MicroComputers::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Latin1);
}

// ---- Value entry ------------------------------------------------------------------------------

std::optional<QString> MicroComputers::valueHeading(int subTopic, int index) {
    if (subTopic == 0 && index == 0) return QStringLiteral("Binary No.");
    if (subTopic == 1 && (index == 0 || index == 1)) return QStringLiteral("Positive Integer No.");
    if (subTopic == 2 && (index == 0 || index == 1)) {
        HexDigits = index == 0 ? 4 : 2;
        return QStringLiteral("HEX.");
    }
    return std::nullopt;
}

namespace {
// Four upper-case hexadecimal digits of a value.
QString hexWordText(long value) { return QString::number(value, 16).toUpper().rightJustified(4, u'0'); }
}  // namespace

// The values are copied when this is called, and the returned function writes those copies back.
// The tuple and the tie must list the fields in the same order; several share a type, so a swapped
// pair would compile and silently exchange values. The function holds this window's pointer and
// must not be run after the window is gone.
std::function<void()> MicroComputers::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(InputWord, InputA, InputB, BinaryA, BinaryB, ProgramCounterHex, DataBusHex,
                                         StepCounter)] {
        std::tie(InputWord, InputA, InputB, BinaryA, BinaryB, ProgramCounterHex, DataBusHex, StepCounter) = kept;
    };
}

void MicroComputers::takeEnteredValue(int subTopic, int index) {
    // The entry is read while the keypad is open; with it closed there is none.
    if (!platform::loadedInstance<InputForm>()) return;
    const QString entry = KeypadEntryText();
    if (subTopic == 0 && index == 0) {
        // A word of four bits; a longer entry is refused.
        const DigitBox box = binaryBox(4);
        // A refused entry gives an empty optional, and then both the word and its label stay as
        // they were.
        if (const std::optional<long> bits = TakeDigitEntry(entry, box, InputWord)) {
            InputWord = digitBoxText(box, *bits);
            // The box shows the word as kept, not the keypad's eight digits.
            const platform::Flag suppressed = SuppressLabelChange;
            // The earlier flag is put back afterwards rather than cleared, because setUpSubTopic
            // leaves it set and other code may rely on that.
            SuppressLabelChange = -1;
            ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), InputWord); });
            SuppressLabelChange = suppressed;
        }
    } else if (subTopic == 1 && (index == 0 || index == 1)) {
        // The magnitude as a whole number, bounded before it is stored, so
        // that an entry of any size ends as 15 with the range message.
        double value = platform::roundHalfEven(std::fabs(platform::Val(entry)));
        // The sign has been dropped and the fraction rounded by now, so -7 arrives as 7 and 12.5
        // as 12. Rounding first means 15.4 passes as 15, while 15.5 becomes 16 and is limited. The
        // call changes value in place.
        LimitInputValue(value, 15, -1);
        // The conversion has to follow the limit, since converting a double beyond the 16-bit
        // range is undefined in C++.
        const auto stored = static_cast<std::int16_t>(value);
        // The bits come from the limited number, so four places are enough: 15 is 1111.
        const QString bits = DecimalToBinary(FormatValue(static_cast<double>(stored), 0), 4);
        if (index == 0) {
            InputA = stored;
            BinaryA = bits;
        } else {
            InputB = stored;
            BinaryB = bits;
        }
    } else if (subTopic == 2 && index == 0) {
        // Sixteen address lines: four hexadecimal digits; a longer entry is refused.
        const std::optional<long> address = TakeDigitEntry(entry, hexBox(4), ProgramCounterHex + u'h');
        // The value is written back in four digits, so an entry of 3C is kept as "003C"; a refused
        // entry leaves the old address.
        if (address) ProgramCounterHex = hexWordText(*address);
    } else if (subTopic == 2 && index == 1) {
        // Eight data lines: a byte.
        const std::optional<long> data = TakeDigitEntry(entry, hexBox(2), DataBusHex + u'h');
        if (!data) return;
        // The helper pads to four digits and the last two are the byte: 10 gives "000A", then
        // "0A".
        DataBusHex = hexWordText(*data).right(2);
        // Only an accepted byte gets this far, so a refused one leaves the step where it was.
        // keptEntryState includes StepCounter and can therefore undo this too.
        StepCounter = -1;
    }
}

void MicroComputers::redrawAfterEntry(int subTopic, int index) {
    // Nothing here redraws the page through results, so the handler itself
    // holds the change event off again when it ends.
    DrawXOffset = PageXOffset;
    // An entry can arrive after something else was drawn to, so the page's picture is chosen again
    // before any partial redraw.
    CurrentPicture = Picture1;
    if (subTopic == 0 && index == 0) {
        // The label shows the word as kept; the next step that shows the
        // word draws it.
        SuppressLabelChange = -1;
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), InputWord); });
    } else if (subTopic == 1 && (index == 0 || index == 1)) {
        // The current step again, from the machine as it stood before it:
        // an input step reads the new value, the others work on the
        // registers and RAM as they show. The flags stay as ADD set them:
        // only ADD and RUN write them.
        const int step = Architecture.step;
        // Going back matters for steps that build on their own result: ADD repeated on the
        // accumulator it had just changed would add the number twice.
        if (step >= 0) Architecture = m_beforeArchitectureStep;
        // The counter is set one short because the clock step advances before it acts: to repeat
        // step 3 it has to stand at 2.
        StepCounter = static_cast<std::int16_t>(step - 1);
        ArchitectureClockStep();
    } else if (subTopic == 2 && index == 0) {
        // The diagram is updated from the new address first and the labels are written after it; a
        // new data byte follows the same order.
        ignoreErrors([&] { changeaddress(); });
        showBlockDiagramLabels();
    } else if (subTopic == 2 && index == 1) {
        ignoreErrors([&] { changedata(); });
        showBlockDiagramLabels();
    }
    SuppressLabelChange = -1;
}

// ---- Action buttons ------------------------------------------------------------------------------

bool MicroComputers::triggerAction(int subTopic, int index) {
    // The reset is taken before the drawing values are set and whatever the page, since Proc_1
    // starts the window's page afresh and no single step is to follow it.
    if (index == 7) {
        Proc_1();
        return false;
    }
    // The drawing values are shared with other windows and the offset is 0 after a page, so they
    // are set before each action draws.
    DrawXOffset = PageXOffset;
    DrawYScale = 1.28f;
    CurrentPicture = Picture1;
    // The first two pages show trigger 0 alone, so the index tells them nothing; the block diagram
    // needs it to tell the latch (0) from the instructions (1 to 6).
    switch (subTopic) {
    case 0: BasicClockStep(); break;
    case 1: ArchitectureClockStep(); break;
    case 2: blockDiagramAction(index); break;
    default: break;
    }
    return false;
}

}  // namespace tavimo
