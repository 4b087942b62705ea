#include "library/formula.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "tests/common/testsupport.h"
#include "tests/library/surfacefixture.h"

#include <cmath>

using namespace tavimo;
using platform::CInt;
using platform::DrawItem;
using platform::rgb;
using Kind = DrawItem::Kind;
using testing_support::findText;
using testing_support::itemsOf;

class FormulaTest : public SurfaceTest {
protected:
    // Width and height of a text in Verdana at the given points, as the surface measures.
    double widthAt(const QString& text, int points, bool bold = false) {
        useFont(points, bold);
        return box.TextWidth(text);
    }
    int heightAt(const QString& text, int points, bool bold = false) {
        useFont(points, bold);
        return CInt(box.TextHeight(text));
    }

private:
    void useFont(int points, bool bold) {
        box.setFontName("Verdana");
        box.setFontSize(points);
        box.setFontBold(bold);
        box.setFontItalic(false);
    }
};

TEST_F(FormulaTest, SubscriptIsSmallerAndLower) {
    DrawXOffset = 10;
    DrawYScale = 1.28f;
    const int total = PrintSubSupText(100, 50, "Xsub(c)", 4, 8, 0);
    const auto texts = box.drawnTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "X");
    EXPECT_EQ(texts[0]->fontSize, 9);
    EXPECT_EQ(texts[0]->p1, QPointF(110, 64));
    EXPECT_EQ(texts[0]->colour, rgb(128, 0, 0));
    EXPECT_EQ(texts[1]->text, "c");
    EXPECT_EQ(texts[1]->fontSize, 8);
    EXPECT_DOUBLE_EQ(texts[1]->p1.x(), 110 + CInt(texts[0]->textWidth));
    EXPECT_NEAR(texts[1]->p1.y(), 64 + 2 * 1.28, 1e-5);
    // Both parts count at the normal size.
    EXPECT_EQ(total, CInt(widthAt("c", 9) + widthAt("X", 9)));
    EXPECT_EQ(box.CurrentX(), 110 + total);
    EXPECT_EQ(box.ForeColor(), 0);
}

TEST_F(FormulaTest, MarkupSplitting) {
    struct Piece {
        const char* text;
        int points;
        double drop;  // below the head's top
    };
    struct Case {
        const char* text;
        std::vector<Piece> pieces;
    } cases[] = {
        {"tansup(-1)", {{"tan", 9, 0}, {"-1", 8, -2}}},
        {"  plain text ", {{"plain text", 9, 0}}},
        // A subscript wins even when a superscript marker comes first.
        {"asup(2)bsub(c)d", {{"asup(2)b", 9, 0}, {"c", 8, 2}, {"d", 9, 0}}},
        {"asub()b", {{"a", 9, 0}, {"b", 9, 0}}},
        {"sub(x)y", {{"x", 8, 2}, {"y", 9, 0}}},
        // Parentheses in the tail and inside the script are printed as they are.
        {"Isub((max) (peak)", {{"I", 9, 0}, {"(max", 8, 2}, {" (peak)", 9, 0}}},
    };
    for (const Case& c : cases) {
        box.Cls();
        const int total = PrintSubSupText(20, 30, c.text, 0, 8, 0);
        const auto texts = box.drawnTexts();
        ASSERT_EQ(texts.size(), c.pieces.size()) << c.text;
        double sum = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i]->text, c.pieces[i].text) << c.text;
            EXPECT_EQ(texts[i]->fontSize, c.pieces[i].points) << c.text;
            EXPECT_DOUBLE_EQ(texts[i]->p1.y(), 30 + c.pieces[i].drop) << c.text;
            sum += widthAt(texts[i]->text, 9);
        }
        EXPECT_EQ(total, CInt(sum)) << c.text;
    }
    // The tail follows the script's printed (smaller) width.
    box.Cls();
    PrintSubSupText(20, 30, "Vsub(out)put", 0, 8, -1);
    const auto t = box.drawnTexts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(t[2]->bold);
    EXPECT_DOUBLE_EQ(t[2]->p1.x(), 20 + CInt(t[0]->textWidth) + t[1]->textWidth);
}

TEST_F(FormulaTest, UnclosedMarkerFailsBeforePrinting) {
    try {
        PrintSubSupText(20, 30, "Vsub(out", 0, 8, 0);
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::err::IllegalCall);
    }
    EXPECT_TRUE(box.drawn().empty());
}

TEST_F(FormulaTest, FractionWithoutLabel) {
    const int right = DrawFraction(100, 50, 8, "", 0, 0, "1", "2200", 0);
    const DrawItem* num = findText(box, "1");
    const DrawItem* den = findText(box, "2200");
    ASSERT_TRUE(num && den);
    const int wn = CInt(num->textWidth), wd = CInt(den->textWidth);
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->p1, QPointF(108, 57));
    EXPECT_EQ(lines[0]->p2, QPointF(108 + wd, 57));
    EXPECT_EQ(den->p1, QPointF(108, 58));
    EXPECT_EQ(num->p1, QPointF(108 + CInt((wd - wn) / 2.0), 40));
    EXPECT_EQ(right, 108 + wd);
    EXPECT_EQ(box.CurrentX(), 108 + wd);
}

TEST_F(FormulaTest, FractionWithLabelAtALargerZoom) {
    FontIncrement = 3;  // the gap is 8 - 1.5 = 6.5, which rounds to 6
    DrawYScale = 1.28f;
    const int right = DrawFraction(100, 50, 8, "V", 12, -1, "1234", "5", -1);
    const DrawItem* label = findText(box, "V =");
    const DrawItem* num = findText(box, "1234");
    const DrawItem* den = findText(box, "5");
    ASSERT_TRUE(label && num && den);
    EXPECT_EQ(label->fontSize, 12);
    EXPECT_TRUE(num->bold && den->bold && label->bold);
    EXPECT_EQ(den->colour, rgb(255, 0, 0));
    const int wl = CInt(label->textWidth), wn = CInt(num->textWidth), wd = CInt(den->textWidth);
    const int bx = 100 + wl + 6;
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->p1.x(), bx, 1e-4);
    EXPECT_NEAR(lines[0]->p1.y(), 55 * 1.28, 1e-4);
    EXPECT_NEAR(lines[0]->p2.x(), bx + wn, 1e-4);
    EXPECT_EQ(num->p1, QPointF(bx, CInt(CInt(54 - 12 / 1.28f) * 1.28f)));
    EXPECT_EQ(den->p1, QPointF(bx + CInt((wn - wd) / 2.0), CInt(56 * 1.28f)));
    EXPECT_EQ(right, bx + wn);
}

TEST_F(FormulaTest, ReciprocalSumOfThreeTerms) {
    const int right = DrawReciprocalSum(100, 100, 8, "C", 1, 0, "C1", "C2", "C3", 0);
    const int h = heightAt("C", 9);
    // The equals sign is printed whatever the flag says.
    const DrawItem* label = findText(box, "C =");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->p1, QPointF(100, 100 - h));
    const int x1 = 100 + CInt(label->textWidth);

    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->p1.x(), x1 + 8);  // the first fraction has no label
    int pluses = 0, ones = 0;
    for (const DrawItem* t : box.drawnTexts()) {
        pluses += t->text == "+";
        ones += t->text == "1";
    }
    EXPECT_EQ(pluses, 2);
    EXPECT_EQ(ones, 4);
    // The second fraction's "+" stands 10 units after the first bar.
    const DrawItem* plus = findText(box, "+");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->p1, QPointF(lines[0]->p2.x() + 10, 100));

    const int cw = CInt(lines[2]->p2.x() - x1);
    const DrawItem& bar = *lines[3];
    EXPECT_DOUBLE_EQ(bar.p1.x(), x1 + h / 2.0);
    // The outer bar stands above every inner numerator, clear of its top.
    for (const DrawItem* t : box.drawnTexts())
        if (t->text == "1" && t->p1.y() > bar.p1.y() - h) { EXPECT_LT(bar.p1.y(), t->p1.y()) << "an inner 1 under the bar"; }
    EXPECT_LE(bar.p1.y(), 100 - h / 2.0);
    EXPECT_DOUBLE_EQ(bar.p2.x() - bar.p1.x(), cw);
    EXPECT_EQ(bar.colour, rgb(0, 0, 128));
    const auto texts = box.drawnTexts();
    const DrawItem& one = *texts.back();
    EXPECT_EQ(one.text, "1");
    // The outer "1" is centred over the sum and ends above the bar.
    EXPECT_EQ(one.p1.x(), CInt(x1 + cw / 2.0));
    EXPECT_LE(one.p1.y() + h, bar.p1.y());
    EXPECT_EQ(right, CInt(bar.p2.x()));
}

TEST_F(FormulaTest, SquareRootSign) {
    DrawSquareRoot(100, 100, 9, "V", 2, -1, "R", 0);
    const DrawItem* label = findText(box, "V =");
    const DrawItem* radicand = findText(box, "R");
    ASSERT_TRUE(label && radicand);
    // yc = 104 (104.5 to even); the texts stand at 99.5, rounded to 100.
    EXPECT_EQ(label->p1, QPointF(100, 100));
    const int wl = CInt(label->textWidth);
    EXPECT_EQ(radicand->p1, QPointF(100 + wl + 18, 100));
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    const double sx = 100 + wl + 2.25, sy = 113;
    EXPECT_NEAR(lines[0]->p1.x(), sx, 1e-4);
    EXPECT_NEAR(lines[0]->p1.y(), sy, 1e-4);
    EXPECT_NEAR(lines[0]->p2.y(), sy + 5, 1e-4);
    EXPECT_NEAR(lines[1]->p2.x(), sx + 10, 1e-4);
    EXPECT_NEAR(lines[1]->p2.y(), sy + 5 - 22, 1e-4);  // 2.5 x 9 = 22.5, to even
    EXPECT_NEAR(lines[2]->p2.x() - lines[2]->p1.x(), CInt(radicand->textWidth + 9), 1e-4);
    EXPECT_EQ(lines[2]->colour, rgb(0, 128, 0));
    EXPECT_EQ(box.ForeColor(), 0);
}

// The two root layouts: the label in front, the numerator over the bar and
// the denominator under it, the bar as wide as the wider, the narrower
// centred; the radical's tick and stroke between the label and the texts.
TEST_F(FormulaTest, RootOverAWholeFraction) {
    const int wl = DrawRootOfFraction(50, 100, 8, "r", 0, -1, "Sxy", "SxSy", 0);
    const DrawItem* label = findText(box, "r =");
    const DrawItem* num = findText(box, "Sxy");
    const DrawItem* den = findText(box, "SxSy");
    ASSERT_TRUE(label && num && den);
    EXPECT_EQ(wl, CInt(label->textWidth));  // the label's width, not a position
    const int wn = CInt(num->textWidth), wd = CInt(den->textWidth);
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    const DrawItem& bar = *lines[0];
    EXPECT_DOUBLE_EQ(bar.p2.x() - bar.p1.x(), std::max(wn, wd));
    EXPECT_EQ(den->p1.x(), bar.p1.x());
    EXPECT_EQ(num->p1.x(), bar.p1.x() + CInt((wd - wn) / 2.0));
    EXPECT_LT(PrintTextInkRows(CInt(num->p1.y()), "Sxy", 8, 0).bottom, bar.p1.y());
    EXPECT_GT(PrintTextInkRows(CInt(den->p1.y()), "SxSy", 8, 0).top, bar.p1.y());
    // The tick starts after the label; the top line runs over the numerator
    // from before the bar to past it.
    EXPECT_GE(lines[1]->p1.x(), 50 + wl);
    const DrawItem& top = *lines[3];
    EXPECT_LT(top.p1.y(), PrintTextInkRows(CInt(num->p1.y()), "Sxy", 8, 0).top);
    EXPECT_LT(top.p1.x(), bar.p1.x());
    EXPECT_GT(top.p2.x(), bar.p2.x());
}

TEST_F(FormulaTest, FractionWithARootDenominator) {
    const int wl = DrawFractionRootDenominator(50, 100, 8, "r", 4, 0, "Sxy", "SxSy", 0);
    const DrawItem* num = findText(box, "Sxy");
    const DrawItem* den = findText(box, "SxSy");
    const DrawItem* label = findText(box, "r");
    ASSERT_TRUE(label && num && den);
    EXPECT_EQ(wl, CInt(label->textWidth));
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    const DrawItem& bar = *lines[0];
    const DrawItem& top = *lines[3];
    EXPECT_DOUBLE_EQ(bar.p2.x() - bar.p1.x(), std::max(CInt(num->textWidth), CInt(den->textWidth)));
    // Numerator over the bar; the radical's top line under the bar and over
    // the denominator, reaching as far as the bar.
    EXPECT_LT(PrintTextInkRows(CInt(num->p1.y()), "Sxy", 8, 0).bottom, bar.p1.y());
    EXPECT_GT(top.p1.y(), bar.p1.y());
    EXPECT_LT(top.p1.y(), PrintTextInkRows(CInt(den->p1.y()), "SxSy", 8, 0).top);
    EXPECT_LE(top.p1.x(), den->p1.x());
    EXPECT_DOUBLE_EQ(top.p2.x(), bar.p2.x());
    EXPECT_GE(lines[1]->p1.x(), 50 + wl);
    EXPECT_EQ(top.colour, rgb(128, 0, 0));
}
