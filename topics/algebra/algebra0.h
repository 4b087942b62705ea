#pragma once
// The topic window "ALGEBRA 0": worked algebra examples filled with the
// student's numbers.
//
//   0 Simplest of Algebra.         4 Solving Addition and Subtraction Equations.
//   1 Balancing an Equation.       5 Solving Multiplication and Division Equations.
//   2 Algebra Rules.               6 Simplify an Expression by Combining Like Terms.
//   3 Order of Operations.         7 Solving more Complex Equations.
//
// No contents position opens it: the main window's "More Topics" menu does.
// Its action buttons step through the rules, draw a new random example or
// open the algebra editor. Show calculations on the rules page redraws the
// page with the worked values (InlineCalculations) instead of opening the
// calculations window.
//
// The random examples (sub-topics 3 and 6) are drawn when the sub-topic is
// chosen and on "New Values", from the program's random service, seeded once;
// every other redraw (resize, zoom, Print, Copy) shows the same example.
#include "shell/topicwindow.h"

#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tavimo {

class Algebra0 : public TopicWindow {
    Q_OBJECT
public:
    Algebra0();

    static constexpr std::int16_t Slot = 137;
    static constexpr int SubTopicCount = 8;
    static const char* const PageTitles[SubTopicCount];
    // Tests that seed the random service themselves say so before opening.
    static void randomNumbersSeeded();

    // ---- The window's values --------------------------------------------------
    // Typed values are held as doubles: each one's shortest text is the
    // number the student typed, and the pages work with that decimal exactly.
    double VariableA = 0;  // a and b of the rules page; the order-of-operations page's a and b
    double VariableB = 0;
    double VariableC = 0;  // c, d, n and the exponent e of the order-of-operations page
    double VariableD = 0;
    std::int16_t VariableN = 0;
    std::int16_t ExponentE = 0;
    std::array<double, 8> ValueN{};  // N1 .. N8 (ValueN[0] is N1)
    std::int16_t ExampleIndex = 0;  // the rules page shows rules 1 .. ExampleIndex + 1
    double RectangleWidth = 0;      // centimetres
    double RectangleHeight = 0;
    std::array<std::int16_t, 7> LikeTerms{};  // r1 .. r7 of the like-terms page

    void Proc_1() override;

    // ---- Pages ------------------------------------------------------------------
    void DrawSimplestAlgebra();
    void DrawBalancedEquation();
    void DrawShorthandRules();
    void DrawOrderOfOperations();
    void DrawAddSubtractEquations();
    void DrawMultiplyDivideEquations();
    void DrawLikeTerms();
    void DrawComplexEquation();
    void reasonWithin(const QString& text, int y, platform::OleColor colour, int size = 8);

    // ---- Fitting the worked lines to the picture ----------------------------
    // Long figures (every digit typed) make long lines: a page sets its lines
    // in the largest type, from its own down to SmallestSize, in which they
    // stand inside the picture and clear of each other.
    static constexpr int SmallestSize = 5;
    int pictureRight();
    int sizeThatFits(int size, const std::function<bool(int)>& fits, int smallest = SmallestSize);
    static QStringList workedParts(const QString& text);
    int fractionWidth(const QString& top, const QString& bottom, int size, int showEquals = 0);
    QStringList reasonLines(int x, const QString& text, int size);
    bool reasonFits(int x, const QString& text, int size);
    QStringList rowsWithin(int x, int right, const QString& text, int size, int bold);
    int printWithin(int x, int y, const QString& text, platform::OleColor colour, int size, int bold, int right);

    // New random numbers for the example of sub-topic 3 or 6.
    void drawNewExample(int subTopic);

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    bool triggerAction(int subTopic, int index) override;

private:
    double* valueOf(int subTopic, int index);
    int valueCount(int subTopic) const;
    void placeValueColumns(int subTopic);
    void openAlgebraEditor();
    void showValue(int subTopic, int index);
    static QString valueText(int subTopic, double value);
    void DrawHangingWeight(int x, int y, const QString& label);

    // The value buttons' and value boxes' places as the frame lays them out.
    std::vector<QRect> m_buttonPlaces;
    std::vector<QRect> m_labelPlaces;
};

}  // namespace tavimo
