// The memory addressing window: its frame (defaults, buttons, address entry,
// notes) and the memory-cell addressing page. The chip select page is in
// memoryaddressing_chipselect.cpp.
#include "topics/microhardware/memoryaddressing.h"

#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/entryrules.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <numbers>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr platform::OleColor Black = 0, Blue = 1, Green = 2, Red = 4, Magenta = 5, Brown = 6, Grey = 8,
                             LightBlue = 9, LightRed = 12, Yellow = 14;

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("MEMORY ADDRESSING");
    o.valueButtons = 3;
    o.triggers = 4;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = MemoryAddressing::PageXOffset;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.triggerSetsPicture = true;
    return o;
}

// Trigger(3) continues the lower row leftwards, one button step beyond
// Trigger(2): "CE", "R/W", "A1", "A0" from left to right.
constexpr int FourthTriggerX = (6120 - 1440) / 15;
constexpr int LowerRowY = 600 / 15;

const char* const PageTitles[MemoryAddressing::SubTopicCount] = {"Memory Cell Addressing.",
                                                                 "Chip Select and Addressing."};
const char* const TriggerCaptions[4] = {"A0", "A1", "R/W", "CE"};

// The Enable level cells of the latches, from the left.
constexpr int EnableCellX[4] = {25, 135, 245, 345};

const char* const Notes[MemoryAddressing::SubTopicCount][4] = {
    {"The signals that select, read and write the cells of ROM and RAM chips look complicated; a picture of "
     "the logic makes them clear.",
     "Two activities have to be considered. First the address of the cell is selected, here with a 2 to 4 "
     "line decoder driven by A0 and A1. Then the cell is either read or written, chosen by the R/W line. A "
     "ROM can only be read, or not read.",
     "Chip enable (or chip select) lets the same address lines serve several devices: only the enabled chip "
     "responds. Here CE is active at logic 0, which is why it carries a bar.",
     "Set each combination of the address, R/W and CE with the buttons and follow the logic through the "
     "gates. Remember that an AND gate needs logic 1 on both inputs to give logic 1 at its output."},
    {"The addresses come from the processor's program counter or from the instruction being executed, and "
     "leave the CPU on the address bus.",
     "Chip select here uses the address pins A10 and A11. Taking them to 00, 01, 10 or 11 enables the wanted "
     "memory chip or input/output device through the 2 to 4 line decoder.",
     "A0 to A9 select one of the 1024 locations of the 1K chips. The same lines reach every device, but a "
     "device responds only while its C/S pin is made logic 1 by the decoded A10 and A11.",
     "Each of the example addresses enables a different device; its binary and decimal equivalents are "
     "shown beneath the drawing."},
};

void text8(int x, int y, const QString& text, platform::OleColor colour, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, bold, mode); });
}

void commands(float x, float y, const char* text) {
    ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(text)); });
}

void bitBox(int x, int y, platform::OleColor colour, bool one) {
    ignoreErrors([&] { DrawBitBox(x, y, colour, platform::toFlag(one)); });
}

constexpr float Pi = std::numbers::pi_v<float>;

}  // namespace

MemoryAddressing::MemoryAddressing()
    : TopicWindow(QStringLiteral("MemoryAddressing"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("MEMORY ADDRESSING"));
    for (int i = 0; i < 4; ++i) ignoreErrors([&] { Trigger(i).setText(QString::fromLatin1(TriggerCaptions[i])); });
    ignoreErrors([&] { Trigger(3).move(FourthTriggerX, LowerRowY); });
}

QString MemoryAddressing::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

int MemoryAddressing::EnabledLatch(platform::Flag a0, platform::Flag a1) {
    // 00 the fourth latch, 01 the third, 10 the second, 11 the first.
    return 4 - ((a1 != 0 ? 2 : 0) + (a0 != 0 ? 1 : 0));
}

// R/W with a bar over the W: 1 reads and 0 writes; CE is active at 0.
bool MemoryAddressing::WriteLine(platform::Flag readWrite, platform::Flag chipEnable) {
    return readWrite == 0 && chipEnable == 0;
}

bool MemoryAddressing::ReadLine(platform::Flag readWrite, platform::Flag chipEnable) {
    return readWrite != 0 && chipEnable == 0;
}

std::int32_t MemoryAddressing::AddressValue(const QString& hexText) {
    // More than three significant digits is 1000h or more, however many
    // digits follow (a long text would otherwise run past the 32-bit range).
    QString digits = hexText.trimmed();
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    if (digits.size() > 3) return 4096;
    return ParseHex(digits);
}

// ---- Frame --------------------------------------------------------------------------------------

void MemoryAddressing::restoreDefaults() {
    A0Level = A1Level = ReadWriteLevel = ChipEnableLevel = 0;
    HexAddress = QStringLiteral("07B0");
    HexDigits = 4;
}

void MemoryAddressing::setUpSubTopic(int subTopic) {
    // The action buttons belong to the memory-cell page; their enabled state
    // stays as it is.
    for (int i = 0; i < 4; ++i) ignoreErrors([&] { Trigger(i).setVisible(subTopic == 0); });
    LastValueIndex = -1;
    if (subTopic != 1) return;
    ignoreErrors([&] { SelectButton(0).setText(QStringLiteral("HEX Address")); });
    // The caption is written with the change event held off, whatever an
    // earlier entry left behind.
    const platform::Flag suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), FormatHexFixedWidth(HexAddress)); });
    SuppressLabelChange = suppressed;
    LastValueIndex = 0;
}

void MemoryAddressing::drawPage(int subTopic) {
    if (subTopic == 0) DrawMemoryCellPage();
    else if (subTopic == 1) DrawChipSelectPage();
}

void MemoryAddressing::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Latin1);
}

std::optional<QString> MemoryAddressing::valueHeading(int subTopic, int index) {
    if (subTopic != 1 || index != 0) return std::nullopt;
    HexDigits = 4;
    return QStringLiteral("HEX.");
}

std::function<void()> MemoryAddressing::keptEntryState(int /*subTopic*/) {
    return [this, kept = HexAddress] { HexAddress = kept; };
}

void MemoryAddressing::takeEnteredValue(int subTopic, int index) {
    if (subTopic != 1 || index != 0) return;
    // Only an entry the keypad is handing over counts: once it has closed
    // there is nothing to read.
    if (!platform::loadedInstance<InputForm>()) return;
    // The address is kept, shown in the box and worked in the readout as
    // the box's four digits, however it was typed.
    const DigitBox box = hexBox(4);
    std::int32_t value = AddressValue(KeypadEntryText());
    const bool limited = value >= 4096;
    if (limited) value = 4095;
    HexAddress = digitBoxText(box, value).chopped(1);
    const QString label = digitBoxText(box, value);
    // Twelve address lines reach 0FFFh: a larger entry is limited to it and
    // the student told so, as every value box does.
    if (limited) platform::MsgBox(limiter::message(1) + label, platform::vbOKOnly, limiter::title());
    const platform::Flag suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), label); });
    SuppressLabelChange = suppressed;
}

void MemoryAddressing::redrawAfterEntry(int subTopic, int index) {
    if (subTopic == 1 && index == 0 && platform::loadedInstance<InputForm>()) {
        // Only the address-dependent part of the page changes.
        CurrentPicture = Picture1;
        DrawYScale = 1.28f;
        ignoreErrors([&] { CPUselectaddress(); });
        DrawXOffset = 0;
    }
    SuppressLabelChange = -1;
}

bool MemoryAddressing::triggerAction(int subTopic, int index) {
    if (subTopic != 0) return false;
    DrawXOffset = PageXOffset;
    DrawYScale = 1.28f;
    platform::Flag* levels[4] = {&A0Level, &A1Level, &ReadWriteLevel, &ChipEnableLevel};
    if (index < 0 || index > 3) return false;
    *levels[index] = platform::toFlag(*levels[index] == 0);
    ignoreErrors([&] { ShowAddressLevels(A0Level, A1Level); });
    ignoreErrors([&] { ShowControlLevels(ReadWriteLevel, ChipEnableLevel); });
    return false;
}

// ---- The memory-cell page -------------------------------------------------------------------

void MemoryAddressing::DrawMemoryLatch(int x) {
    DrawLine(0, x, 80, 0, 80, 50, Yellow, QStringLiteral("BFS"));
    DrawLine(12, x, 80, 0, 80, 50, Magenta, QStringLiteral("B"));
    // The line on the left comes from the write gate, the one on the right
    // from the read gate.
    PrintText(x + 5, 83, QStringLiteral("Write."), LightRed, 8, 0);
    DrawLine(0, x + 15, 94, 0, 0, 97, LightRed, QString());
    DrawLine(0, x + 15, 191, -1, 425, 191, LightRed, QString());
    PrintText(x + 22, 98, QStringLiteral("Enable."), Green, 8, 0);
    DrawLine(0, x + 37, 109, 0, 0, 75, Green, QString());
    // Over its line, clear of the latch's thick right border.
    PrintText(x + 41, 112, QStringLiteral("Read."), Brown, 8, 0);
    DrawLine(0, x + 59, 125, 0, 0, 36, Brown, QString());
    DrawLine(0, x + 59, 161, -1, 425, 161, Brown, QString());
    DrawCommandString(x + 25, 79, QStringLiteral("c9 u20 l30"));
    DrawCommandString(x + 60, 79, QStringLiteral("c9 u20 r50"));
}

void MemoryAddressing::DrawDecodeGate(int y, platform::OleColor colour) {
    DrawCircle(0, 440, y, 14, colour, Pi / 2, 3 * Pi / 2);
    DrawCommandString(440, y - 11, QStringLiteral("c%1 r20 d22 l21").arg(colour));
    DrawLine(0, 460, y - 6, 0, 20, 0, colour, QString());
    DrawLine(0, 460, y + 6, 0, 20, 0, colour, QString());
}

void MemoryAddressing::ShowAddressLevels(platform::Flag a0, platform::Flag a1) {
    DrawXOffset = PageXOffset;
    bitBox(535, 216, Red, a0 != 0);
    bitBox(535, 278, Blue, a1 != 0);
    for (int k = 3; k >= 0; --k) bitBox(EnableCellX[k], 212, Grey, false);
    bitBox(EnableCellX[EnabledLatch(a0, a1) - 1], 212, Green, true);
}

void MemoryAddressing::ShowControlLevels(platform::Flag readWrite, platform::Flag chipEnable) {
    DrawXOffset = PageXOffset;
    bitBox(310, 147, Brown, false);
    bitBox(310, 175, LightRed, false);
    bitBox(555, 157, Brown, readWrite != 0);
    bitBox(555, 188, LightRed, chipEnable != 0);
    if (ReadLine(readWrite, chipEnable)) bitBox(310, 147, Brown, true);
    if (WriteLine(readWrite, chipEnable)) bitBox(310, 175, LightRed, true);
}

void MemoryAddressing::DrawMemoryCellPage() {
    setPageCaption(pageTitle(0));
    for (int x : {9, 119, 229, 339}) ignoreErrors([&] { DrawMemoryLatch(x); });
    text8(430, 90, QStringLiteral("4 Memory Latches."), Magenta, -1);
    // Data bus.
    ignoreErrors([] { DrawLine(0, 5, 38, 0, 500, 0, LightBlue, QString()); });
    text8(190, 42, QStringLiteral("Data Bus."), LightBlue, -1);
    // The read gate with its R/W input and inverted CE input.
    ignoreErrors([&] { DrawDecodeGate(160, Brown); });
    commands(461, 154, "c6 nr95 bd12 c12 r20 d18 r30 br9 m+20,-8 d16 m-20,-8 br20 r15");
    ignoreErrors([] { DrawCircle(0, 515, 184, 4, LightRed); });
    // Decoder rows.
    const char* const rows[4] = {"00", "01", "10", "11"};
    for (int k = 0; k < 4; ++k) text8(405, 208 + 25 * k, QString::fromLatin1(rows[k]), Grey);
    // R/W inverted for the write gate.
    commands(497, 154, "c6 d5 r10 m-10,+15 m-10,-15 r10 bd22 d15 l36");
    ignoreErrors([] { DrawCircle(0, 497, 177, 4, Brown); });
    // A0 and A1, each straight and inverted, to the decoder rows.
    commands(461, 214, "c4 r30 br9 m+20,-8 d16 m-20,-8 br20 r35 bl68 d50 l25 br18 bu14 u23 bd12 r48 u25 d75 l68 bu50 r30");
    ignoreErrors([] { DrawCircle(0, 495, 214, 4, Red); });
    commands(461, 251, "c1 r19 u25 l19");
    commands(460, 251, "c1 r72 br9 m+20,-8 d16 m-20,-8 br20 r15 l8 d25 nl110 d25 l110");
    ignoreErrors([] { DrawCircle(0, 536, 251, 4, Blue); });
    // Enable lines from the latches down to their decoder rows.
    commands(46, 180, "c2 d116 r378");
    commands(156, 180, "c2 d91 r269");
    commands(266, 180, "c2 d66 r159");
    commands(376, 180, "c2 d41 r49");
    // Input and output labels.
    ignoreErrors([] {
        const int width = PrintText(540, 142, QStringLiteral("R/"), Brown, 8, 0);
        PrintText(540 + width, 142, QStringLiteral("W"), Brown, 8, 0, 2);
    });
    text8(545, 171, QStringLiteral("CE"), LightRed, 0, 2);
    text8(390, 164, QStringLiteral("Read."), Brown);
    text8(390, 192, QStringLiteral("Write."), LightRed);
    // Decoder frames.
    ignoreErrors([] { DrawLine(2, 383, 135, 0, 200, 68, Grey, QStringLiteral("B")); });
    text8(440, 137, QStringLiteral("Control Decode."), Grey);
    text8(550, 225, QStringLiteral("A0"), Red);
    text8(550, 261, QStringLiteral("A1"), Blue);
    ignoreErrors([] { DrawLine(2, 370, 205, 0, 215, 108, Black, QStringLiteral("B")); });
    // The frame's caption stands just outside its lower left corner: inside,
    // the last decoder gate takes the bottom row.
    text8(260, 300, QStringLiteral("Address Decode."), Grey);
    // The levels as the student set them.
    ignoreErrors([&] { ShowAddressLevels(A0Level, A1Level); });
    ignoreErrors([&] { ShowControlLevels(ReadWriteLevel, ChipEnableLevel); });
    // Junction dots.
    const int dots[][3] = {{178, 161, Brown},    {288, 161, Brown},    {398, 161, Brown},    {497, 154, Brown},
                           {481, 184, LightRed}, {134, 191, LightRed}, {244, 191, LightRed}, {354, 191, LightRed},
                           {480, 251, Blue},     {568, 251, Blue},     {568, 276, Blue}};
    for (const auto& d : dots) ignoreErrors([&] { DrawDot(d[0], d[1], d[2]); });
    // The write gate and the address decoder's gates.
    ignoreErrors([&] { DrawDecodeGate(190, LightRed); });
    for (int y : {220, 245, 270, 295}) ignoreErrors([&] { DrawDecodeGate(y, Green); });
}

}  // namespace tavimo
