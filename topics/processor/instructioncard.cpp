#include "topics/processor/instructioncard.h"

#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

#include <algorithm>
#include <cstring>

namespace tavimo {

namespace {

using platform::ignoreErrors;

struct RowEntry {
    const char* mode;
    const char* name;
    const char* byte2;
    const char* byte3;
};

constexpr RowEntry StandardRows[9] = {
    {"", "", "", ""},
    {"addr", "Absolute", "Low", "High"},
    {"zpage", "Zero page", "zpage", ""},
    {"data", "Immediate", "data", ""},
    {"addr, X", "Absolute, X", "Low", "High"},
    {"addr, Y", "Absolute, Y", "Low", "High"},
    {"(zpage, X)", "(Indirect, X)", "zpage", ""},
    {"(zpage), Y", "(Indirect), Y", "zpage", ""},
    {"zpage, X", "Zero Page, X", "zpage", ""},
};

bool isOneOf(const QString& mnemonic, const char* list) {
    return mnemonic.size() == 3 && QString::fromLatin1(list).split(u' ').contains(mnemonic);
}

// The value buttons of the rows of each card. A caption of nullptr stands
// for the row's mode text; rows "*" are all rows.
struct CaptionRule {
    const char* mnemonics;
    const char* rows;
    const char* captions[3];
};

constexpr const char* Mode = nullptr;
constexpr const char* ArithmeticGroup = "ADC SBC AND ORA EOR CMP";
constexpr const char* ShiftGroup = "ASL LSR ROL ROR";
constexpr const char* ImpliedGroup = "INY DEY INX DEX RTI BRK NOP";

constexpr CaptionRule CaptionRules[] = {
    {"LDA", "123", {Mode, "", ""}},
    {"LDA", "468", {Mode, "LDX ??h", ""}},
    {"LDA", "57", {Mode, "LDY ??h", ""}},
    {"STA", "12", {Mode, "LDA data", ""}},
    {"STA", "468", {Mode, "LDX ??h", ""}},
    {"STA", "57", {Mode, "LDY ??h", ""}},
    {"LDX", "123", {Mode, "", ""}},
    // LDX's indexed modes are indexed by Y: absolute,Y and zero page,Y.
    {"LDX", "578", {Mode, "LDY ??h", ""}},
    {"LDY", "123", {Mode, "", ""}},
    {"LDY", "48", {Mode, "LDX ??h", ""}},
    {"STX", "12", {Mode, "LDX data", ""}},
    {"STX", "8", {Mode, "LDX data", "LDY ??h"}},
    {"STY", "12", {Mode, "LDY data", ""}},
    {"STY", "8", {Mode, "LDY data", "LDX ??h"}},
    {ArithmeticGroup, "123", {Mode, "LDA data", ""}},
    {ArithmeticGroup, "468", {Mode, "LDA data", "LDX ??h"}},
    {ArithmeticGroup, "57", {Mode, "LDA data", "LDY ??h"}},
    {"BIT", "12", {Mode, "LDA data", ""}},
    {"CPX", "123", {Mode, "LDX data", ""}},
    {"CPY", "123", {Mode, "LDY data", ""}},
    {"DEC INC", "12", {Mode, "", ""}},
    {"DEC INC", "48", {Mode, "LDX ??h", ""}},
    {ShiftGroup, "12", {Mode, "", ""}},
    {ShiftGroup, "48", {Mode, "LDX ??h", ""}},
    {ShiftGroup, "5", {"LDA ??h", "", ""}},
    {"JMP", "12", {Mode, "", ""}},
    {"JSR", "1", {Mode, "", ""}},
    {"NOP", "1", {"NOP", "", ""}},
    {"DEX INX", "*", {"LDX ??h", "", ""}},
    {"DEY INY", "*", {"LDY ??h", "", ""}},
    {"RTI BRK", "*", {"Prog Counter", "", ""}},
};

bool ruleCovers(const CaptionRule& rule, const QString& mnemonic, int row) {
    if (!isOneOf(mnemonic, rule.mnemonics)) return false;
    if (rule.rows[0] == '*') return true;
    return row >= 1 && row <= 8 && std::strchr(rule.rows, '0' + row) != nullptr;
}

// The worked examples, by row; each names the cells of the sample memory that
// the instruction-set windows start with.
constexpr const char* ModeExamples[9] = {
    "",
    "addr(0504h) = 56h : LDA = C2h : addr(1234h).",
    "addr(0010) = AAh : zpage(10h) : LDA = C2h.",
    "data = BCh.",
    "addr(0504h) = 56h : LDX = 04h : addr,X = 0500h.",
    "addr(0504h) = 56h : LDY = 04h : LDA = 7Ah : addr,Y = 0500h.",
    "addr(0096h) = 00h : addr(0097h) = 05h : addr(0500h) = 34h : LDX = 06h. : (zpage,X) = 90h.",
    "addr(0090h) = 00h : addr(0091h) = 05h : addr(0504h) = 56h : LDY = 04h. : (zpage),Y = 90h.",
    "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h.",
};
// LDX's and STX's row 8 is zero page,Y: the same cells, indexed by Y.
constexpr const char* ZeroPageYExample = "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,Y = F0h.";
// The shifts' row 5 is the accumulator mode: no address, the accumulator
// loaded first is shifted in place.
constexpr const char* AccumulatorExample = "LDA = 7Ah : A (accumulator), no address.";
// JMP's row 2 is indirect: the pointer's two cells, low byte first, hold the
// address the program counter takes (the sample cells 0090h and 0091h).
constexpr const char* IndirectJumpExample = "addr(0090h) = 00h : addr(0091h) = 05h : JMP (0090h) : PC = 0500h.";
// The implied instructions' row 1: one byte, nothing to address.
constexpr const char* NoOperationExample = "NOP : implied, no operand, no address : the program counter moves on by 1.";
constexpr const char* ImpliedExample = "Implied : one byte, no operand, no address.";

const QString TableHeading = QStringLiteral("Mnemonic") + QString(5, u' ') + QStringLiteral("OP Code (Byte 1)") +
                             QString(6, u' ') + QStringLiteral("Byte 2.") + QString(6, u' ') +
                             QStringLiteral("Byte 3.") + QString(7, u' ') + QStringLiteral("Address Mode");

// Rows are 10 units apart from y 217.
constexpr int FirstRowY = 217;
constexpr int RowPitch = 10;
constexpr int RowTextHeight = 9;

void printIfAny(int x, int y, const QString& text) {
    if (!TrimBlanks(text).isEmpty()) PrintText(x, y, text, 14, CardTableTextSize, 0);
}

// The example strip blanked, then the example (if any) written on it.
void drawExampleStrip(const char* example) {
    drawOnPicture([&] {
        DrawLine(0, 5, 305, -1, 640, 334, 15, QStringLiteral("BF"));
        if (*example) PrintText(6, 305, QString::fromLatin1(example), 1, 8, 0);
    });
}

}  // namespace

// The selected row marked by inverting its strip of the table: a filled box in
// the not-xor pen, which keeps the texts under it readable.
void HighlightCardRow(long row) {
    drawOnPicture([&] {
        platform::PictureBox& picture = *CurrentPicture;
        picture.setDrawMode(platform::PictureBox::NotXorPen);
        struct CopyPenAgain {
            platform::PictureBox& picture;
            ~CopyPenAgain() { picture.setDrawMode(platform::PictureBox::CopyPen); }
        } restore{picture};
        DrawLine(0, 32, static_cast<float>(RowPitch * row + 208), 0, 417, 10, 13, QStringLiteral("BF"));
    });
}

void DrawCardTableFrame() {
    drawOnPicture([&] {
        DrawPanelBox(30, 200, 420, 100, 5, 14);
        DrawLine(0, 30, 215, 0, 420, 0, 14, QString());
        PrintText(40, 202, TableHeading, 14, CardTableTextSize, 0);
    });
}

CardRowText cardRowText(const QString& mnemonic, int row) {
    if (row < 1 || row > 8) return {};
    const RowEntry& r = StandardRows[row];
    CardRowText text{QString::fromLatin1(r.mode), QString::fromLatin1(r.name), QString::fromLatin1(r.byte2),
                     QString::fromLatin1(r.byte3)};
    if (mnemonic == QLatin1String("JMP") && row == 2)
        text = {QStringLiteral("(addr)"), QStringLiteral("Indirect"), QStringLiteral("Low"), QStringLiteral("High")};
    else if (isOneOf(mnemonic, ShiftGroup) && row == 5)
        text = {QStringLiteral("A"), QStringLiteral("Accumulator"), QString(), QString()};
    else if (isOneOf(mnemonic, "LDX STX") && row == 8)
        text = {QStringLiteral("zpage, Y"), QStringLiteral("Zero Page, Y"), QStringLiteral("zpage"), QString()};
    else if (isOneOf(mnemonic, ImpliedGroup) && row == 1)
        text = {QStringLiteral(" "), QStringLiteral("Implied."), QString(), QString()};
    return text;
}

bool cardButtonCaptions(const QString& mnemonic, int row, std::array<QString, 3>& captions) {
    for (const CaptionRule& rule : CaptionRules) {
        if (!ruleCovers(rule, mnemonic, row)) continue;
        for (int i = 0; i < 3; ++i) {
            captions[i] = rule.captions[i] ? QString::fromLatin1(rule.captions[i]) : cardRowText(mnemonic, row).mode;
        }
        return true;
    }
    return false;
}

long selectCardRow(const CardOpcodes& opcodes, long row) {
    if (row < 1 || row > 8) row = 1;
    for (long step = 0; step < 8; ++step) {
        const long candidate = (row - 1 + step) % 8 + 1;
        if (!opcodes[candidate].isEmpty()) return candidate;
    }
    return row;
}

void DrawCardDescription(const QString& first, const QString& second) {
    constexpr int TextLeft = 230, Indent = 264, Right = 225 + 230 - 3;
    QString line1 = TrimBlanks(first), line2 = TrimBlanks(second);
    // Where the first line breaks is decided once, at the standard size (one
    // unit a pixel, the text in 9 points), so that a resize or zoom redraws
    // the same two lines.
    const auto standardWidth = [](const QString& text) {
        return platform::surfaceFont(QStringLiteral("Verdana"), 9, false, false, false)->metrics().horizontalAdvance(text);
    };
    while (standardWidth(line1) > Right - TextLeft) {
        const qsizetype cut = line1.lastIndexOf(u' ');
        if (cut <= 0) break;
        line2 = line2.isEmpty() ? line1.mid(cut + 1) : line1.mid(cut + 1) + u' ' + line2;
        line1 = TrimBlanks(line1.left(cut));
    }
    const int line2Left = std::clamp(Right - PrintTextWidth(line2, 8, 0), TextLeft, Indent);
    // At a Scale Up step the text grows more than the panel: where a line
    // would run past its right edge, the panel reaches past the line's end.
    const int linesEnd = std::max(TextLeft + PrintTextWidth(line1, 8, 0),
                                  line2.isEmpty() ? 0 : line2Left + PrintTextWidth(line2, 8, 0));
    DrawPanelBox(225, 165, linesEnd < 225 + 230 ? 230 : linesEnd + 3 - 225, 25, 0, 15);
    PrintText(TextLeft, 167, line1, 15, 8, 0);
    if (!line2.isEmpty()) PrintText(line2Left, 177, line2, 15, 8, 0);
}

long DrawInstructionCard(const QString& line1, const QString& line2, const CardOpcodes& opcodes) {
    const QString mnemonic = line1.left(3);
    DrawMemoryWindow();
    drawOnPicture([&] {
        DrawCardDescription(line1, line2);
    });
    DrawCardTableFrame();
    for (int row = 1; row <= 8; ++row) {
        if (opcodes[row].isEmpty()) continue;
        const CardRowText text = cardRowText(mnemonic, row);
        const int y = FirstRowY + RowPitch * (row - 1);
        drawOnPicture([&] {
            printIfAny(40, y, mnemonic);
            printIfAny(70, y, text.mode);
            printIfAny(150, y, opcodes[row]);
            printIfAny(235, y, text.byte2);
            printIfAny(295, y, text.byte3);
            printIfAny(370, y, text.name);
        });
    }

    const long row = selectCardRow(opcodes, ProcessorState.AddressingMode);
    ProcessorState.AddressingMode = row;
    if (isOneOf(mnemonic, ShiftGroup) && row == 5) DrawAccumulatorExample();
    else if (isOneOf(mnemonic, "LDX STX") && row == 8) drawExampleStrip(ZeroPageYExample);
    else if (mnemonic == QLatin1String("JMP") && row == 2) drawExampleStrip(IndirectJumpExample);
    else if (mnemonic == QLatin1String("NOP") && row == 1) drawExampleStrip(NoOperationExample);
    else if (isOneOf(mnemonic, ImpliedGroup) && row == 1) drawExampleStrip(ImpliedExample);
    else DrawModeExample(static_cast<int>(row));
    HighlightCardRow(row);
    std::array<QString, 3> captions;
    if (cardButtonCaptions(mnemonic, static_cast<int>(row), captions))
        SetValueButtons(captions[0], captions[1], captions[2]);
    return row;
}

void DrawModeExample(int row) { drawExampleStrip(row >= 1 && row <= 8 ? ModeExamples[row] : ""); }

void DrawAccumulatorExample() { drawExampleStrip(AccumulatorExample); }

void SetValueButtons(const QString& caption0, const QString& caption1, const QString& caption2) {
    LastValueIndex = -1;
    const QString captions[3] = {caption0, caption1, caption2};
    for (int i = 0; i < 3; ++i)
        ignoreErrors([&] { currentTopicWindow().SelectButton(i).setText(captions[i]); });
    for (const QString& caption : captions) {
        if (!caption.isEmpty()) ++LastValueIndex;
    }
    ShowValueButtons(3);
}

bool PickCardRow(double x, double y) {
    // The table as it is drawn: x from 32 to 456 after the card's offset, y
    // over the eight rows.
    if (x < 32 + CardXOffset || x > 456 + CardXOffset) return false;
    const float at = static_cast<float>(y);
    if (at < CardYScale * FirstRowY || at > CardYScale * (FirstRowY + 80)) return false;
    DrawYScale = CardYScale;
    for (int row = 1; row <= 8; ++row) {
        const int top = FirstRowY + RowPitch * (row - 1);
        if (at >= CardYScale * top && at <= CardYScale * (top + RowTextHeight)) {
            ProcessorState.AddressingMode = row;
            break;
        }
    }
    return true;
}

}  // namespace tavimo
