// The De Morgan and simplification pages of the Boolean algebra window:
// De Morgan's theorems and two pages of worked simplifications, with bars
// over the negated letters and groups.
#include "library/commandstring.h"
#include "topics/logic/booleanalgebra.h"
#include "topics/logic/booleanalgebra_drawing.h"
#include "topics/logic/logicdrawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tavimo {

using namespace logicdraw;
using namespace booleandraw;

namespace {

// Two inverters of A and B at x 338 (A at y, B 41 lower) with the input and
// output levels printed beside them.
void drawInverterPair(int y, const QString& a, const QString& b) {
    step([&] { DrawGateNOTSmall(338, y); });
    step([&] { DrawGateNOTSmall(338, y + 41); });
    // The input levels end short of the inverters' leads at x 338.
    const auto inputX = [](const QString& level) {
        int x = 305;
        step([&] {
            x = std::min(x, 338 - static_cast<int>(std::ceil(CurrentSurface().unitsPerPixelX())) -
                                PrintTextWidth(level, 8, Plain));
        });
        return x;
    };
    label(inputX(PA + a), y - 6, PA + a, 4);
    label(395, y - 15, BooleanAlgebra::notOf(a), 4);
    label(inputX(PB + b), y + 35, PB + b, 3);
    label(395, y + 45, BooleanAlgebra::notOf(b), 3);
}

}  // namespace

// A text with bars over some of its parts: (first character, count, lift).
void BooleanAlgebra::barredText(int x, int y, const QString& text, OleColor colour,
                                std::initializer_list<BarredPart> parts, int bold) {
    label(x, y, text, colour, bold);
    const int end = currentX();
    for (const BarredPart& p : parts) barOverPart(x, y, text, p.from, p.count, colour, bold, p.lift);
    // The next step may start from where the text ended.
    step([&] { CurrentSurface().setCurrentX(end); });
}

void BooleanAlgebra::drawHeading(const TheoremHeading& h) {
    label(20, h.y, h.name, h.colour, Bold);
    const QString group = QString::fromLatin1(h.group);
    const int groupX = currentX() + 20;
    label(groupX, h.y, group, h.colour, Bold);
    barOverPart(groupX, h.y, group, 0, group.size(), h.colour, Bold);
    // The theorem is an equation, as every law page writes it.
    label(currentX() + 12, h.y, QStringLiteral("="), h.colour, Bold);
    const int a = currentX() + 12;
    barredText(a, h.y, QStringLiteral("A"), h.colour, {{0, 1}}, Bold);
    after(h.y, 5, h.op, h.colour, Bold);
    barredText(currentX() + 5, h.y, QStringLiteral("B"), h.colour, {{0, 1}}, Bold);
    label(20, h.y + 20, h.rule, 0);
}

// ---- Sub-topic 5: De Morgan's theorems ---------------------------------------------------

void BooleanAlgebra::DrawDeMorgan() {
    beginPage(5);
    const QString &A = InputA, &B = InputB;
    const QString none;
    drawHeading({20, "Dualisation 10a.", "A . B", "+", "Change AND to OR and invert the variables.", 12});
    DrawLiveGateNAND(160, 105, PA, A, PB, B, 4, 3, 12);
    barredText(195, 116, QStringLiteral("A . B"), 12, {{0, 5}});
    DrawLiveGateOR(450, 105, none, notOf(A), none, notOf(B), 15, 15, 12);
    barredText(480, 85, QStringLiteral("A + B"), 12, {{0, 1}, {4, 1}});
    wire(410, 85, "c0 d15 bd11 d15");
    drawInverterPair(85, A, B);
    separator(150);

    drawHeading({160, "Dualisation 10b.", "A + B", ".", "Change OR to AND and invert the variables.", 9});
    // The left-hand side of the second theorem, as the upper half has it for
    // the first: a NOR gate of A and B under its barred expression.
    DrawLiveGateNOR(160, 235, PA, A, PB, B, 4, 3, 9);
    barredText(195, 246, QStringLiteral("A + B"), 9, {{0, 5}});
    DrawLiveGateAND(450, 235, none, notOf(A), none, notOf(B), 15, 15, 9);
    barredText(480, 215, QStringLiteral("A . B"), 9, {{0, 1}, {4, 1}});
    wire(410, 215, "c0 d14 nr5 bd12 nr5 d15");
    drawInverterPair(215, A, B);
}

// ---- Sub-topic 6: simplifying with the Boolean theorems ----------------------------------

void BooleanAlgebra::DrawTheoremSimplification() {
    beginPage(6);
    const QString &A = InputA, &B = InputB;
    const QString none;

    // Example 1: A + (NOT A) feeding an AND with B. The OR's lower input is
    // NOT A (its label hidden: the level is printed beside the input), so
    // its hidden output is the 1 that A + NOT A always gives.
    label(20, 5, "Example 1.", 0, Bold);
    const QString notA = notOf(A);
    DrawLiveGateOR(250, 30, PA, A, none, notA, 3, 15, 15);
    DrawLiveGateNOT(150, 36, PA, A, 3, 15);
    label(196, 40, notA, 5);
    barredText(270, 15, QStringLiteral("A + A = 1"), 0, {{4, 1}});
    DrawLiveGateAND(375, 36, none, orOf(A, notA), PB, B, 15, 4, 9);
    barredText(430, 17, QStringLiteral("(A + A) . B"), 9, {{5, 1}});
    wire(175, 36, "c0 R50 bu6 br50 r80");
    barredText(50, 60, QStringLiteral("Result = (A + A) . B"), 9, {{14, 1}});
    barredText(200, 75, QStringLiteral("A + A = 1 : Theorem 6b"), 0, {{4, 1}});
    label(89, 75, "= 1 . B", 9);
    label(200, 90, "1 . B = B  : Theorem 4a", 0);
    label(89, 90, "= B", 9);
    separator(110);

    // Example 2: (A + B) . (A + C) against A + (B . C).
    label(20, 115, "Example 2.", 0, Bold);
    drawSumsAgainstProduct(80, 211, 215, 157);
    label(50, 240, "Result = (A + B) . (A + C)", 4);
    label(300, 255, "A . A = A : Theorem 3a", 0);
    label(89, 255, "= (A . B) + (A . C) + A + (B . C)", 4);
    label(300, 270, "Reduce variable A by factorising.", 0);
    label(89, 270, "= A . (B + 1 + C) + (B . C)", 4);
    label(300, 285, "B + 1 + C = 1.", 0);
    label(89, 285, "= A + (B . C)", 4);
    separator(310);
}

// ---- Sub-topic 7: simplifying with De Morgan's theorems ----------------------------------

void BooleanAlgebra::DrawDeMorganSimplification() {
    beginPage(7);
    const QString &A = InputA, &B = InputB;
    const QString none;
    const QString nand = nandOf(A, B);

    // Example 1: NOT (A . B) NOR B, always 0.
    label(20, 5, "Example 1.", 0, Bold);
    DrawLiveGateNAND(250, 30, PA, A, PB, B, 3, 4, 15);
    label(322, 15, nand, 12);
    barredText(270, 15, QStringLiteral("(A . B) = "), 12, {{1, 5}});
    DrawLiveGateNOR(375, 36, none, nand, PB, B, 15, 4, 9);
    hline(275, 30, 70, 0);
    // NOT (NOT (A . B) + B): one bar over "A . B", one over the whole group.
    const QString nandOrB = QStringLiteral("(A . B) + B");
    barredText(440, 42, nandOrB, 9, {{1, 5}, {1, 10, 2}});
    label(40, 60, "Result = ", 9);
    const int s = currentX() + 5;
    barredText(s, 60, nandOrB, 9, {{1, 5}, {1, 10, 2}});
    barredText(s - 12, 75, QStringLiteral("= (A . B) . B"), 9, {{3, 5}, {3, 5, 2}, {12, 1}});
    barredText(79, 90, QStringLiteral("= (A . B) . B"), 9, {{12, 1}});
    barredText(79, 105, QStringLiteral("= A . 0"), 9, {});
    // A NOR is the AND of its inverted inputs (theorem 10b).
    label(200, 75, "Change NOR to AND invert variables : DeMorgan's Theorem.", 0);
    label(200, 90, "Cancel double negation. : Theorem 8.", 0);
    barredText(200, 105, QStringLiteral("B . B  = 0 : Theorem 6a."), 0, {{4, 1}});
    label(200, 120, "A . 0  = 0 : Theorem 5a.", 0);
    label(79, 120, "= 0", 9);
    separator(140);

    // Example 2: NOT (A . B) + NOT (NOT A + B), one NAND gate.
    const QString notA = notOf(A);
    const QString nor = norOf(notA, B);
    label(20, 145, "Example 2.", 0, Bold);
    DrawLiveGateNAND(215, 170, PA, A, PB, B, 3, 9, 15);
    barredText(245, 155, QStringLiteral("(A . B) = ") + nand, 1, {{1, 5}});
    DrawLiveGateNOR(340, 230, none, notA, PB, B, 15, 9, 15);
    barredText(265, 210, PA + notA, 6, {{0, 1}});
    barredText(370, 240, QStringLiteral("(A + B) = ") + nor, 5, {{1, 5, 2}, {1, 1}});
    DrawLiveGateNOT(250, 224, PA, A, 3, 15);
    DrawLiveGateOR(440, 200, none, nand, none, nor, 15, 15, 12);
    // NOT (A . B) + NOT (NOT A + B)
    const QString sum = QStringLiteral("(A . B) + (A + B)");
    const std::initializer_list<BarredPart> sumBars = {{1, 5}, {11, 5, 2}, {11, 1}};
    barredText(470, 180, sum, 12, sumBars);
    wire(245, 170, "c0 r155 d25 bd11 nr5 d24 l35 bl45 bu6 nl45");
    DrawLiveGateNAND(450, 290, PA, A, PB, B, 3, 9, 12);
    barredText(480, 300, QStringLiteral("(A . B)"), 12, {{1, 5}});

    label(20, 240, "Result = ", 12);
    const int v = currentX();
    barredText(v + 5, 240, sum, 12, sumBars);
    // The worked steps; their reasons stand to the right of the longest step.
    struct Step {
        int y;
        const char* expression;
        std::initializer_list<BarredPart> bars;
        const char* reason;
    };
    const Step steps[] = {
        {255, "= (A + B) + (A . B)", {{3, 1}, {7, 1}, {17, 1}}, "DeMorgan's Theorem."},
        // B . 1 + B . A taken out as B . (1 + A).
        {270, "= A + B . (1 + A)", {{2, 1}, {6, 1}}, "Distribution rule: Theorem 9."},
        {285, "= (A + B)", {{3, 1}, {7, 1}}, "1 + A = 1: Theorem 5b."},
        {300, "= (A . B)", {{3, 5}}, "DeMorgan's Theorem."},
    };
    int reasonX = 180;
    for (const Step& st : steps) {
        barredText(v - 5, st.y, QString::fromLatin1(st.expression), 12, st.bars);
        reasonX = std::max(reasonX, currentX() + 8);
    }
    for (const Step& st : steps) label(reasonX, st.y, st.reason, 0);
}

}  // namespace tavimo
