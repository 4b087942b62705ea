#include "library/formula.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavimo {

using platform::addInt;
using platform::CInt;
using platform::PictureBox;

namespace {

const QString kEquals = QStringLiteral(" = ");

int zoomStep() { return CInt(FontIncrement); }
int pointsFor(int size) { return addInt(addInt(size, zoomStep()), 1); }

// Verdana at size + zoom step + 1.
void setFormulaFont(PictureBox& pic, int size, int bold) {
    pic.setFontName(QStringLiteral("Verdana"));
    pic.setFontSize(pointsFor(size));
    pic.setFontBold(bold != 0);
    pic.setFontItalic(false);
}

QString labelOf(const QString& name, int showEquals) {
    return showEquals != 0 ? name + kEquals : name;
}

int roundedWidth(const PictureBox& pic, const QString& text) { return CInt(pic.TextWidth(text)); }

// The wider of numerator and denominator sets the bar; the narrower is centred.
struct Stack {
    int width = 0;
    int numeratorIndent = 0;
    int denominatorIndent = 0;
};

Stack stackOf(int numeratorWidth, int denominatorWidth) {
    Stack s;
    if (numeratorWidth > denominatorWidth) {
        s.width = numeratorWidth;
        s.denominatorIndent = CInt((numeratorWidth - denominatorWidth) / 2.0);
    } else {
        s.width = denominatorWidth;
        s.numeratorIndent = CInt((denominatorWidth - numeratorWidth) / 2.0);
    }
    return s;
}

// The radical sign's command string: colour, then the given strokes.
QString radical(OleColor colour, const QString& strokes) {
    return QStringLiteral("c") + FormatInteger(colour) + strokes;
}

// What the two root-of-a-fraction layouts share: the label printed plainly in
// front, and the measures of the two parts.
struct RootFraction {
    int height = 0;  // text height of the name
    int centre = 0;  // y of the bar
    int labelWidth = 0;
    int left = 0;  // x of the bar's left end
    Stack stack;
};

RootFraction startRootFraction(int x, int y, int size, const QString& name, OleColor colour,
                               int showEquals, const QString& numerator,
                               const QString& denominator, int bold) {
    PictureBox& pic = CurrentSurface();
    setFormulaFont(pic, size, bold);
    RootFraction f;
    const int wn = roundedWidth(pic, numerator);
    const int wd = roundedWidth(pic, denominator);
    f.height = CInt(pic.TextHeight(name));
    f.centre = CInt(y + f.height / 2.0);
    f.labelWidth = PrintText(x, CInt(f.centre - f.height / 2.0), labelOf(name, showEquals), colour,
                             size, bold, 0);
    f.stack = stackOf(wn, wd);
    f.left = addInt(addInt(x, f.labelWidth), f.height);
    return f;
}

}  // namespace

namespace {

// A text split at its one "sub(...)" or "sup(...)" part, with the part's
// shift in units of size.
struct SubSupParts {
    QString head, part, tail;
    float shift = 0;
};

SubSupParts splitSubSup(const QString& t) {
    SubSupParts s{t, {}, {}, 0};
    int marker = t.indexOf(QLatin1String("sub("));
    if (marker >= 0) {
        s.shift = DrawYScale / 4;
    } else {
        marker = t.indexOf(QLatin1String("sup("));
        if (marker >= 0) s.shift = -DrawYScale / 4;
    }
    if (marker >= 0) {
        const int close = t.indexOf(u')', marker + 4);
        if (close < 0) platform::raiseError(platform::err::IllegalCall);
        s.head = t.left(marker);
        s.part = t.mid(marker + 4, close - marker - 4);
        s.tail = t.mid(close + 1);
    }
    return s;
}

// The width PrintSubSupText returns: the three parts at the normal size.
int subSupWidth(const PictureBox& pic, const SubSupParts& s) {
    return CInt(pic.TextWidth(s.part) + pic.TextWidth(s.head) + pic.TextWidth(s.tail));
}

}  // namespace

int PrintSubSupText(int x, int y, const QString& text, OleColor colour, int size, int bold) {
    PictureBox& pic = CurrentSurface();
    const QString t = TrimBlanks(text);
    SetDrawColour(colour);
    const int xs = addInt(x, DrawXOffset);
    const int ys = CInt(static_cast<float>(y) * DrawYScale);
    const SubSupParts s = splitSubSup(t);

    setFormulaFont(pic, size, bold);
    pic.setCurrentX(xs);
    pic.setCurrentY(ys);
    pic.Print(s.head);
    const int wh = roundedWidth(pic, s.head);

    pic.setFontSize(addInt(size, zoomStep()));
    pic.setCurrentX(xs + wh);
    pic.setCurrentY(ys + static_cast<float>(size) * s.shift);
    pic.Print(s.part);
    const double wp = pic.TextWidth(s.part);

    pic.setFontSize(pointsFor(size));
    pic.setCurrentX(xs + wh + wp);
    pic.setCurrentY(ys);
    pic.Print(s.tail);

    const int total = subSupWidth(pic, s);
    pic.setCurrentX(xs + total);
    pic.setForeColor(0);
    return total;
}

int SubSupTextWidth(const QString& text, int size, int bold) {
    PictureBox& pic = CurrentSurface();
    const SubSupParts s = splitSubSup(TrimBlanks(text));
    setFormulaFont(pic, size, bold);
    return subSupWidth(pic, s);
}

int DrawFraction(int x, int y, int size, const QString& name, OleColor colour, int showEquals,
                 const QString& numerator, const QString& denominator, int bold) {
    PictureBox& pic = CurrentSurface();
    setFormulaFont(pic, size, bold);
    const int wn = roundedWidth(pic, numerator);
    const int wd = roundedWidth(pic, denominator);
    // The gap after the label and the drop of the bar below y.
    const int g = CInt(size - zoomStep() / 2.0);
    const int wl = PrintSubSupText(x, y, labelOf(name, showEquals), colour, size, bold);
    const Stack s = stackOf(wn, wd);
    const int bx = addInt(addInt(x, wl), g);
    const int below = addInt(y, g);
    DrawLine(0, bx, below - 1, 0, s.width, 0, colour, QString());
    const float above = static_cast<float>(below - 2) - 2.0f * g / DrawYScale;
    PrintText(addInt(bx, s.numeratorIndent), CInt(above), numerator, colour, size, bold, 0);
    PrintText(addInt(bx, s.denominatorIndent), below, denominator, colour, size, bold, 0);
    const int right = addInt(bx, s.width);
    pic.setCurrentX(right);
    return right;
}

int FractionWidth(int size, const QString& name, int showEquals, const QString& numerator,
                  const QString& denominator, int bold) {
    PictureBox& pic = CurrentSurface();
    setFormulaFont(pic, size, bold);
    const int wn = roundedWidth(pic, numerator);
    const int wd = roundedWidth(pic, denominator);
    const int g = CInt(size - zoomStep() / 2.0);
    return addInt(addInt(SubSupTextWidth(labelOf(name, showEquals), size, bold), g), stackOf(wn, wd).width);
}

int DrawReciprocalSum(int x, int y, int size, const QString& name, OleColor colour,
                      int /*showEquals*/, const QString& term1, const QString& term2,
                      const QString& term3, int bold) {
    PictureBox& pic = CurrentSurface();
    pic.setFontName(QStringLiteral("Verdana"));
    pic.setFontSize(addInt(zoomStep(), 9));
    pic.setFontBold(false);
    pic.setFontItalic(false);
    const int h = CInt(pic.TextHeight(name));

    PrintSubSupText(x, addInt(y, -h), name + kEquals, colour, size, bold);
    const int x1 = CInt(pic.CurrentX() - DrawXOffset);
    const QString one = QStringLiteral("1");
    DrawFraction(x1, y, size, QString(), colour, 0, one, term1, bold);
    DrawFraction(addInt(CInt(pic.CurrentX()), 10), y, size, QStringLiteral("+"), colour, 0, one,
                 term2, bold);
    DrawFraction(addInt(CInt(pic.CurrentX()), 10), y, size, QStringLiteral("+"), colour, 0, one,
                 term3, bold);
    const int cw = CInt(pic.CurrentX() - x1);

    // The outer bar stands clear above the inner numerators (where
    // DrawFraction puts them), and the outer "1" clear above the bar.
    const int g = CInt(size - zoomStep() / 2.0);
    const float innerTop = static_cast<float>(y + g - 2) - 2.0f * g / DrawYScale;
    const float bar = std::min(y - h / 2.0f, innerTop - 1);
    const float outerOne = std::min(y - 1.8f * h / DrawYScale, bar - 1 - h / DrawYScale);
    PrintText(CInt(x1 + cw / 2.0), CInt(std::floor(outerOne)), one, colour, size, bold, 0);
    DrawLine(0, x1 + h / 2.0f, bar, 0, cw, 0, colour, QString());
    return CInt(pic.CurrentX());
}

void DrawSquareRoot(int x, int y, int size, const QString& name, OleColor colour, int showEquals,
                    const QString& radicand, int bold) {
    PictureBox& pic = CurrentSurface();
    setFormulaFont(pic, size, bold);
    const int yc = CInt(y + size / 2.0);
    const int top = CInt(yc - size / 2.0);
    const int wl = PrintSubSupText(x, top, labelOf(name, showEquals), colour, size, bold);
    PrintText(addInt(addInt(x, wl), 2 * size), top, radicand, colour, size, bold, 0);
    const int bar = CInt(pic.TextWidth(radicand) + size);
    DrawCommandString(x + wl + size / 4.0f, yc + size,
                      radical(colour, QStringLiteral("f5 m+5,-") + FormatInteger(CInt(2.5 * size)) +
                                          QStringLiteral("r") + FormatInteger(bar)));
}

namespace {

// A pixel of the current surface in the caller's units, across and down.
double pixelAcross() { return CurrentSurface().unitsPerPixelX(); }
double pixelDown() {
    const double scale = DrawYScale == 0 ? 1.0 : static_cast<double>(DrawYScale);
    return CurrentSurface().unitsPerPixelY() / scale;
}

// The clear gap the lines of a formula keep from its texts, in pixels.
constexpr double ClearPixels = 2;

// The width of a radical sign's tick and stroke, in the caller's units.
constexpr int RadicalWidth = 10;

// The y at which a text whose ink ends `above` the given row prints, at most `at`.
int textEndingAbove(int at, double row, const QString& text, int size, int bold) {
    const TextInkRows ink = PrintTextInkRows(0, text, size, bold);
    return std::min(at, static_cast<int>(std::floor(row - ClearPixels * pixelDown() - ink.bottom)));
}

// The y at which a text whose ink starts below the given row prints, at least `at`.
int textStartingBelow(int at, double row, const QString& text, int size, int bold) {
    const TextInkRows ink = PrintTextInkRows(0, text, size, bold);
    return std::max(at, static_cast<int>(std::ceil(row + ClearPixels * pixelDown() - ink.top)));
}

// A radical sign: the tick up to (foot), the stroke up to the top line at
// (topX, top), and the top line on to `right`.
void drawRadical(OleColor colour, double topX, double top, double foot, double right) {
    const double footX = topX - RadicalWidth / 2.0;
    DrawCommandString(static_cast<float>(footX - RadicalWidth / 2.0), static_cast<float>(foot - RadicalWidth / 2.0),
                      radical(colour, QStringLiteral("f5 m+5,-") + QString::number(foot - top, 'f', 2) +
                                          QStringLiteral(" r") + QString::number(right - topX, 'f', 2)));
}

}  // namespace

int DrawRootOfFraction(int x, int y, int size, const QString& name, OleColor colour,
                       int showEquals, const QString& numerator, const QString& denominator,
                       int bold) {
    RootFraction f = startRootFraction(x, y, size, name, colour, showEquals, numerator,
                                       denominator, bold);
    const int h = f.height;
    // Room for the radical's tick and stroke between the label and the texts.
    f.left = std::max(f.left, static_cast<int>(std::ceil(x + f.labelWidth + RadicalWidth + 2 * ClearPixels * pixelAcross())));
    const int numeratorY = textEndingAbove(f.centre - h + 2, f.centre, numerator, size, bold);
    const int denominatorY = textStartingBelow(addInt(f.centre, 1), f.centre, denominator, size, bold);
    PrintText(addInt(f.left, f.stack.numeratorIndent), numeratorY, numerator, colour, size, bold, 0);
    PrintText(addInt(f.left, f.stack.denominatorIndent), denominatorY, denominator, colour, size, bold, 0);
    DrawLine(0, f.left, f.centre, 0, f.stack.width, 0, colour, QString());
    // The top line over the numerator's ink, the foot half a line below the bar.
    const double top = std::min(f.centre + h / 2.0 + 5 - CInt(1.8 * h),
                                PrintTextInkRows(numeratorY, numerator, size, bold).top - ClearPixels * pixelDown());
    drawRadical(colour, f.left - ClearPixels * pixelAcross(), top, f.centre + h / 2.0 + 5,
                f.left + f.stack.width + 5);
    return f.labelWidth;
}

int DrawFractionRootDenominator(int x, int y, int size, const QString& name, OleColor colour,
                                int showEquals, const QString& numerator,
                                const QString& denominator, int bold) {
    RootFraction f = startRootFraction(x, y, size, name, colour, showEquals, numerator,
                                       denominator, bold);
    const int h = f.height;
    f.left = std::max(f.left, static_cast<int>(std::ceil(x + f.labelWidth + RadicalWidth + 2 * ClearPixels * pixelAcross())));
    // The numerator ends clear above the bar; the radical's top line stands
    // clear below the bar and the denominator clear below that line.
    const int numeratorY = textEndingAbove(f.centre - h, f.centre, numerator, size, bold);
    const double top = f.centre + ClearPixels * pixelDown() + 1;
    const int denominatorY = textStartingBelow(CInt(f.centre + h / 3.0), top, denominator, size, bold);
    PrintText(addInt(f.left, f.stack.numeratorIndent), numeratorY, numerator, colour, size, bold, 0);
    PrintText(addInt(f.left, f.stack.denominatorIndent), denominatorY, denominator, colour, size, bold, 0);
    DrawLine(0, f.left, f.centre, 0, f.stack.width, 0, colour, QString());
    const double foot = PrintTextInkRows(denominatorY, denominator, size, bold).bottom + 1;
    drawRadical(colour, f.left + f.stack.denominatorIndent - ClearPixels * pixelAcross(), top, foot,
                f.left + f.stack.width);
    return f.labelWidth;
}

int DrawBracketedRows(int x, int y, int rowStep, int columnStep, const std::vector<QStringList>& rows,
                      OleColor colour, int size, int bold) {
    PictureBox& pic = CurrentSurface();
    std::size_t columns = 0;
    for (const QStringList& row : rows) columns = std::max(columns, static_cast<std::size_t>(row.size()));
    std::vector<int> widest(columns, 0);
    for (const QStringList& row : rows)
        for (qsizetype j = 0; j < row.size(); ++j)
            widest[static_cast<std::size_t>(j)] = std::max(widest[static_cast<std::size_t>(j)], PrintTextWidth(row[j], size, bold));
    const int blank = PrintTextWidth(QStringLiteral("n"), size, bold);
    std::vector<int> columnX(columns, x);
    for (std::size_t j = 1; j < columns; ++j)
        columnX[j] = std::max(x + static_cast<int>(j) * columnStep, columnX[j - 1] + widest[j - 1] + blank);
    const int right = columns == 0 ? x : columnX.back() + widest.back();

    float top = 0, bottom = 0;
    bool inked = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int rowY = y + static_cast<int>(k) * rowStep;
        for (qsizetype j = 0; j < rows[k].size(); ++j) {
            const QString& cell = rows[k][j];
            if (TrimBlanks(cell).isEmpty()) continue;
            const TextInkRows ink = PrintTextInkRows(rowY, cell, size, bold);
            top = inked ? std::min(top, ink.top) : ink.top;
            bottom = inked ? std::max(bottom, ink.bottom) : ink.bottom;
            inked = true;
            PrintText(columnX[static_cast<std::size_t>(j)], rowY, cell, colour, size, bold, 0);
        }
    }
    if (!inked) return right;

    // Each bracket is an arc of 60 degrees whose chord is as long as its
    // radius: the rows' ink with a pixel above and below. Its tips stand two
    // pixels beside the cells and it bulges away from them.
    const double perPixelX = pic.unitsPerPixelX(), perPixelY = pic.unitsPerPixelY();
    const double yScale = DrawYScale == 0 ? 1.0 : static_cast<double>(DrawYScale);
    const double upper = top - perPixelY / yScale, lower = bottom + perPixelY / yScale;
    const double radius = (lower - upper) * yScale / perPixelY * perPixelX;
    const double tip = radius * std::cos(std::numbers::pi / 6);
    const double gap = 3 * perPixelX;
    const float middle = static_cast<float>((upper + lower) / 2);
    constexpr float Degree = static_cast<float>(std::numbers::pi / 180);
    DrawCircle(0, static_cast<float>(x - gap + tip), middle, static_cast<float>(radius), colour, 150 * Degree, 210 * Degree);
    const double closing = right + gap - tip;
    DrawCircle(0, static_cast<float>(closing), middle, static_cast<float>(radius), colour, 330 * Degree, 30 * Degree);
    return static_cast<int>(std::ceil(closing + radius));
}

}  // namespace tavimo
