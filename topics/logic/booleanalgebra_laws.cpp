// The law pages of the Boolean algebra window: the postulates, the
// commutative and associative rules, identity, absorption and double
// negation, and the distributive rules. Every level is worked out from the
// window's inputs whenever a page draws.
#include "library/commandstring.h"
#include "library/gates.h"
#include "topics/logic/booleanalgebra.h"
#include "topics/logic/booleanalgebra_drawing.h"
#include "topics/logic/logicdrawing.h"

namespace tavimo {

using namespace logicdraw;
using namespace booleandraw;

// ---- Sub-topic 0: the postulates ----------------------------------------------------------

void BooleanAlgebra::DrawPostulates() {
    beginPage(0);
    step([] { DrawLine(0, 470, 25, 0, 190, 130, 11, QStringLiteral("BF")); });
    step([] { DrawLine(0, 470, 25, 0, 190, 130, 1, QStringLiteral("B")); });
    label(485, 40, "Boolean Gate Operators", 1, Bold);
    label(485, 60, "AND Gate.   [.]", 1, Bold);
    label(485, 80, "OR Gate.    [+]", 1, Bold);
    label(485, 110, "Logic Inversion", 1, Bold);
    label(485, 130, "NOT Gate.", 1, Bold);
    after(130, 5, "0", 1, Bold, 2);
    after(130, 5, "or", 1, Bold);
    after(130, 5, "1", 1, Bold, 2);

    struct Postulate {
        int y;
        const char* text;
        OleColor colour;
        const char* barred;  // printed 5 units after the text, with a bar
    };
    static constexpr Postulate Postulates[] = {
        {20, "Postulate 1a.     0 . 0 = 0", 5, nullptr}, {50, "Postulate 1b.     1 + 1 = 1", 5, nullptr},
        {80, "Postulate 2a.     0 . 1 = 0", 2, nullptr}, {110, "Postulate 2b.     1 + 0 = 1", 2, nullptr},
        {140, "Postulate 3a.     1 . 0 = 0", 6, nullptr}, {170, "Postulate 3b.     0 + 1 = 1", 6, nullptr},
        {200, "Postulate 4a.     1 . 1 = 1", 1, nullptr}, {230, "Postulate 4b.     0 + 0 = 0", 1, nullptr},
        {260, "Postulate 5a.     0 = ", 4, "1"},           {290, "Postulate 5b.     1 = ", 4, "0"},
    };
    for (const Postulate& p : Postulates) {
        label(30, p.y, p.text, p.colour, Bold);
        if (p.barred) after(p.y, 5, p.barred, p.colour, Bold, 2);
    }
    for (int y : {70, 130, 190, 250}) hline(30, y, 300, 8);

    if (!ShowGates) {
        step([&] { Trigger(0).setText(QStringLiteral("Show Gates")); });
        return;
    }
    step([&] { Trigger(0).setText(QStringLiteral("Clear Gates")); });
    struct Gate {
        int y;
        bool isAnd;
        const char* level1;
        const char* level2;
    };
    static constexpr Gate Gates[] = {
        {25, true, "0", "0"},  {55, false, "1", "1"},  {85, true, "0", "1"},  {115, false, "1", "0"},
        {145, true, "1", "0"}, {175, false, "0", "1"}, {205, true, "1", "1"}, {235, false, "0", "0"},
    };
    const QString none;
    for (const Gate& g : Gates) {
        const QString l1 = QString::fromLatin1(g.level1), l2 = QString::fromLatin1(g.level2);
        if (g.isAnd) DrawLiveGateAND(280, g.y, none, l1, none, l2, 0, 0, 0);
        else DrawLiveGateOR(280, g.y, none, l1, none, l2, 0, 0, 0);
    }
    DrawLiveGateNOT(280, 270, none, QStringLiteral("0"), 0, 0);
    DrawLiveGateNOT(280, 300, none, QStringLiteral("1"), 0, 0);
}

// ---- Sub-topic 1: commutative and associative rules ----------------------------------------

void BooleanAlgebra::DrawCommutativeAssociative() {
    beginPage(1);
    const QString &A = InputA, &B = InputB, &C = InputC;
    const QString none;
    label(20, 20, "Commutative 1a.    A . B = B . A", 5, Bold);
    DrawLiveGateAND(350, 25, PA, A, PB, B, 4, 1, 5);
    DrawLiveGateAND(490, 25, PB, B, PA, A, 1, 4, 5);
    label(20, 35, "Inputs are interchangeable.", 0);
    label(20, 50, "Commutative 1b.    A + B = B + A", 5, Bold);
    DrawLiveGateOR(350, 55, PA, A, PB, B, 4, 1, 5);
    DrawLiveGateOR(490, 55, PB, B, PA, A, 1, 4, 5);
    separator(70);

    label(20, 80, "Associative 2a.   (A . B) . C = A . (B . C)", 2, Bold);
    label(20, 100, "Inputs can be grouped either way.", 0);
    DrawLiveGateAND(380, 110, PA, A, PB, B, 4, 1, 5);
    label(400, 90, "(A . B)", 5);
    DrawLiveGateAND(480, 140, none, andOf(A, B), PC, C, 15, 9, 2);
    label(500, 150, "(A . B) . C", 2);
    wire(415, 110, "c0 d24 r30");
    DrawLiveGateAND(210, 135, PA, A, none, andOf(B, C), 4, 15, 2);
    label(130, 173, "(B . C)", 5);
    DrawLiveGateAND(110, 165, PB, B, PC, C, 1, 9, 5);
    label(230, 145, "A . (B . C)", 2);
    wire(145, 165, "c0 u24 r30");
    separator(190);

    label(20, 200, "Associative 2b.   (A + B) + C = A + (B + C)", 4, Bold);
    label(20, 220, "Inputs can be grouped either way.", 0);
    DrawLiveGateOR(380, 240, PA, A, PB, B, 6, 3, 2);
    label(400, 220, "(A + B)", 2);
    DrawLiveGateOR(480, 270, none, orOf(A, B), PC, C, 15, 5, 4);
    label(500, 280, "(A + B) + C", 4);
    wire(415, 240, "c0 d24 r30");
    DrawLiveGateOR(210, 265, PA, A, none, orOf(B, C), 6, 15, 2);
    label(130, 303, "(B + C)", 2);
    DrawLiveGateOR(110, 295, PB, B, PC, C, 3, 5, 2);
    label(230, 275, "A + (B + C)", 4);
    wire(145, 295, "c0 u24 r30");
}

// ---- Sub-topic 2: identity ------------------------------------------------------------------

void BooleanAlgebra::DrawIdentity() {
    beginPage(2);
    const QString& A = InputA;
    const QString none;
    label(20, 20, "Identity 3a.    A.A = A", 5, Bold);
    label(20, 50, "Identity 3b.    A + A = A", 5, Bold);
    label(20, 35, "Output identical to inputs.", 0);
    DrawLiveGateAND(350, 25, PA, A, PA, A, 4, 1, 5);
    DrawLiveGateOR(350, 55, PA, A, PA, A, 1, 4, 5);
    separator(70);

    label(20, 85, "Defining 4a.    A.1 = A", 6, Bold);
    label(20, 115, "Defining 4b.    A + 0 = A", 6, Bold);
    label(20, 100, "Output reflects state of A.", 0);
    DrawLiveGateAND(350, 90, PA, A, none, QStringLiteral("1"), 3, 0, 4);
    DrawLiveGateOR(350, 120, PA, A, none, QStringLiteral("0"), 3, 0, 4);
    separator(135);

    label(20, 150, "Defining 5a.    A . 0 = 0", 1, Bold);
    label(20, 180, "Defining 5b.    A + 1 = 1", 1, Bold);
    label(20, 165, "Output inhibited by fixed logic state.", 0);
    DrawLiveGateAND(350, 155, PA, A, none, QStringLiteral("0"), 12, 0, 9);
    DrawLiveGateOR(350, 185, PA, A, none, QStringLiteral("1"), 12, 0, 9);
    separator(200);

    label(20, 215, "Complementary 6a.    A .", 9, Bold);
    after(215, 5, "A", 9, Bold, 2);
    after(215, 5, "= 0", 9, Bold);
    label(20, 245, "Complementary 6b.    A +", 9, Bold);
    after(245, 5, "A", 9, Bold, 2);
    after(245, 5, "= 1", 9, Bold);
    label(20, 230, "Output fixed as inputs reversed.", 0);
    // The second input is the complement of A: a bar over its letter.
    DrawLiveGateAND(350, 220, PA, A, PA, notOf(A), 5, 5, 12);
    barOverPart(275, 221, PA + notOf(A), 0, 1, 5, Plain);
    DrawLiveGateOR(350, 250, PA, A, PA, notOf(A), 5, 5, 12);
    barOverPart(275, 251, PA + notOf(A), 0, 1, 5, Plain);
    separator(265);
}

// ---- Sub-topic 3: absorption and double negation ------------------------------------------

void BooleanAlgebra::DrawAbsorptionNegation() {
    beginPage(3);
    const QString &A = InputA, &B = InputB;
    const QString none;
    label(20, 20, "Absorption 7a,b.   A + A . B = A  :  A . (A + B) = A", 12, Bold);
    label(20, 40, "Output is dependent only on A.", 0);
    label(20, 55, "B is don't care.", 0);
    DrawLiveGateOR(440, 55, PA, A, none, andOf(A, B), 1, 15, 12);
    label(360, 93, "(A . B)", 5);
    DrawLiveGateAND(340, 85, PA, A, PB, B, 1, 9, 5);
    label(460, 65, "A + (A . B)", 12);
    wire(375, 85, "c0 u24 r30");
    DrawLiveGateOR(110, 110, PA, A, PB, B, 1, 9, 5);
    label(130, 90, "(A + B)", 5);
    DrawLiveGateAND(210, 140, none, orOf(A, B), PA, A, 15, 1, 12);
    label(230, 150, "A . (A + B)", 12);
    wire(145, 110, "c0 d24 r30");
    separator(170);

    label(20, 185, "Negate 8.   A = ", 9, Bold);
    after(185, 0, "A", 9, Bold, 3);
    label(20, 205, "Double Negation Rule.", 0);
    step([] { DrawGateNOTSmall(90, 250); });
    step([] { DrawGateNOTSmall(160, 250); });
    label(75, 233, PA + A, 4);
    label(155, 233, notOf(A), 4);
    label(220, 233, notOf(notOf(A)), 4);
}

// ---- Sub-topic 4: the distributive rules ---------------------------------------------------

void BooleanAlgebra::DrawDistributive() {
    beginPage(4);
    const QString &A = InputA, &B = InputB, &C = InputC;
    const QString none;
    label(20, 20, "Distributive 9a.   A . (B + C) = (A . B) + (A . C)", 9, Bold);
    DrawLiveGateOR(110, 85, PB, B, PC, C, 3, 5, 2);
    label(230, 65, "A . (B + C)", 4);
    DrawLiveGateAND(210, 55, PA, A, none, orOf(B, C), 6, 15, 4);
    label(130, 93, "(B + C)", 2);
    wire(145, 85, "c0 u24 r30");
    DrawLiveGateAND(390, 60, PA, A, PB, B, 12, 6, 2);
    label(420, 40, "(A . B)", 2);
    DrawLiveGateAND(390, 120, PA, A, PC, C, 12, 5, 2);
    label(420, 130, "(A . C)", 2);
    DrawLiveGateOR(480, 90, none, andOf(A, B), none, andOf(A, C), 15, 15, 9);
    label(485, 60, "(A . B) + (A . C)", 9);
    wire(425, 120, "c0 u24 r30 bu12 l30 u24");
    separator(160);

    label(20, 170, "Distributive 9b.   (A + B) . (A + C) = A + (B . C)", 4, Bold);
    drawSumsAgainstProduct(0, 290, 200, 230);
}

// The two circuits of (A + B) . (A + C) = A + (B . C), which the distributive
// page draws and the second worked simplification draws again `rise` units
// higher: the OR gates at x 110 feeding an AND at 200 on the left, an AND of
// B and C feeding an OR with A on the right.
void BooleanAlgebra::drawSumsAgainstProduct(int rise, int lowerOrY, int productTextX, int productTextY) {
    const QString &A = InputA, &B = InputB, &C = InputC;
    const QString none;
    DrawLiveGateOR(110, 230 - rise, PA, A, PB, B, 3, 9, 1);
    label(140, 210 - rise, "(A + B)", 1);
    DrawLiveGateOR(110, lowerOrY, PA, A, PC, C, 3, 12, 5);
    label(140, 300 - rise, "(A + C)", 5);
    DrawLiveGateAND(200, 260 - rise, none, orOf(A, B), none, orOf(A, C), 15, 15, 4);
    label(productTextX, productTextY, "(A + B) . (A + C)", 4);
    wire(145, 290 - rise, "c0 u24 r30 bu12 l30 u24");
    DrawLiveGateAND(360, 265 - rise, PB, B, PC, C, 9, 12, 2);
    label(480, 245 - rise, "A + (B . C)", 4);
    DrawLiveGateOR(460, 235 - rise, PA, A, none, andOf(B, C), 3, 15, 4);
    label(380, 273 - rise, "(B . C)", 2);
    wire(395, 265 - rise, "c0 u24 r30");
}

}  // namespace tavimo
