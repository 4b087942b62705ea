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

int DrawRootOfFraction(int x, int y, int size, const QString& name, OleColor colour,
                       int showEquals, const QString& numerator, const QString& denominator,
                       int bold) {
    const RootFraction f = startRootFraction(x, y, size, name, colour, showEquals, numerator,
                                             denominator, bold);
    const int h = f.height;
    PrintText(addInt(f.left, f.stack.numeratorIndent), f.centre - h + 2, numerator, colour, size,
              bold, 0);
    PrintText(addInt(f.left, f.stack.denominatorIndent), addInt(f.centre, 1), denominator, colour,
              size, bold, 0);
    DrawLine(0, f.left, f.centre, 0, f.stack.width, 0, colour, QString());
    DrawCommandString(x + f.labelWidth, f.centre + h / 2.0f,
                      radical(colour, QStringLiteral("f5 m+5,-") + FormatInteger(CInt(1.8 * h)) +
                                          QStringLiteral("r") + FormatInteger(f.stack.width + 5)));
    return f.labelWidth;
}

int DrawFractionRootDenominator(int x, int y, int size, const QString& name, OleColor colour,
                                int showEquals, const QString& numerator,
                                const QString& denominator, int bold) {
    const RootFraction f = startRootFraction(x, y, size, name, colour, showEquals, numerator,
                                             denominator, bold);
    const int h = f.height;
    PrintText(addInt(f.left, f.stack.numeratorIndent), f.centre - h, numerator, colour, size,
              bold, 0);
    PrintText(addInt(f.left, f.stack.denominatorIndent), CInt(f.centre + h / 3.0), denominator,
              colour, size, bold, 0);
    DrawLine(0, f.left, f.centre, 0, f.stack.width, 0, colour, QString());
    DrawCommandString(x + f.labelWidth + h / 3.0f, f.centre + h,
                      radical(colour, QStringLiteral(" f5 m+5,-18 r") +
                                          FormatInteger(f.stack.width)));
    return f.labelWidth;
}

}  // namespace tavimo
