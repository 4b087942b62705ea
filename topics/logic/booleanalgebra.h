#pragma once
// The topic window "BOOLEAN ALGEBRA": the postulates and laws of Boolean
// algebra, De Morgan's theorems and two pages of worked simplifications.
//
//   0 Boolean Postulates in logic 0 and 1.     4 Distributive Rules.
//   1 Commutative and Associative Rules.       5 De Morgan's Theorems.
//   2 Identity.                                6 Simplifying using Boolean Theorem's.
//   3 Absorption and Negating Rules.           7 Simplifying using DeMorgan's Theorem's.
//
// Every page prints its laws and draws small "live" gates beside them whose
// input and output levels follow the three inputs A, B and C; the action
// buttons toggle them and every press redraws the page. On the postulates
// page the one button shows or clears the column of gates instead.
#include "platform/colour.h"
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace tavimo {

using platform::OleColor;

class BooleanAlgebra : public TopicWindow {
    Q_OBJECT
public:
    BooleanAlgebra();

    static constexpr std::int16_t Slot = 88;
    static constexpr int SubTopicCount = 8;
    static QString pageTitle(int subTopic);

    // ---- The window's values ---------------------------------------------------
    // Levels of the inputs as texts: only "1" is logic 1, anything else
    // (the empty text too) is logic 0. Every choice of a sub-topic gives
    // "1", "0", "0".
    QString InputA = QStringLiteral("1");
    QString InputB = QStringLiteral("0");
    QString InputC = QStringLiteral("0");
    // The postulates page draws its column of gates; kept across sub-topics.
    bool ShowGates = false;

    // ---- The pages -----------------------------------------------------------
    void DrawPostulates();
    void DrawCommutativeAssociative();
    void DrawIdentity();
    void DrawAbsorptionNegation();
    void DrawDistributive();
    void DrawDeMorgan();
    void DrawTheoremSimplification();
    void DrawDeMorganSimplification();

    // ---- The live gates the pages draw with ------------------------------------
    // Each input label is prefix & level, at (x - 75, ...) or, for an empty
    // prefix, at (x - 53, ...); the output digit at (x + 40, y - 6). The
    // colours are those of the two labels and of the output.
    void DrawLiveGateAND(int x, int y, const QString& prefix1, const QString& value1, const QString& prefix2,
                         const QString& value2, OleColor colour1, OleColor colour2, OleColor colour3);
    void DrawLiveGateOR(int x, int y, const QString& prefix1, const QString& value1, const QString& prefix2,
                        const QString& value2, OleColor colour1, OleColor colour2, OleColor colour3);
    void DrawLiveGateNAND(int x, int y, const QString& prefix1, const QString& value1, const QString& prefix2,
                          const QString& value2, OleColor colour1, OleColor colour2, OleColor colour3);
    void DrawLiveGateNOR(int x, int y, const QString& prefix1, const QString& value1, const QString& prefix2,
                         const QString& value2, OleColor colour1, OleColor colour2, OleColor colour3);
    void DrawLiveGateNOT(int x, int y, const QString& prefix, const QString& value, OleColor colour1,
                         OleColor colour2);

    // Level arithmetic on texts ("1" is logic 1, any other text logic 0);
    // the results are "1" or "0".
    static bool isHigh(const QString& level) { return level == QStringLiteral("1"); }
    static QString levelText(bool high) { return high ? QStringLiteral("1") : QStringLiteral("0"); }
    static QString andOf(const QString& a, const QString& b) { return levelText(isHigh(a) && isHigh(b)); }
    static QString orOf(const QString& a, const QString& b) { return levelText(isHigh(a) || isHigh(b)); }
    static QString nandOf(const QString& a, const QString& b) { return levelText(!(isHigh(a) && isHigh(b))); }
    static QString norOf(const QString& a, const QString& b) { return levelText(!(isHigh(a) || isHigh(b))); }
    static QString notOf(const QString& a) { return levelText(!isHigh(a)); }

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // Caption and, for pages 1 to 7, the three level buttons.
    void beginPage(int subTopic);
    void drawTwoInputGate(int kind, int x, int y, const QString& prefix1, const QString& value1,
                          const QString& prefix2, const QString& value2, OleColor colour1, OleColor colour2,
                          OleColor colour3);
    // Both circuits of (A + B) . (A + C) = A + (B . C), `rise` units above
    // their place on the distributive page.
    void drawSumsAgainstProduct(int rise, int lowerOrY, int productTextX, int productTextY);
    // A bar over `count` characters of a text from character `from`, `lift`
    // units above the text's top.
    struct BarredPart {
        int from, count, lift = 0;
    };
    // Prints a text (size 8) and bars its parts, placed from the measured
    // widths of the text so that each bar stands over its letters at every
    // zoom step; afterwards the current x is the end of the text.
    void barredText(int x, int y, const QString& text, OleColor colour, std::initializer_list<BarredPart> parts,
                    int bold = 0);
    // The heading of a half of the De Morgan page: the theorem's name, the
    // negated group under one bar, then "A", the operator and "B", each
    // barred, and the rule under it.
    struct TheoremHeading {
        int y;
        const char* name;
        const char* group;
        const char* op;
        const char* rule;
        OleColor colour;
    };
    void drawHeading(const TheoremHeading& heading);
    // A bar over the part of `text` (printed at x, y in size 8) that starts at
    // character `from` and runs for `count` characters, placed from the
    // measured widths of the text; `lift` units above the text's top.
    void barOverPart(int x, int y, const QString& text, int from, int count, OleColor colour, int bold,
                     int lift = 0);
    // The current x of CurrentPicture, in drawing units.
    static int currentX();
};

}  // namespace tavimo
