#pragma once
// A drawing surface in the classic style: a persistent image (what is drawn stays
// until Cls), a user scale, a pen state and a current point. Every drawing
// operation is also kept in a record, so tests can check what was drawn.
#include "platform/colour.h"
#include "platform/fonts.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct DrawItem {
    enum class Kind { Line, Box, FilledBox, Circle, Arc, Pie, Point, Text, Picture };
    Kind kind = Kind::Line;
    QPointF p1;  // line start, box corner, circle centre, text top-left, picture top-left
    QPointF p2;  // line end, opposite box corner, picture size
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    double aspect = 1;
    OleColor colour = 0;      // pen or text colour
    OleColor fillColour = 0;  // interior of closed figures when filled
    bool filled = false;      // interior painted (filled box, or fill style solid)
    int width = 1;
    int style = 0;
    int drawMode = 13;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double textWidth = 0;  // in user units
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class LineKind { Line, Box, FilledBox };
    // Draw modes: copy pen, merge pen (pen colour OR the pixel already
    // there), xor pen, not-xor pen, invert.
    static constexpr int CopyPen = 13;
    static constexpr int MergePen = 15;
    static constexpr int XorPen = 7;
    static constexpr int NotXorPen = 10;
    static constexpr int Invert = 6;

    explicit PictureBox(QWidget* parent = nullptr);

    // Scale: user units across and down. Without a user scale the unit is a pixel.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleWidth(double w);
    void setScaleHeight(double h);
    void setScale(double w, double h);
    void resetScale();
    // The user coordinates of the left and top edges (0 unless set).
    double ScaleLeft() const { return m_scaleLeft; }
    double ScaleTop() const { return m_scaleTop; }
    void setScaleLeft(double x) { m_scaleLeft = x; }
    void setScaleTop(double y) { m_scaleTop = y; }
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    // Pen and fill state.
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor c) { m_foreColor = c; }
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor c);
    OleColor FillColor() const { return m_fillColor; }
    void setFillColor(OleColor c) { m_fillColor = c; }
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int s);  // 0 solid, 1 transparent (2..7 hatches draw as transparent)
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w);  // at least 1, else error 380
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int s);  // 0..6, else error 380
    int DrawMode() const { return m_drawMode; }
    void setDrawMode(int m);   // 1..16, else error 380
    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // Font.
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& n) {
        if (n != m_fontName) m_font.reset();
        m_fontName = n;
    }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double s);  // points, above 0 and below 2048, else error 380
    bool FontBold() const { return m_bold; }
    void setFontBold(bool b) {
        if (b != m_bold) m_font.reset();
        m_bold = b;
    }
    bool FontItalic() const { return m_italic; }
    void setFontItalic(bool b) {
        if (b != m_italic) m_font.reset();
        m_italic = b;
    }
    bool FontUnderline() const { return m_underline; }
    void setFontUnderline(bool b) {
        if (b != m_underline) m_font.reset();
        m_underline = b;
    }
    QFont currentFont() const;

    // Drawing. Without a colour the fore colour is used.
    void Line(double x1, double y1, double x2, double y2, std::optional<OleColor> colour = {},
              LineKind kind = LineKind::Line);
    void LineFromCurrent(double x2, double y2, std::optional<OleColor> colour = {},
                         LineKind kind = LineKind::Line);
    void Circle(double x, double y, double radius, std::optional<OleColor> colour = {},
                double aspect = 1.0);
    // Arc from start to end angle (radians, counter-clockwise from 3 o'clock). A
    // negative angle also draws the radius to it; two negative angles close a pie.
    // Angles outside -2pi..2pi raise error 5.
    void Arc(double x, double y, double radius, std::optional<OleColor> colour, double start,
             double end, double aspect = 1.0);
    void PSet(double x, double y, std::optional<OleColor> colour = {});
    // Prints at the current point; with newline the current point moves to the
    // start of the next line, otherwise just right of the text.
    void Print(const QString& text, bool newline = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;
    void Cls();
    // The surface may share the picture's pixels rather than copy them (a
    // picture covering all of a cleared surface): a picture made on pixels it
    // does not own must be on pixels that last, as a resource's do.
    void PaintPicture(const QImage& picture, double x, double y, double w = -1, double h = -1);
    QImage Image() const;

    // What was drawn since the last Cls.
    const std::vector<DrawItem>& drawn() const { return m_drawn; }
    std::vector<const DrawItem*> drawnTexts() const;
    // Records drawing without painting pixels: benchmarks and tests of geometry.
    void setRecordOnly(bool on) { m_recordOnly = on; }

    QSize sizeHint() const override { return {200, 150}; }

    // Size writes through the surface. Every resize that may set the height is
    // counted (one that changes only the width is not), even when the height
    // stays: a service that scales the surface tells by the count whether its
    // caller set a height since it last sized it.
    void resize(int w, int h);
    void resize(const QSize& size) { resize(size.width(), size.height()); }
    quint64 heightWrites() const { return m_heightWrites; }
    // Keys: a picture that takes them gets the keyboard focus from a click or
    // Tab (and from setFocus) and hands each typed character to KeyPress as
    // its Windows-1252 code (platform::typedCode); keys without one send nothing.
    void setTakesKeys(bool on);
    bool takesKeys() const { return m_takesKeys; }
    // The size the surface had at its last Cls: the size the drawing it holds
    // was made for (invalid before the first Cls). A service that changes the
    // surface's size tells by it whether the page must be drawn again.
    QSize clearedSize() const { return m_clearedSize; }

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void KeyPress(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPointF toPixels(double x, double y) const;
    QPointF toUnits(const QPointF& pixels) const;
    // The pen of a figure in this colour and the pen state, or of a text
    // (a plain pen of the colour): the last few are kept, as a page draws
    // most of its figures in a handful of pens.
    const QPen& pen(OleColor colour, bool forText = false) const;
    // Takes the picture as the image where it covers a cleared surface
    // exactly; false where it has to be drawn.
    bool coverWithPicture(const QImage& picture, const QRectF& target);
    // Draws a closed figure (draw(p) on the painter as set up) with its
    // outline pen and, if fill is set, its fill; smooth edges in CopyPen.
    template <typename Draw>
    void drawClosedFigure(QPainter& p, const QPen& outline, std::optional<QColor> fill, Draw draw);
    // The painter of the drawing operations, in the state a new painter on
    // the image has, with the draw mode's composition. One painter serves
    // every drawing until the image is next shown, read, cleared, filled or
    // made anew (endPainting): beginning a painter per figure cost more than
    // most figures.
    QPainter& painter();
    void endPainting() const;
    void record(DrawItem item);
    // One repaint asked for however many figures are drawn before it comes.
    void askRepaint();
    void drawBox(double x1, double y1, double x2, double y2, OleColor colour, LineKind kind);
    void ensureImage() const;
    const SurfaceFont& surfaceFont() const;

    mutable QImage m_image;
    // Declared after the image, so it ends before the image goes.
    mutable std::unique_ptr<QPainter> m_painter;
    QPainter::RenderHints m_newPainterHints;  // the hints a painter on the image begins with
    bool m_repaintAsked = false;
    mutable std::shared_ptr<const SurfaceFont> m_painterFont;  // the font set on the painter
    struct KeptPen {
        OleColor colour = 0;
        int width = 0;  // 0: none kept here
        int style = 0;
        bool forText = false;
        QPen pen;
    };
    mutable KeptPen m_pens[4];
    mutable int m_nextPen = 0;
    QSize m_clearedSize;  // the widget's size at the last Cls
    std::vector<DrawItem> m_drawn;
    bool m_customScaleX = false;
    bool m_customScaleY = false;
    double m_scaleWidth = 0;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_scaleHeight = 0;
    OleColor m_foreColor = 0;
    OleColor m_backColor = rgb(255, 255, 255);
    OleColor m_fillColor = 0;
    int m_fillStyle = 1;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    int m_drawMode = CopyPen;
    double m_currentX = 0;
    double m_currentY = 0;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    mutable std::shared_ptr<const SurfaceFont> m_font;  // the font of the properties above, once asked for
    bool m_recordOnly = false;
    quint64 m_heightWrites = 0;
    bool m_takesKeys = false;
};

// Twips, the unit of window sizes: 15 to a pixel at 96 dots per inch.
constexpr int TwipsPerPixel = 15;
constexpr double PointsToPixels = 96.0 / 72.0;

}  // namespace platform
