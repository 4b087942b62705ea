// The adder pages of the combinational logic window: a half adder with its
// addition table, a full adder of two half adders with its truth table, and a
// 4-bit parallel adder beside a column addition. Every level on them comes
// from the gate-by-gate working in adderlogic.h, and every step runs with
// errors ignored, so a page that meets a value it cannot draw stays partly
// drawn.
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/gates.h"
#include "library/arrows.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/logic/adderlogic.h"
#include "topics/logic/combinationallogic.h"
#include "topics/logic/logicdrawing.h"

namespace tavimo {

using platform::ignoreErrors;
using namespace sym;

namespace {

using namespace logicdraw;

// The addition rules, one a line.
void printRules(int x, int y, int spacing, const QStringList& rules, OleColor colour, int bold) {
    for (const QString& rule : rules) {
        step([&] { PrintText(x, y, rule, colour, 8, bold); });
        y += spacing;
    }
}

// The half-adder table lists B and A in counting order: row 2B + A.
int halfAdderRow(bool a, bool b) { return (b ? 2 : 0) + (a ? 1 : 0); }
constexpr int HalfTableFirstRow = 98;
constexpr int HalfTableRowStep = 14;

// The full-adder table: row r at y 230 + 10r.
constexpr int FullTableFirstRow = 230;
constexpr int FullTableRowStep = 10;

}  // namespace

// ---- Pieces -----------------------------------------------------------------------------

void CombinationalLogic::DrawHalfAdderGates(int x, int y) {
    step([&] { DrawGateXOR(x - 43, y - 22); });
    step([&] { DrawGateAND(x - 33, y + 60); });
    // A along y - 35 to the exclusive-OR gate, branching at x - 104 down to the
    // AND gate's lower input; B along y - 10, branching at x - 74 to its upper input.
    step([&] {
        DrawCommandString(x - 140, y - 35, QStringLiteral("c0 R66 L30 D107 R40 L10 BU25 nr20 U57 L65 br192 bd70"));
    });
}

void CombinationalLogic::PrintTableRow(int y, const QString& text1, const QString& text2, const QString& text3,
                                       const QString& text4, OleColor colour) {
    const int columns[] = {365, 413, 460, 508};
    const QString* texts[] = {&text1, &text2, &text3, &text4};
    for (int i = 0; i < 4; ++i) step([&] { PrintTextCentred(columns[i], y, *texts[i], colour, 8, Plain); });
}

void CombinationalLogic::DrawAdderBlock(int x, int y, const QString& label) {
    const bool half = label == QLatin1String("1");
    step([&] { DrawLine(0, x, y, 0, 50, 37, kBlack, QStringLiteral("BFS")); });
    step([&] { DrawLine(0, x, y, 0, 50, 37, half ? kYellow : kLightCyan, QStringLiteral("BF")); });
    if (!half) {
        step([&] { PrintText(x - 50, y + 7, QStringLiteral("D") + label, kLightBlue, 8, Plain); });
        step([&] { PrintText(x - 50, y + 20, QStringLiteral("D") + label, kLightRed, 8, Plain); });
        step([&] { PrintText(x + 80, y + 4, QStringLiteral("Sum"), kGreen, 8, Plain); });
        step([&] { PrintText(x + 80, y + 28, QStringLiteral("Cout"), kMagenta, 8, Plain); });
        step([&] { PrintText(x - 50, y - 5, QStringLiteral("Cin"), kMagenta, 8, Plain); });
    }
    step([&] { PrintText(x + 12, y + 8, half ? QStringLiteral("Half") : QStringLiteral("Full"), kBlack, 8, Plain); });
    step([&] { PrintText(x + 12, y + 17, QStringLiteral("Adder"), kBlack, 8, Plain); });
    // The carry out runs round to the carry in of the block below.
    if (label != QLatin1String("4"))
        step([&] { DrawCommandString(x + 51, y + 30, QStringLiteral("C5 R10 D13 L73 D15 R10")); });
    // The bit of the first number along y + 18, of the second along y + 31.
    step([&] { DrawCommandString(x - 1, y + 8, QStringLiteral("BD10 C9 L108 BR28 C12 BD13 R80")); });
    step([&] { DrawLargeDot(x - 83, y + 31, kLightRed); });
    step([&] { DrawLargeDot(x - 110, y + 18, kLightBlue); });
    step([&] { DrawLargeDot(x + 132, y + 16, kGreen); });
    step([&] { DrawCommandString(x + 52, y + 16, QStringLiteral("C2 R80")); });
}

void CombinationalLogic::DrawParallelAddition(const QString& first, const QString& second) {
    step([&] { PrintColumnDigits(330, 242, first, kLightBlue); });
    step([&] { PrintColumnDigits(330, 257, second, kLightRed); });
    const adders::ColumnSum result = adders::addColumns(first, second);
    hline(330, 283, -80, kBlack);
    hline(330, 298, -80, kBlack);
    step([&] { PrintColumnDigits(330, 285, result.sum, kGreen); });
    // Each carry one column left of the digit it came from; a 0 in white does not show.
    for (int i = 1; i <= 8 && i <= result.carries.size(); ++i) {
        const QChar c = result.carries[i - 1];
        step([&] { PrintText(251 + 9 * (i - 1), 300, QString(c), c == u'1' ? kRed : kWhite, 8, Bold); });
    }
    // Sum bits 0 to 3 at the adders' outputs.
    const QString sum = TrimBlanks(result.sum);
    for (int k = 0; k < 4 && k < sum.size(); ++k)
        step([&] { levelBox(400, 40 + 50 * k, sum[sum.size() - 1 - k] == u'1', kGreen); });
    // The carries out of bits 0 to 3 (characters 8 to 5).
    const QString& carries = result.carries;
    for (int k = 0; k < 4 && k < carries.size(); ++k) {
        const bool carry = carries[carries.size() - 1 - k] == u'1';
        step([&] { levelBox(370, 58 + 50 * k, carry, kMagenta); });
        if (k == 3 && carry)
            step([&] { DrawHorizontalDimension(400, 215, 85, kMagenta, QStringLiteral("MSB added in result."), -1, 0); });
    }
}

// ---- Half adder ---------------------------------------------------------------------------

void CombinationalLogic::DrawHalfAdder() {
    beginPage(0);
    printRules(400, 190, 22,
               {QStringLiteral("Binary Addition Rules."), QStringLiteral("0 + 0 = 0"), QStringLiteral("0 + 1 = 1"),
                QStringLiteral("1 + 0 = 1"), QStringLiteral("1 + 1 = 0   carry 1")},
               kMagenta, Bold);
    DrawHalfAdderGates(220, 100);
    for (auto [x, y] : {std::pair{76, 65}, {76, 90}, {290, 78}, {290, 160}}) step([&] { DrawLargeDot(x, y, kRed); });
    step([] { DrawDot(116, 65, kBlack); });
    step([] { DrawDot(146, 90, kBlack); });
    label(80, 45, "A", kLightBlue);
    label(80, 98, "B", kLightBlue);
    label(290, 62, "SUM", kLightRed);
    label(290, 142, "CARRY", kLightRed);

    // The addition table: a header and one row a combination, in counting order.
    step([] { DrawLine(0, 345, 67, 0, 198, 88, kMagenta, QStringLiteral("BF")); });
    for (int y = 83; y <= 139; y += 14) hline(345, y, 198, kBlack);
    for (int x : {392, 440, 488}) step([&] { DrawLine(0, x, 83, 0, 0, 72, kBlack, QString()); });
    label(400, 68, "Addition Table", kWhite);
    PrintTableRow(84, QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Carry"), QStringLiteral("Sum"), kWhite);
    const auto printRow = [this](bool a, bool b, OleColor colour) {
        const adders::HalfAdderLevels l = adders::halfAdder(a, b);
        PrintTableRow(HalfTableFirstRow + HalfTableRowStep * halfAdderRow(a, b), digit(b), digit(a), digit(l.carry),
                      digit(l.sum), colour);
    };
    for (int row = 0; row < 4; ++row) printRow(row & 1, row & 2, kWhite);

    label(50, 60, LevelA ? "1" : "0", kRed, Bold);
    label(50, 85, LevelB ? "1" : "0", kRed, Bold);

    const adders::HalfAdderLevels levels = adders::halfAdder(LevelA, LevelB);
    label(300, 85, levels.sum ? "1" : "0", kBlue, Bold);
    label(300, 170, levels.carry ? "1" : "0", kBlue, Bold);
    printRow(LevelA, LevelB, kYellow);
}

// ---- Full adder ---------------------------------------------------------------------------

void CombinationalLogic::DrawFullAdder() {
    beginPage(1);
    DrawHalfAdderGates(160, 100);
    DrawHalfAdderGates(360, 113);
    // The carry in along y 200 and up into the second half adder's B line (its
    // part left of x 286 whitened, the A branch it crossed put back); the first
    // carry down x 226 and along y 220 to the carry gate's lower input; the
    // second carry into its upper input at x 426.
    step([] {
        DrawCommandString(286, 150,
                          QStringLiteral("c0 D50 L263 BR262 BU97 c15 L80 BR51 BU5 c0 D10 BL30 BD52 D60 R200 u11 bu25 u12"));
    });
    // The gate that joins the two carries.
    step([] { DrawGateXOR(457, 197); });
    for (auto [x, y] : {std::pair{16, 65}, {16, 90}, {18, 200}, {430, 91}, {570, 197}})
        step([&] { DrawLargeDot(x, y, kRed); });
    for (auto [x, y] : {std::pair{56, 65}, {86, 90}, {256, 78}, {286, 160}}) step([&] { DrawDot(x, y, kBlack); });
    label(15, 40, "A", kGreen, Bold);
    label(15, 103, "B", kGreen, Bold);
    label(35, 183, "Carry in", kGreen, Bold);
    label(415, 73, "Sum", kLightRed, Bold);
    label(500, 230, "Carry out", kLightRed, Bold);

    // The table frame and its headers. The frame reaches left of the carry
    // in's level, clear of the wires, far enough for the five headers to
    // stand apart and inside it at every Scale Up step a screen reaches;
    // each column's digits stand under its header.
    step([] { DrawLine(0, 80, 207, 0, 140, 105, kMagenta, QStringLiteral("BF")); });
    hline(80, 220, 140, kBlack);
    label(110, 208, "Full Adder Table", kWhite);
    const std::pair<int, const char*> headers[] = {{90, "A"}, {107, "B"}, {129, "Cin"}, {161, "Sum"}, {199, "Cout"}};
    for (const auto& [x, text] : headers)
        step([&] { PrintTextCentred(x, 220, QString::fromLatin1(text), kYellow, 8, Plain); });

    label(30, 50, LevelA ? "1" : "0", kRed, Bold);
    label(30, 100, LevelB ? "1" : "0", kRed, Bold);
    label(30, 210, LevelCarryIn ? "1" : "0", kRed, Bold);

    const adders::FullAdderLevels levels = adders::fullAdder(LevelA, LevelB, LevelCarryIn);
    const int current = adders::fullAdderRow(LevelA, LevelB, LevelCarryIn);
    label(455, 75, levels.sum ? "1" : "0", kBlue, Bold);
    label(540, 180, levels.carryOut ? "1" : "0", kBlue, Bold);
    step([&] {
        DrawLine(0, 85, 232 + FullTableRowStep * current, 0, 120, 8, kLightRed, QStringLiteral("BF"));
    });

    // Every combination, drawn over the bar of the current one.
    for (int r = 0; r < 8; ++r) {
        const bool a = r & 1, b = r & 2, c = r & 4;
        const adders::FullAdderLevels row = adders::fullAdder(a, b, c);
        const int y = FullTableFirstRow + FullTableRowStep * r;
        const std::pair<int, bool> cells[] = {{87, a}, {104, b}, {126, c}, {158, row.sum}, {196, row.carryOut}};
        for (const auto& [x, level] : cells) step([&] { PrintText(x, y, digit(level), kWhite, 8, Plain); });
    }

    // The inner nodes.
    step([&] { levelBox(215, 145, levels.firstCarry, kLightBlue); });
    step([&] { levelBox(230, 60, levels.firstSum, kLightBlue); });
    step([&] { levelBox(420, 157, levels.secondCarry, kLightBlue); });
}

// ---- Parallel adder -------------------------------------------------------------------------

void CombinationalLogic::DrawParallelAdder() {
    beginPage(2);
    label(330, 34, "Sum", kGreen);
    label(200, 36, "D1", kLightBlue);
    label(200, 50, "D1", kLightRed);
    // Bit 0 at the top.
    for (int k = 0; k < 4; ++k) DrawAdderBlock(250, 30 + 50 * k, QString::number(k + 1));
    step([] { DrawCommandString(302, 210, QStringLiteral("C5 R5 D15 R70")); });
    step([] { DrawLargeDot(380, 225, kMagenta); });

    printRules(530, 60, 15,
               {QStringLiteral("Binary Addition Rules."), QStringLiteral("0 + 0 = 0"), QStringLiteral("0 + 1 = 1"),
                QStringLiteral("1 + 0 = 1"), QStringLiteral("1 + 1 = 0 carry 1"), QStringLiteral("1 + 1 + 0 = 0 carry 1"),
                QStringLiteral("1 + 1 + 1 = 1 carry 1")},
               kGrey, Plain);
    const std::pair<std::pair<int, int>, const char*> notes[] = {{{10, 55}, "Least significant bits."},
                                                                 {{10, 205}, "Most significant bits."},
                                                                 {{450, 295}, "Entries are limited to 00001111, so"},
                                                                 {{450, 305}, "four bits are the inputs in this example."}};
    for (const auto& [at, text] : notes)
        step([&] { PrintText(at.first, at.second, QString::fromLatin1(text), kBlack, 7, Plain); });

    // The four low bits of each number at the adders' inputs.
    QString first = QStringLiteral("00000000");
    QString second = QStringLiteral("00000000");
    step([&] { first = FormatBinaryNumber(platform::CLng(FirstNumber)); });
    step([&] { second = FormatBinaryNumber(platform::CLng(SecondNumber)); });
    for (int k = 0; k < 4; ++k) {
        step([&] { levelBox(110, 43 + 50 * k, first[first.size() - 1 - k] == u'1', kLightBlue); });
        step([&] { levelBox(137, 55 + 50 * k, second[second.size() - 1 - k] == u'1', kLightRed); });
    }

    label(120, 242, "1st Binary number.", kLightBlue);
    label(120, 257, "2nd Binary number.", kLightRed);
    label(120, 285, "Addition Result.", kGreen);
    label(120, 300, "Carry digits.", kMagenta);
    DrawParallelAddition(first, second);
}

}  // namespace tavimo
