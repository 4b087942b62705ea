#include "library/draw.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"

namespace tavimo {

using platform::PictureBox;

namespace {

PictureBox& surface() {
    if (!CurrentPicture) throw platform::RuntimeError(91, QStringLiteral("Object variable not set"));
    return *CurrentPicture;
}

void resetPen(PictureBox& pic) {
    pic.setDrawStyle(0);
    pic.setDrawWidth(1);
    pic.setFillStyle(1);
    pic.setForeColor(0);
}

}  // namespace

OleColor ColourFromCode(OleColor colour) {
    if (colour >= 0 && (colour & ExactRgbMark)) return colour & 0xFFFFFF;
    if (colour == 7) return platform::SystemButtonFace;
    if (colour >= 0 && colour <= 15) return platform::qbColor(colour);
    return colour;
}

void SetDrawColour(OleColor colour) { surface().setForeColor(ColourFromCode(colour)); }

void DrawLine(int style, float x1, float y1, int absolute, float x2, float y2, OleColor colour,
              const QString& mode) {
    PictureBox& pic = surface();
    pic.setDrawStyle(0);
    SetDrawColour(colour);
    x1 += DrawXOffset;
    y1 *= DrawYScale;
    y2 *= DrawYScale;
    int penStyle = style;
    if (style > 10) {
        pic.setDrawWidth(style - 10);
        penStyle = 0;
    } else {
        pic.setDrawWidth(1);
    }

    using Kind = PictureBox::LineKind;
    if (absolute == 0 && (style == -2 || style == -3)) {
        if (style == -2) pic.LineFromCurrent(pic.CurrentX() + x2, pic.CurrentY() + y2);
        else pic.LineFromCurrent(x2 + DrawXOffset, y2);
        return;  // pen style 0, width 1 and the drawing colour stay
    }

    float ex, ey;
    if (absolute == -1) {
        ex = x2 + DrawXOffset;
        ey = y2;
    } else {
        ex = x1 + x2;
        ey = y1 + y2;
    }
    if (mode.isEmpty()) {
        pic.setDrawStyle(penStyle);
        pic.Line(x1, y1, ex, ey);
    } else if (mode == QLatin1String("B")) {
        pic.setDrawStyle(penStyle);
        pic.Line(x1, y1, ex, ey, std::nullopt, Kind::Box);
    } else if (mode == QLatin1String("BF")) {
        pic.Line(x1, y1, ex, ey, std::nullopt, Kind::FilledBox);
    } else if (mode == QLatin1String("BFS") && absolute != -1) {
        pic.Line(x1 + 2, y1 + 2, ex + 2, ey + 2, platform::OleColor(0), Kind::FilledBox);
        pic.Line(x1, y1, ex, ey, std::nullopt, Kind::FilledBox);
    }
    resetPen(pic);
}

void DrawCircle(float style, float x, float y, float radius, OleColor colour, float startAngle,
                float endAngle, float aspect) {
    DrawCircleKeepAspect(style, x, y, radius, colour, startAngle, endAngle, aspect);
}

void DrawCircleKeepAspect(float style, float x, float y, float radius, OleColor colour,
                          float startAngle, float endAngle, float& aspectRef) {
    using platform::ignoreErrors;
    if (!CurrentPicture) return;
    PictureBox& pic = *CurrentPicture;
    const float rawX = x;
    x += DrawXOffset;
    y *= DrawYScale;
    if (aspectRef == 0) aspectRef = 1;
    const float aspect = aspectRef;
    ignoreErrors([&] { SetDrawColour(colour); });
    if (style > 10) {
        ignoreErrors([&] { pic.setDrawWidth(platform::CInt(style - 10)); });
        style = 0;
    } else {
        pic.setDrawWidth(1);
    }
    const OleColor black = 0;

    auto solidFill = [&] {
        pic.setFillColor(pic.ForeColor());
        pic.setFillStyle(0);
    };
    if (style == -2 || style == -3) {
        solidFill();
        ignoreErrors([&] { pic.Circle(x, y, radius, std::nullopt, aspect); });
        pic.setFillStyle(1);
        if (style == -3) ignoreErrors([&] { pic.Circle(x, y, radius, black, aspect); });
        return;
    }
    if (style == -4 || style == -7) {
        solidFill();
        ignoreErrors([&] { pic.Arc(x, y, radius, std::nullopt, -startAngle, -endAngle, aspect); });
        pic.setFillStyle(1);
        if (style == -7)
            ignoreErrors([&] { pic.Arc(x, y, radius, black, -startAngle, -endAngle, aspect); });
        return;
    }
    if (style == -5) {
        solidFill();
        ignoreErrors([&] { pic.Arc(x, y, radius, std::nullopt, startAngle, endAngle, aspect); });
        pic.setFillStyle(1);
        ignoreErrors([&] { pic.Arc(x, y, radius, black, startAngle, endAngle, aspect); });
        return;
    }
    if (style == -6) {
        pic.setDrawWidth(2);
        const double cx = pic.CurrentX() + rawX;
        const double cy = pic.CurrentY() + y;
        ignoreErrors([&] { pic.Arc(cx, cy, radius, std::nullopt, startAngle, endAngle, aspect); });
        pic.setDrawWidth(1);
        return;
    }
    if (style == -9) {
        ignoreErrors([&] { pic.Arc(x, y, radius, black, startAngle, endAngle, aspect); });
        return;
    }
    ignoreErrors([&] { pic.setDrawStyle(platform::CInt(style)); });
    ignoreErrors([&] {
        if (startAngle != 0) pic.Arc(x, y, radius, std::nullopt, startAngle, endAngle, aspect);
        else pic.Circle(x, y, radius, std::nullopt, aspect);
    });
    pic.setDrawStyle(0);
    pic.setFillStyle(1);
    pic.setForeColor(0);
}

void DrawLineBy(int x, int y, int dx, int dy, OleColor colour) {
    DrawLine(0, x, y, 0, dx, -dy, colour, QString());
}

void DrawDot(int x, int y, OleColor colour) { DrawCircle(-2, x, y, 2, colour); }

void DrawLargeDot(int x, int y, OleColor colour) { DrawCircle(-2, x, y, 3, colour); }

}  // namespace tavimo
