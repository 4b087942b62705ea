/*
 * Draws a processor with its bus lines and puts a number on them bit by bit, once for an
 * eight-line bus and once for a sixteen-line bus. Two members hold the numbers; a keypad entry is
 * made positive, rounded and limited before it replaces one of them. The drawing methods work out
 * the decimal text, the hexadecimal text and the bit on each line from those members whenever they
 * run, so nothing derived is stored. A small table indexed by sub-topic supplies the title, button
 * caption and upper limit of each page.
 */
#include "topics/microhardware/dataaddressbus.h"

#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Colour codes of the pages.
constexpr platform::OleColor Blue = 1, Green = 2, Red = 4, Magenta = 5, DarkYellow = 6, LightBlue = 9,
                             LightCyan = 11, LightRed = 12, Yellow = 14, White = 15;

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("DATA/ADDRESS BUS");
    o.valueButtons = 4;
    o.triggers = 0;
    o.drawXOffset = 60;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    return o;
}

// One row per sub-topic. The limit is the largest number the bus can carry, 2^8 - 1 = 255 or 2^16
// - 1 = 65535, and the caption states the same range, so the two have to change together.
struct Page {
    const char* title;
    const char* buttonCaption;
    double limit;
};
constexpr Page Pages[DataAddressBus::SubTopicCount] = {
    {"Microprocessor Data Bus.", "Range 0-255", 255},
    {"Microprocessor Address Bus.", "Range 0-65535", 65535},
};

// The row is the sub-topic number, in the same order as Pages. fillNotes passes the texts on as
// Latin-1, so a character outside ASCII typed into a UTF-8 source would come out wrong.
const char* const Notes[DataAddressBus::SubTopicCount][4] = {
    {"The data bus drawn here is eight bits wide; PCs have had sixteen, thirty-two and, since the Pentium, "
     "sixty-four bit data buses. "
     "Picturing the bus as a highway that the bits travel along is only one way of looking at it.",
     "A bus is a set of connections linking the data pins of the RAM, the ROM, the accumulator and so on. "
     "A code such as binary 00110110 (decimal 54) is present at every connection at once.",
     "Data flows into the processor as it reads and out of it as it writes, so the data bus is "
     "bi-directional. The address bus is one-way.",
     "Eight bits hold values up to decimal 255. Larger values (above binary 11111111) go as two or more "
     "bytes in turn, which is slower, so a wider data bus is generally faster."},
    {"The address bus drawn here is sixteen bits wide, giving 65,536 combinations; mini and mainframe "
     "computers use thirty-two and sixty-four bit address buses. "
     "Each code addresses one device or memory location. The address bus is one-way: the processor "
     "generates the address, and its control pins say whether to read or to write.",
     "Like the data bus, its connections run in parallel to all the components, and only the device that "
     "decodes its own code is enabled.",
     "The wide range is why addresses are written in hexadecimal: four hexadecimal characters address any "
     "of the 65536 locations.",
     "AMD and Intel make 64-bit processors. A thirty-two bit address bus could reach at most 4GB of RAM, "
     "while a 64-bit PC takes 32GB and more."},
};

// A size-8 text.
void text8(int x, int y, const QString& text, platform::OleColor colour) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, 0); });
}

// A shadowed filled box.
void shadowedBox(int x, int y, int width, int height, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BFS")); });
}

// A horizontal line of `length` units from (x, y).
void hline(int x, int y, int length, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, length, 0, colour, QString()); });
}

// The processor box with its three centred lines.
void processor(int x, int y, int width, int height, int textX, int firstTextY, int size) {
    shadowedBox(x, y, width, height, LightRed);
    const char* const lines[3] = {"Microprocessor", "or", "CPU."};
    for (int i = 0; i < 3; ++i)
        ignoreErrors([&] {
            // The three lines stand 25 units apart: a first line at 115 puts the others at 140 and
            // 165.
            PrintTextCentred(textX, firstTextY + 25 * i, QString::fromLatin1(lines[i]), White, size, -1);
        });
}

// The bit of line i of a bus: digit (width - i) of the value's binary text,
// counted from 1, so line 0 carries the least significant bit.
QString lineBit(const QString& bits, int i) { return bits.mid(bits.size() - 1 - i, 1); }

// The name of line i: the letter and the number as Str writes it ("D 0").
QString pinName(const char* letter, int i) {
    // Str keeps a place for the sign in front of a number that isn't negative, which is where the
    // space in the name comes from.
    return QString::fromLatin1(letter) + platform::Str(static_cast<double>(i));
}

}  // namespace

DataAddressBus::DataAddressBus()
    : TopicWindow(QStringLiteral("DataAddressBus"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("DATA/ADDRESS BUS"));
}

QString DataAddressBus::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(Pages[subTopic].title);
}

QString DataAddressBus::hexadecimalOf(std::int32_t value) {
    // 63222 becomes "f6f6" and then "F6F6"; 32 becomes "20" and is padded to "0020". The padding
    // doesn't shorten, so a value above 65535 would give more than four digits; the entry limit
    // keeps it below that.
    return QString::number(value, 16).toUpper().rightJustified(4, u'0');
}

// These repeat the initial values in the class, so both places need the same numbers. On the data
// bus 32 is binary 00100000, which sets D5 alone; the address 63222 is F6F6.
void DataAddressBus::restoreDefaults() {
    DataBusValue = 32;
    AddressBusValue = 63222;
}

void DataAddressBus::setUpSubTopic(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    ignoreErrors([&] { SelectButton(0).setText(QString::fromLatin1(Pages[subTopic].buttonCaption)); });
    ignoreErrors([&] {
        // Both branches are brought to float for the label. A float holds whole numbers up to
        // 16,777,216 exactly, so no address in range is rounded.
        const float value = subTopic == 0 ? DataBusValue : static_cast<float>(AddressBusValue);
        WriteLabelCaption(&InputLabel(0), FormatDecimal(value, platform::True));
    });
    // Each page uses value button 0 alone, so the last index in use is 0.
    LastValueIndex = 0;
}

void DataAddressBus::drawPage(int subTopic) {
    if (subTopic == 0) DrawDataBusPage();
    else if (subTopic == 1) DrawAddressBusPage();
}

void DataAddressBus::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Latin1);
}

std::optional<QString> DataAddressBus::valueHeading(int /*subTopic*/, int /*index*/) {
    return QStringLiteral("Positive Integer No.");
}

// Copies both values at the time of the call; running the returned function puts them back
// together, whichever page the entry was for. The function holds this, so it must not be run after
// the window is gone.
std::function<void()> DataAddressBus::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(DataBusValue, AddressBusValue)] { std::tie(DataBusValue, AddressBusValue) = kept; };
}

void DataAddressBus::takeEnteredValue(int subTopic, int /*index*/) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The magnitude as a whole number, bounded by the bus before it is stored,
    // so that an entry of any size ends as the bus's largest value.
    double value = platform::roundHalfEven(std::fabs(platform::Val(KeypadEntryText())));
    LimitInputValue(value, Pages[subTopic].limit, -1);
    // An address can exceed 32767, the most a sixteen-bit signed member holds, so it is converted
    // with CLng into the 32-bit member, while a data byte fits CInt.
    if (subTopic == 0) DataBusValue = platform::CInt(value);
    else AddressBusValue = platform::CLng(value);
}

// ---- The data bus ------------------------------------------------------------------------------------

void DataAddressBus::DrawDataBusPage() {
    setPageCaption(pageTitle(0));
    // The name at size 8, left of the pin labels inside the box.
    processor(20, 50, 130, 200, 72, 115, 8);
    // Registers for data into and out of the processor.
    shadowedBox(370, 93, 25, 120, Green);
    shadowedBox(470, 93, 25, 120, DarkYellow);
    for (int i = 0; i < 8; ++i) {
        // Lines are 15 units apart from 95 for D0 to 200 for D7, which keeps the labels inside the
        // register boxes (93 to 213). The bit loop further down repeats this formula and has to
        // match it.
        const int y = 95 + 15 * i;
        const QString name = pinName("D", i);
        text8(125, y, name, Yellow);
        text8(373, y, name, LightRed);
        text8(473, y, name, LightRed);
        hline(370, y - 3, 25, Green);
        hline(470, y - 3, 25, DarkYellow);
        hline(150, y + 5, 50, Blue);
        // Heads at both ends of the line, x 150 and x 200, show that data goes both ways; the
        // address page draws the right-hand one alone.
        ignoreErrors([&] { DrawArrowLeft(150, y + 5, Blue, 7); });
        ignoreErrors([&] { DrawArrowRight(200, y + 5, Blue, 7); });
    }
    // A brace: the strokes move down 10, 50, 10, 10, 50 and 10, from y 82 to 222, with the tip
    // halfway at y 152 and x 240, next to the two text lines.
    ignoreErrors([] { DrawCommandString(220, 82, QStringLiteral("c4 f10 d50 f10 g10 d50 g10")); });
    text8(250, 135, QStringLiteral("8-bit"), Red);
    text8(250, 150, QStringLiteral("Data Bus."), Red);
    // The value in decimal, with its base.
    const QString decimal = platform::Str(static_cast<double>(DataBusValue));
    ignoreErrors([&] {
        const int width = PrintText(50, 20, QStringLiteral("Data value = ") + decimal, LightBlue, 10, -1);
        // The base is set as a subscript: smaller, ten units lower and one unit after the measured
        // end of the value.
        PrintText(50 + width + 1, 30, QStringLiteral("10"), LightBlue, 8, -1);
    });
    // The bits on the lines, D0 carrying the least significant bit.
    const QString bits = DecimalToBinary(decimal, 8);
    for (int i = 0; i < 8; ++i) {
        const int y = 95 + 15 * i;
        ignoreErrors([&] { PrintTextWideBar(405, y, lineBit(bits, i), LightRed, 8, 0); });
        ignoreErrors([&] { PrintTextWideBar(505, y, lineBit(bits, i), LightRed, 8, 0); });
    }
    // Direction key.
    hline(360, 225, 50, Green);
    ignoreErrors([] { DrawArrowLeft(360, 225, Green, 7); });
    text8(350, 235, QStringLiteral("Data into CPU."), Green);
    hline(460, 225, 50, DarkYellow);
    ignoreErrors([] { DrawArrowRight(510, 225, DarkYellow, 7); });
    text8(450, 235, QStringLiteral("Data out of CPU."), DarkYellow);
}

// ---- The address bus ---------------------------------------------------------------------------------

void DataAddressBus::DrawAddressBusPage() {
    setPageCaption(pageTitle(1));
    processor(20, 45, 130, 250, 70, 135, 7);  // the name left of the pin labels
    shadowedBox(370, 47, 35, 240, Magenta);
    for (int i = 0; i < 16; ++i) {
        // Sixteen lines at the same spacing run from 50 for A0 to 275 for A15, within the register
        // box that ends at 287. The bits are placed with the same formula below.
        const int y = 50 + 15 * i;
        const QString name = pinName("A", i);
        text8(120, y, name, Yellow);
        text8(375, y, name, LightCyan);
        hline(370, y - 3, 35, Magenta);
        hline(150, y + 5, 50, Blue);
        ignoreErrors([&] { DrawArrowRight(200, y + 5, Blue, 7); });
    }
    // The taller form of the data page's brace: 240 units in all, from y 45 to 285, with the tip
    // at y 165.
    ignoreErrors([] { DrawCommandString(220, 45, QStringLiteral("c4 f10 d100 f10 g10 d100 g10")); });
    text8(250, 150, QStringLiteral("16-bit"), Red);
    text8(250, 165, QStringLiteral("Address Bus."), Red);
    // The address in decimal and hexadecimal.
    const QString decimal = platform::Str(static_cast<double>(AddressBusValue));
    ignoreErrors([&] { PrintText(30, 15, QStringLiteral("Address in decimal = ") + decimal, DarkYellow, 10, -1); });
    ignoreErrors([&] {
        PrintText(350, 15, QStringLiteral("Hexadecimal = ") + hexadecimalOf(AddressBusValue), Blue, 10, -1);
    });
    // The bits on the lines, A0 carrying the least significant bit.
    const QString bits = DecimalToBinary(decimal, 16);
    for (int i = 0; i < 16; ++i)
        ignoreErrors([&] { PrintTextWideBar(415, 50 + 15 * i, lineBit(bits, i), Green, 8, 0); });
    // Direction key.
    hline(360, 300, 50, Magenta);
    ignoreErrors([] { DrawArrowRight(410, 300, Magenta, 7); });
    text8(420, 295, QStringLiteral("Address out of CPU."), Magenta);
}

}  // namespace tavimo
