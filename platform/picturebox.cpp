#include "platform/picturebox.h"

#include "platform/ansi.h"
#include "platform/runtimeerror.h"
#include "platform/windowentry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStringList>
#include <cmath>
#include <unordered_map>

namespace platform {

namespace {

constexpr int DotsPerMeter96 = 3780;  // 96 dots per inch
constexpr double TwoPi = 6.283185307179586;

QPainter::CompositionMode compositionFor(int drawMode) {
    switch (drawMode) {
    case PictureBox::MergePen: return QPainter::RasterOp_SourceOrDestination;
    case PictureBox::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case PictureBox::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case PictureBox::Invert: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// A small disc (a dot on a wire, a stack of thin ellipses) costs Qt more to
// set up than to fill. A disc whose outline and inside are one colour is
// drawn once, smoothed, onto a small clear picture kept for its colour, size
// and position within a pixel (to a sixteenth), and that picture is laid on
// the surface at its whole-pixel place.
constexpr double SmallDiscRadius = 12;  // pixels
constexpr int SpriteSteps = 16;        // per pixel

struct DiscKey {
    QRgb colour;
    int rx;
    int ry;
    int fx;
    int fy;
    bool operator==(const DiscKey& o) const {
        return colour == o.colour && rx == o.rx && ry == o.ry && fx == o.fx && fy == o.fy;
    }
};

struct DiscKeyHash {
    size_t operator()(const DiscKey& k) const {
        return qHashMulti(0, k.colour, k.rx, k.ry, k.fx, k.fy);
    }
};

struct DiscSprite {
    QImage image;
    QPoint offset;  // of the picture's top left from the centre's whole pixel
};

const DiscSprite& discSprite(const DiscKey& key) {
    static std::unordered_map<DiscKey, DiscSprite, DiscKeyHash> kept;
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= 1024) kept.clear();
    const double rx = double(key.rx) / SpriteSteps;
    const double ry = double(key.ry) / SpriteSteps;
    const int mx = int(std::ceil(rx)) + 2;
    const int my = int(std::ceil(ry)) + 2;
    DiscSprite s;
    s.image = QImage(2 * mx + 1, 2 * my + 1, QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::transparent);
    s.offset = QPoint(-mx, -my);
    {
        QPainter p(&s.image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = QColor::fromRgb(key.colour);
        p.setPen(QPen(colour));
        p.setBrush(colour);
        p.drawEllipse(QPointF(mx + double(key.fx) / SpriteSteps, my + double(key.fy) / SpriteSteps), rx, ry);
    }
    return kept.emplace(key, std::move(s)).first->second;
}

// Lays a small disc of one colour from its kept picture; false where the disc
// is not small (or lies far off the surface) and is drawn as any figure.
bool drawSmallDisc(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour) {
    if (!(rx >= 0 && ry >= 0 && rx <= SmallDiscRadius && ry <= SmallDiscRadius)) return false;
    if (!(std::fabs(centre.x()) < 1e6 && std::fabs(centre.y()) < 1e6)) return false;
    const double sx = std::round(centre.x() * SpriteSteps) / SpriteSteps;
    const double sy = std::round(centre.y() * SpriteSteps) / SpriteSteps;
    const QPoint whole(int(std::floor(sx)), int(std::floor(sy)));
    const DiscKey key{colour.rgb(), int(std::lround(rx * SpriteSteps)), int(std::lround(ry * SpriteSteps)),
                      int(std::lround((sx - whole.x()) * SpriteSteps)), int(std::lround((sy - whole.y()) * SpriteSteps))};
    const DiscSprite& sprite = discSprite(key);
    p.drawImage(whole + sprite.offset, sprite.image);
    return true;
}

// A level or upright line of a solid one-pixel pen with flat ends, not
// smoothed, covers the same pixels as a rectangle one pixel across: along the
// line from the pixel nearest its start up to, not including, the pixel
// nearest its end; across it the pixel it lies in. Qt takes each coordinate
// to a 64th of a pixel first, cut towards zero. Filled as that rectangle the
// line costs a fraction of a line through the painter: a page of paper
// symbols drawn in short upright strokes draws in a third less time. False
// where the line is not such a line, or covers no pixel, or is shorter than a
// 32nd of a pixel; it is then drawn the usual way.
bool fillLevelOrUprightLine(QPainter& p, const QPen& pen, QPointF from, QPointF to) {
    if (pen.style() != Qt::SolidLine || pen.width() != 1 || pen.capStyle() != Qt::FlatCap ||
        p.testRenderHint(QPainter::Antialiasing))
        return false;
    constexpr double Far = 1e6;
    if (!(std::fabs(from.x()) < Far && std::fabs(from.y()) < Far && std::fabs(to.x()) < Far && std::fabs(to.y()) < Far))
        return false;
    const bool upright = from.x() == to.x();
    const bool level = from.y() == to.y();
    if (upright == level) return false;
    double start = upright ? from.y() : from.x();
    double end = upright ? to.y() : to.x();
    if (std::fabs(end - start) < 1.0 / 32) return false;
    if (end < start) std::swap(start, end);
    auto sixtyFourths = [](double v) { return static_cast<int>(v * 64.0); };
    const int across = sixtyFourths(upright ? from.x() : from.y()) >> 6;
    const int first = (sixtyFourths(start) + 32) >> 6;
    const int past = (sixtyFourths(end) + 32) >> 6;
    if (past <= first) return false;
    const QRect strip = upright ? QRect(across, first, 1, past - first) : QRect(first, across, past - first, 1);
    p.fillRect(strip, pen.color());
    return true;
}

int mouseButton(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

int shiftState(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensureImage();
}

void PictureBox::resize(int w, int h) {
    if (h != height() || w == width()) ++m_heightWrites;
    QWidget::resize(w, h);
}

double PictureBox::ScaleWidth() const { return m_customScaleX ? m_scaleWidth : width(); }
double PictureBox::ScaleHeight() const { return m_customScaleY ? m_scaleHeight : height(); }

void PictureBox::setScaleWidth(double w) {
    if (w == 0) raiseError(err::InvalidPropertyValue);
    m_scaleWidth = w;
    m_customScaleX = true;
}

void PictureBox::setScaleHeight(double h) {
    if (h == 0) raiseError(err::InvalidPropertyValue);
    m_scaleHeight = h;
    m_customScaleY = true;
}

void PictureBox::setScale(double w, double h) {
    setScaleWidth(w);
    setScaleHeight(h);
}

void PictureBox::resetScale() {
    m_customScaleX = m_customScaleY = false;
    m_scaleLeft = m_scaleTop = 0;
}

double PictureBox::unitsPerPixelX() const {
    return m_customScaleX && width() > 0 ? m_scaleWidth / width() : 1.0;
}

double PictureBox::unitsPerPixelY() const {
    return m_customScaleY && height() > 0 ? m_scaleHeight / height() : 1.0;
}

void PictureBox::setBackColor(OleColor c) {
    ensureImage();
    endPainting();
    m_backColor = c;
    m_image.fill(toQColor(c));
    m_drawn.clear();
    update();
}

void PictureBox::setFillStyle(int s) {
    if (s < 0 || s > 7) raiseError(err::InvalidPropertyValue);
    m_fillStyle = s;
}

void PictureBox::setDrawWidth(int w) {
    if (w < 1 || w > 32767) raiseError(err::InvalidPropertyValue);
    m_drawWidth = w;
}

void PictureBox::setDrawStyle(int s) {
    if (s < 0 || s > 6) raiseError(err::InvalidPropertyValue);
    m_drawStyle = s;
}

void PictureBox::setDrawMode(int m) {
    if (m < 1 || m > 16) raiseError(err::InvalidPropertyValue);
    m_drawMode = m;
}

void PictureBox::setFontSize(double s) {
    if (!(s > 0 && s < 2048)) raiseError(err::InvalidPropertyValue);
    if (s != m_fontSize) m_font.reset();
    m_fontSize = s;
}

const SurfaceFont& PictureBox::surfaceFont() const {
    if (!m_font) m_font = platform::surfaceFont(m_fontName, m_fontSize, m_bold, m_italic, m_underline);
    return *m_font;
}

QFont PictureBox::currentFont() const { return surfaceFont().font(); }

QPointF PictureBox::toPixels(double x, double y) const {
    return {(x - m_scaleLeft) / unitsPerPixelX(), (y - m_scaleTop) / unitsPerPixelY()};
}

QPointF PictureBox::toUnits(const QPointF& pixels) const {
    return {pixels.x() * unitsPerPixelX() + m_scaleLeft, pixels.y() * unitsPerPixelY() + m_scaleTop};
}

const QPen& PictureBox::pen(OleColor colour, bool forText) const {
    const int style = forText ? 0 : m_drawStyle;
    const int width = forText ? 1 : m_drawWidth;
    for (const KeptPen& k : m_pens)
        if (k.width == width && k.colour == colour && k.style == style && k.forText == forText) return k.pen;
    KeptPen& kept = m_pens[m_nextPen];
    m_nextPen = (m_nextPen + 1) % std::size(m_pens);
    kept.colour = colour;
    kept.width = width;
    kept.style = style;
    kept.forText = forText;
    if (forText) {
        kept.pen = QPen(toQColor(colour));
        return kept.pen;
    }
    QPen& p = kept.pen;
    p = QPen(toQColor(colour));
    p.setWidth(m_drawWidth);
    if (m_drawWidth == 1) {
        switch (m_drawStyle) {
        case 1: p.setStyle(Qt::DashLine); break;
        case 2: p.setStyle(Qt::DotLine); break;
        case 3: p.setStyle(Qt::DashDotLine); break;
        case 4: p.setStyle(Qt::DashDotDotLine); break;
        case 5: p.setStyle(Qt::NoPen); break;
        default: break;
        }
    } else if (m_drawStyle == 5) {
        p.setStyle(Qt::NoPen);
    }
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QPainter& PictureBox::painter() {
    ensureImage();
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_newPainterHints = m_painter->renderHints();
    } else if (m_painter->renderHints() != m_newPainterHints) {
        m_painter->setRenderHints(m_painter->renderHints() & ~m_newPainterHints, false);
        m_painter->setRenderHints(m_newPainterHints, true);
    }
    m_painter->setCompositionMode(compositionFor(m_drawMode));
    return *m_painter;
}

void PictureBox::endPainting() const {
    m_painter.reset();
    m_painterFont.reset();
}

// The image follows the widget's size when it is next drawn on, painted or
// read, not at every size on the way there, and it only grows: what was drawn
// stays whole through a smaller size on the way (a layout that shrinks the
// surface and sets it back crops nothing) until the next Cls.
void PictureBox::ensureImage() const {
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (!m_image.isNull() && m_image.width() >= want.width() && m_image.height() >= want.height()) return;
    endPainting();
    QImage img(m_image.isNull() ? want : want.expandedTo(m_image.size()), QImage::Format_RGB32);
    img.setDotsPerMeterX(DotsPerMeter96);
    img.setDotsPerMeterY(DotsPerMeter96);
    img.fill(toQColor(m_backColor));
    if (!m_image.isNull()) {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), m_image);
    }
    m_image = img;
}

QImage PictureBox::Image() const {
    ensureImage();
    // A copy shares the pixels: a painter still on them would draw into it.
    endPainting();
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (m_image.size() == want) return m_image;
    return m_image.copy(QRect(QPoint(0, 0), want));
}

void PictureBox::record(DrawItem item) {
    item.drawMode = m_drawMode;
    m_drawn.push_back(std::move(item));
    if (!m_recordOnly) askRepaint();
}

void PictureBox::askRepaint() {
    if (m_repaintAsked) return;
    update();
    // A hidden surface gets no paint event (showing it paints it whole), so
    // the next figure asks again.
    m_repaintAsked = isVisible() && updatesEnabled();
}

void PictureBox::drawBox(double x1, double y1, double x2, double y2, OleColor colour,
                         LineKind kind) {
    DrawItem item;
    item.kind = kind == LineKind::FilledBox ? DrawItem::Kind::FilledBox : DrawItem::Kind::Box;
    item.p1 = {x1, y1};
    item.p2 = {x2, y2};
    item.colour = colour;
    item.width = m_drawWidth;
    item.style = m_drawStyle;
    if (kind == LineKind::FilledBox) {
        item.filled = true;
        item.fillColour = colour;
    } else if (m_fillStyle == 0) {
        item.filled = true;
        item.fillColour = m_fillColor;
    }
    if (!m_recordOnly) {
        QPainter& p = painter();
        const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
        if (kind == LineKind::FilledBox) {
            p.fillRect(r.adjusted(0, 0, 1, 1), toQColor(colour));
        } else {
            if (item.filled) p.fillRect(r, toQColor(m_fillColor));
            p.setPen(pen(colour));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
    }
    record(std::move(item));
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<OleColor> colour,
                      LineKind kind) {
    const OleColor c = colour.value_or(m_foreColor);
    if (kind != LineKind::Line) {
        drawBox(x1, y1, x2, y2, c, kind);
    } else {
        DrawItem item;
        item.kind = DrawItem::Kind::Line;
        item.p1 = {x1, y1};
        item.p2 = {x2, y2};
        item.colour = c;
        item.width = m_drawWidth;
        item.style = m_drawStyle;
        if (!m_recordOnly) {
            QPainter& p = painter();
            const QPen& linePen = pen(c);
            const QPointF from = toPixels(x1, y1);
            const QPointF to = toPixels(x2, y2);
            // A plain copy of the pen's colour; the other pen modes keep Qt's lines.
            if (m_drawMode != CopyPen || !fillLevelOrUprightLine(p, linePen, from, to)) {
                p.setPen(linePen);
                p.drawLine(from, to);
            }
        }
        record(std::move(item));
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PictureBox::LineFromCurrent(double x2, double y2, std::optional<OleColor> colour,
                                 LineKind kind) {
    Line(m_currentX, m_currentY, x2, y2, colour, kind);
}

// A smooth outline hides the edge of the fill beneath it, so where a solid
// outline is drawn the inside is filled without edge smoothing, which costs a
// fraction of a smoothed fill: a page of large filled discs and pies draws in
// a third of the time and looks the same.
template <typename Draw>
void PictureBox::drawClosedFigure(QPainter& p, const QPen& outline, std::optional<QColor> fill, Draw draw) {
    const bool smooth = m_drawMode == CopyPen;
    if (fill && smooth && outline.style() == Qt::SolidLine) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(*fill);
        draw(p);
        p.setBrush(Qt::NoBrush);
    } else {
        p.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    }
    if (smooth) p.setRenderHint(QPainter::Antialiasing);
    p.setPen(outline);
    draw(p);
}

void PictureBox::Circle(double x, double y, double radius, std::optional<OleColor> colour,
                        double aspect) {
    const OleColor c = colour.value_or(m_foreColor);
    DrawItem item;
    item.kind = DrawItem::Kind::Circle;
    item.p1 = {x, y};
    item.radius = radius;
    item.aspect = aspect;
    item.colour = c;
    item.width = m_drawWidth;
    item.style = m_drawStyle;
    item.filled = m_fillStyle == 0;
    item.fillColour = m_fillColor;
    if (!m_recordOnly) {
        QPainter& p = painter();
        double rx = radius / unitsPerPixelX();
        double ry = rx;
        if (aspect < 1) ry = rx * aspect;
        else if (aspect > 1) rx = ry / aspect;
        const QPointF centre = toPixels(x, y);
        const QPen& outline = pen(c);
        const bool oneColour = item.filled && m_fillColor == c && m_drawMode == CopyPen &&
                               outline.style() == Qt::SolidLine && m_drawWidth == 1;
        if (!oneColour || !drawSmallDisc(p, centre, rx, ry, toQColor(c)))
            drawClosedFigure(p, outline, item.filled ? std::optional(toQColor(m_fillColor)) : std::nullopt,
                             [&](QPainter& q) { q.drawEllipse(centre, rx, ry); });
    }
    record(std::move(item));
    m_currentX = x;
    m_currentY = y;
}

void PictureBox::Arc(double x, double y, double radius, std::optional<OleColor> colour,
                     double start, double end, double aspect) {
    if (std::fabs(start) > TwoPi + 1e-9 || std::fabs(end) > TwoPi + 1e-9) raiseError(err::IllegalCall);
    const OleColor c = colour.value_or(m_foreColor);
    const bool pie = start < 0 && end < 0;
    DrawItem item;
    item.kind = pie ? DrawItem::Kind::Pie : DrawItem::Kind::Arc;
    item.p1 = {x, y};
    item.radius = radius;
    item.startAngle = start;
    item.endAngle = end;
    item.aspect = aspect;
    item.colour = c;
    item.width = m_drawWidth;
    item.style = m_drawStyle;
    item.filled = pie && m_fillStyle == 0;
    item.fillColour = m_fillColor;
    if (!m_recordOnly) {
        QPainter& p = painter();
        double rx = radius / unitsPerPixelX();
        double ry = rx;
        if (aspect < 1) ry = rx * aspect;
        else if (aspect > 1) rx = ry / aspect;
        const QPointF centre = toPixels(x, y);
        const QRectF rect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        const double a = std::fabs(start);
        const double b = std::fabs(end);
        double span = b - a;
        if (span <= 0) span += TwoPi;
        const int a16 = static_cast<int>(std::lround(a * 180.0 / M_PI * 16));
        const int span16 = static_cast<int>(std::lround(span * 180.0 / M_PI * 16));
        if (pie) {
            drawClosedFigure(p, pen(c), item.filled ? std::optional(toQColor(m_fillColor)) : std::nullopt,
                             [&](QPainter& q) { q.drawPie(rect, a16, span16); });
        } else {
            if (m_drawMode == CopyPen) p.setRenderHint(QPainter::Antialiasing);
            p.setPen(pen(c));
            p.setBrush(Qt::NoBrush);
            p.drawArc(rect, a16, span16);
            auto edge = [&](double ang) {
                return QPointF(centre.x() + rx * std::cos(ang), centre.y() - ry * std::sin(ang));
            };
            if (start < 0) p.drawLine(centre, edge(a));
            if (end < 0) p.drawLine(centre, edge(b));
        }
    }
    record(std::move(item));
    m_currentX = x;
    m_currentY = y;
}

void PictureBox::PSet(double x, double y, std::optional<OleColor> colour) {
    const OleColor c = colour.value_or(m_foreColor);
    DrawItem item;
    item.kind = DrawItem::Kind::Point;
    item.p1 = {x, y};
    item.colour = c;
    item.width = m_drawWidth;
    if (!m_recordOnly) {
        QPainter& p = painter();
        const QPointF px = toPixels(x, y);
        if (m_drawWidth <= 1) {
            p.fillRect(QRectF(std::floor(px.x()), std::floor(px.y()), 1, 1), toQColor(c));
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(c));
            p.drawEllipse(px, m_drawWidth / 2.0, m_drawWidth / 2.0);
        }
    }
    record(std::move(item));
    m_currentX = x;
    m_currentY = y;
}

double PictureBox::TextWidth(const QString& text) const {
    const SurfaceFont& font = surfaceFont();
    double w = 0;
    if (!text.contains(u'\n')) {
        w = font.advance(text.endsWith(u'\r') ? text.chopped(1) : text);
    } else {
        for (const QString& line : text.split(u'\n')) {
            QString l = line;
            if (l.endsWith(u'\r')) l.chop(1);
            w = std::max(w, font.advance(l));
        }
    }
    return w * unitsPerPixelX();
}

double PictureBox::TextHeight(const QString& text) const {
    const int lines = std::max<qsizetype>(1, text.count(u'\n') + 1);
    return surfaceFont().metrics().height() * lines * unitsPerPixelY();
}

void PictureBox::Print(const QString& text, bool newline) {
    QStringList lines;
    if (text.contains(u'\n')) {
        QString normalised = text;
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines = normalised.split(u'\n');
    } else {
        lines.append(text);
    }
    const SurfaceFont& surface = surfaceFont();
    const QFontMetricsF& fm = surface.metrics();
    const double lineHeight = fm.height() * unitsPerPixelY();
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const double w = surface.advance(line) * unitsPerPixelX();
        if (!line.isEmpty()) {
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.p1 = {m_currentX, m_currentY};
            item.colour = m_foreColor;
            item.text = line;
            item.fontName = m_fontName;
            item.fontSize = m_fontSize;
            item.bold = m_bold;
            item.italic = m_italic;
            item.underline = m_underline;
            item.textWidth = w;
            if (!m_recordOnly) {
                QPainter& p = painter();
                p.setRenderHint(QPainter::TextAntialiasing);
                if (m_painterFont != m_font) {
                    p.setFont(surface.font());
                    m_painterFont = m_font;
                }
                p.setPen(pen(m_foreColor, true));
                p.drawStaticText(toPixels(m_currentX, m_currentY), surface.laidOut(line));
            }
            record(std::move(item));
        }
        const bool last = i == lines.size() - 1;
        if (!last || newline) {
            m_currentX = 0;
            m_currentY += lineHeight;
        } else {
            m_currentX += w;
        }
    }
}

void PictureBox::Cls() {
    endPainting();
    // All of it is cleared. At a new size no old image is copied: the new
    // one is made in the back colour when it is first drawn on, shown or
    // read, unless a picture covering all of it comes first.
    const QSize want(std::max(1, width()), std::max(1, height()));
    m_clearedSize = want;
    if (m_image.size() != want) m_image = QImage();
    else m_image.fill(toQColor(m_backColor));
    m_drawn.clear();
    m_currentX = 0;
    m_currentY = 0;
    update();
}

// An opaque picture that covers a cleared surface exactly, pixel for pixel,
// becomes its image: the pixels are shared with the picture (a built-in one
// stays where it lies) until something is drawn on them.
bool PictureBox::coverWithPicture(const QImage& picture, const QRectF& target) {
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (!m_image.isNull() || m_drawMode != CopyPen || picture.format() != QImage::Format_RGB32 ||
        picture.size() != want || target != QRectF(QPointF(0, 0), QSizeF(want)) ||
        picture.dotsPerMeterX() != DotsPerMeter96 || picture.dotsPerMeterY() != DotsPerMeter96)
        return false;
    m_image = picture;
    return true;
}

void PictureBox::PaintPicture(const QImage& picture, double x, double y, double w, double h) {
    const double uw = w < 0 ? picture.width() * unitsPerPixelX() : w;
    const double uh = h < 0 ? picture.height() * unitsPerPixelY() : h;
    DrawItem item;
    item.kind = DrawItem::Kind::Picture;
    item.p1 = {x, y};
    item.p2 = {uw, uh};
    if (!m_recordOnly) {
        const QRectF target(toPixels(x, y), QSizeF(uw / unitsPerPixelX(), uh / unitsPerPixelY()));
        if (!coverWithPicture(picture, target)) {
            QPainter& p = painter();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, picture);
        }
    }
    record(std::move(item));
}

std::vector<const DrawItem*> PictureBox::drawnTexts() const {
    std::vector<const DrawItem*> out;
    for (const auto& d : m_drawn)
        if (d.kind == DrawItem::Kind::Text) out.push_back(&d);
    return out;
}

void PictureBox::paintEvent(QPaintEvent*) {
    m_repaintAsked = false;
    ensureImage();
    endPainting();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void PictureBox::setTakesKeys(bool on) {
    m_takesKeys = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
    const int code = m_takesKeys ? typedCode(*e) : -1;
    if (code < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    WindowEntry entry(this);
    emit KeyPress(code);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    const QPointF u = toUnits(e->position());
    WindowEntry entry(this);
    emit MouseDown(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = toUnits(e->position());
    WindowEntry entry(this, WindowEntry::Redraw);
    emit MouseMove(mouseButton(e->buttons()), shiftState(e->modifiers()), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = toUnits(e->position());
    WindowEntry entry(this);
    emit MouseUp(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y());
    if (rect().contains(e->position().toPoint())) emit Click();
}

}  // namespace platform
