/*
 * Draws a flowchart symbol from primitive lines, circles and command strings, then places its
 * captions by offsets that belong to the chosen shape. DrawFlowchartSymbol passes the name to
 * drawOutline, which tests it branch by branch; the matching branch draws through the small
 * helpers and returns a CaptionPlaces. The captions depend on that result, so an unmatched name or
 * an error during the outline leaves them out. No state is kept here between calls, but the
 * current surface's pen colour is set to 0 at the end of each.
 */
#include "programming/flowchart.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <cmath>
#include <optional>

namespace tavimo {

using platform::ignoreErrors;
using platform::OleColor;

namespace {

// Arc angles in radians, running anticlockwise from the right. HalfPi to ThreeHalfPi is therefore
// the left half of a circle, and the same pair swapped is the right half, passing through 0.
constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float ThreeHalfPi = 4.712389f;
constexpr OleColor PaleYellow = platform::rgb(254, 243, 171);

// Where the captions of a symbol stand, relative to its anchor; a symbol
// without a second caption ignores the one it is given.
struct CaptionPlaces {
    // Both heights are measured down from the anchor, so StartEnd, which is anchored at its
    // centre, has a negative one.
    int first;
    std::optional<int> second;
    int secondAcross = 0;  // the second caption's centre, right of the anchor
};

// The colour number is put directly before the commands, so these must begin with a letter: colour
// 0 and "l38" make "c0l38", whereas a leading digit would be read as part of the colour.
void outline(int x, int y, OleColor colour, const char* commands) {
    DrawCommandString(static_cast<float>(x), static_cast<float>(y),
                      QStringLiteral("c") + FormatInteger(static_cast<std::int32_t>(colour)) +
                          QString::fromLatin1(commands));
}

// With the fourth argument 0, DrawLine takes the last pair as extents; documentOutline passes -1
// there and gives an end point instead.
void line(int x1, int y1, int dx, int dy, OleColor colour) {
    DrawLine(0, static_cast<float>(x1), static_cast<float>(y1), 0, static_cast<float>(dx),
             static_cast<float>(dy), colour, QString());
}

void box(int x, int y, int w, int h, OleColor colour) {
    DrawLine(0, static_cast<float>(x), static_cast<float>(y), 0, static_cast<float>(w),
             static_cast<float>(h), colour, QStringLiteral("B"));
}

// Has to be called before the outline, which it would otherwise paint over. Its 20 units, centred
// on x, hide a flow line already drawn through the anchor.
void yellowCore(int x, int top, int height) {
    DrawLine(0, static_cast<float>(x - 10), static_cast<float>(top), 0, 20, static_cast<float>(height), PaleYellow,
             QStringLiteral("BF"));
}

// Leaving start and end at 0 draws the whole circle, as the connector does.
void circle(int x, int y, float radius, OleColor colour, float start = 0, float end = 0, float aspect = 0) {
    DrawCircle(0, static_cast<float>(x), static_cast<float>(y), radius, colour, start, end, aspect);
}

// The page with a wavy lower edge: 71 short lines from the left foot, one
// unit apart, 4 units up and down over a 360-degree wave every 90 units.
void documentOutline(int x, int y, OleColor colour) {
    line(x - 34, y, 68, 0, colour);
    line(x - 34, y, 0, 45, colour);
    line(x + 34, y, 0, 42, colour);
    float px = static_cast<float>(x - 34);
    float py = static_cast<float>(y + 45);
    for (int i = 0; i <= 70; ++i) {
        // Rounding keeps the wave on whole units. At i = 0 the offset is 0, at i = 22 (88 degrees)
        // it is 4 down, at i = 45 it is 0 again and at i = 67 it is 4 up.
        const double w = platform::roundHalfEven(4.0 * std::sin(4.0 * i * 3.14159265358979 / 180.0));
        const float nx = static_cast<float>(x - 34 + i);
        const float ny = static_cast<float>(y + 45 + w);
        // Each piece has its own guard and the position advances regardless, so a failure costs
        // one unit of the edge and not the rest of it.
        ignoreErrors([&] { DrawLine(0, px, py, -1, nx, ny, colour, QString()); });
        px = nx;
        py = ny;
    }
}

// Draws the outline of a known symbol and gives its caption places; nothing
// for an unknown name.
std::optional<CaptionPlaces> drawOutline(int x, int y, const QString& name, OleColor colour, int width) {
    if (name == QLatin1String("StartEnd")) {
        yellowCore(x, y - 12, 24);
        circle(x - 15, y, 15, colour, HalfPi, ThreeHalfPi);
        circle(x + 15, y, 15, colour, ThreeHalfPi, HalfPi);
        line(x - 15, y - 12, 30, 0, colour);
        line(x - 15, y + 12, 30, 0, colour);
        return CaptionPlaces{-7, std::nullopt};
    }
    if (name == QLatin1String("InputOutput")) {
        yellowCore(x, y, 30);
        // The path closes on its start: from x + 5 it runs to x - 35, down to x - 50, across to x
        // + 30, up to x + 45 and back.
        outline(x + 5, y, colour, "l40 m-15,30 r80 m15,-30 l40");
        // The lower caption stands under the middle of the slanted sides
        // there, which lies left of the top's: centred on the anchor a
        // long one ("Second No.") reaches the right side at a larger step.
        return CaptionPlaces{3, 15, -5};
    }
    if (name == QLatin1String("ComputerProcess")) {
        yellowCore(x, y, 40);
        box(x - width / 2, y, width, 40, colour);
        return CaptionPlaces{7, 21};
    }
    if (name == QLatin1String("manual process")) {
        // The shape is 25 deep and the caption stands at 28, below it; the symbols without a
        // yellow core mostly follow this pattern.
        outline(x, y, colour, "l38 m8,25 r60 m8,-25 l38");
        return CaptionPlaces{28, std::nullopt};
    }
    if (name == QLatin1String("Decision")) {
        yellowCore(x, y, 43);
        outline(x, y, colour, "m-38,22 m38,22 m38,-22 m-38,-22");
        // The first caption stands low enough to keep clear of the upper
        // sides of the outline as it grows with Scale Up.
        return CaptionPlaces{10, 20};
    }
    if (name == QLatin1String("connector")) {
        circle(x, y, 10, colour);
        return CaptionPlaces{15, std::nullopt};
    }
    if (name == QLatin1String("Document")) {
        documentOutline(x, y, colour);
        return CaptionPlaces{55, std::nullopt};
    }
    if (name == QLatin1String("complex process")) {
        box(x - 30, y, 60, 25, colour);
        box(x - 20, y, 40, 25, colour);
        return CaptionPlaces{28, std::nullopt};
    }
    if (name == QLatin1String("sort process")) {
        // The n prefix draws the middle line and returns to the left corner. Without it the lower
        // half would start from the right corner and the diamond would not close.
        outline(x, y, colour, "m-18,15 nr36 m18,15 m18,-15 m-18,-15");
        return CaptionPlaces{33, std::nullopt};
    }
    if (name == QLatin1String("manual input")) {
        outline(x, y, colour, "m-30,5 d15 r60 u25 m-30,5");
        return CaptionPlaces{28, std::nullopt};
    }
    if (name == QLatin1String("communication link")) {
        outline(x - 30, y, colour, "m60,10 m-50,10 m60,10");
        return CaptionPlaces{33, std::nullopt};
    }
    if (name == QLatin1String("magnetic disk")) {
        circle(x, y, 20, colour, 0, 0, 0.5f);
        // Only the lower half is drawn, 5 units down, which gives the disk its second front rim.
        circle(x, y + 5, 20, colour, Pi, 0, 0.5f);
        circle(x, y + 30, 20, colour, 0, 0, 0.5f);
        line(x - 20, y, 0, 30, colour);
        line(x + 20, y, 0, 30, colour);
        return CaptionPlaces{45, std::nullopt};
    }
    if (name == QLatin1String("magnetic tape")) {
        circle(x, y, 20, colour);
        line(x, y + 17, 30, 0, colour);
        return CaptionPlaces{25, std::nullopt};
    }
    if (name == QLatin1String("on line storage")) {
        // Both arcs are right halves, so the left side curves inwards and the right side outwards.
        circle(x - 30, y, 20, colour, ThreeHalfPi, HalfPi, 1.6f);
        circle(x + 30, y, 20, colour, ThreeHalfPi, HalfPi, 1.6f);
        line(x - 30, y - 16, 60, 0, colour);
        line(x - 30, y + 16, 60, 0, colour);
        return CaptionPlaces{25, std::nullopt};
    }
    if (name == QLatin1String("visual display")) {
        // The two arcs, ending at 160 degrees and starting at 203, meet about 37 units left of the
        // anchor and form the pointed side.
        circle(x + 10, y + 13, 50, colour, HalfPi, 2.7925267f, 0.8f);
        circle(x + 10, y - 12, 50, colour, 3.5430183f, ThreeHalfPi, 0.8f);
        circle(x + 20, y, 25, colour, ThreeHalfPi, HalfPi, 2.5f);
        line(x + 10, y - 20, 13, 0, colour);
        line(x + 10, y + 20, 13, 0, colour);
        return CaptionPlaces{25, std::nullopt};
    }
    if (name == QLatin1String("off page connector")) {
        outline(x, y, colour, "l20 d15 m20,12 m20,-12 u15 l20");
        return CaptionPlaces{29, std::nullopt};
    }
    if (name == QLatin1String("off line storage")) {
        outline(x, y, colour, "l15 m15,20 m15,-20 l15");
        return CaptionPlaces{29, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

// These spellings repeat those tested in drawOutline, so a new symbol needs an entry in both.
QStringList FlowchartSymbolNames() {
    return {QStringLiteral("StartEnd"),        QStringLiteral("InputOutput"),      QStringLiteral("ComputerProcess"),
            QStringLiteral("Decision"),        QStringLiteral("manual process"),   QStringLiteral("connector"),
            QStringLiteral("Document"),        QStringLiteral("complex process"),  QStringLiteral("sort process"),
            QStringLiteral("manual input"),    QStringLiteral("communication link"), QStringLiteral("magnetic disk"),
            QStringLiteral("magnetic tape"),   QStringLiteral("on line storage"),  QStringLiteral("visual display"),
            QStringLiteral("off page connector"), QStringLiteral("off line storage")};
}

void DrawFlowchartSymbol(int x, int y, const QString& symbolName, const QString& caption1,
                         const QString& caption2, OleColor colour, int processWidth) {
    std::optional<CaptionPlaces> places;
    // An error partway through leaves places empty, so a half-drawn symbol gets no captions.
    ignoreErrors([&] { places = drawOutline(x, y, symbolName, colour, processWidth); });
    if (places) {
        ignoreErrors([&] { PrintTextCentred(x, y + places->first, caption1, colour, 8, 0, 0); });
        if (places->second)
            ignoreErrors([&] { PrintTextCentred(x + places->secondAcross, y + *places->second, caption2, colour, 8, 0, 0); });
    }
    // Guarded separately, so the colour is reset even when the drawing above has failed.
    ignoreErrors([] { CurrentSurface().setForeColor(0); });
}

}  // namespace tavimo
