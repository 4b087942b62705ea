#include "shell/artwork/artworkdraw.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tavimo::artwork {

namespace {

const QColor Ink(40, 48, 64);
const QColor Paper(252, 252, 248);
const QColor Steel(120, 132, 150);
const QColor Accent(32, 110, 200);
const QColor Warm(230, 160, 40);

QPen inkPen(qreal width = 1.2) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A page with a folded corner, inside r.
void drawPage(QPainter& p, const QRectF& r, const QColor& fill) {
    const qreal fold = r.width() * 0.3;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(fill.darker(112));
    p.drawPath(corner);
}

// A rounded body shaded from `top` to `bottom`, outlined in ink.
void drawBody(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, qreal radius = 2) {
    QLinearGradient body(0, r.top(), 0, r.bottom());
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    p.setPen(inkPen());
    p.setBrush(body);
    p.drawRoundedRect(r, radius, radius);
}

void textLines(QPainter& p, qreal x1, qreal x2, qreal y, int count, qreal gap) {
    p.setPen(QPen(Steel, 1.0));
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(x1, y + i * gap), QPointF(x2 - (i % 2) * 2, y + i * gap));
}

void drawPrinter(QPainter& p) {
    drawPage(p, QRectF(7, 2.5, 10, 8), Paper);
    drawBody(p, QRectF(2.5, 9, 19, 9), QColor(200, 206, 216), QColor(140, 150, 166));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 15, 11, 6.5));
    textLines(p, 8.5, 15.5, 17.5, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 190, 90));
    p.drawEllipse(QPointF(18.5, 11.8), 1.1, 1.1);
}

void drawCopy(QPainter& p) {
    drawPage(p, QRectF(3, 2.5, 12, 15), QColor(225, 232, 242));
    textLines(p, 5, 11, 8, 3, 2.5);
    drawPage(p, QRectF(9, 6.5, 12, 15), Paper);
    textLines(p, 11, 18, 12, 3, 2.5);
}

void drawNotes(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(QColor(255, 236, 150));
    p.drawRoundedRect(QRectF(4, 3.5, 16, 18), 1.5, 1.5);
    textLines(p, 7, 17, 9, 5, 2.6);
    // Rings of the binding.
    p.setPen(inkPen(1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(6 + i * 3.4, 1.5, 2.4, 4), 0, 180 * 16);
}

void drawCalculator(QPainter& p) {
    drawBody(p, QRectF(4.5, 2, 15, 20), QColor(96, 106, 124), QColor(56, 64, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 220, 170));
    p.drawRect(QRectF(6.5, 4, 11, 4.5));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 2 && col == 2 ? Warm : QColor(228, 232, 238));
            p.drawRoundedRect(QRectF(6.5 + col * 3.9, 10.5 + row * 3.7, 3, 2.7), 0.6, 0.6);
        }
    }
}

void drawGraph(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(QRectF(3, 2.5, 18.5, 18.5));
    const QColor bars[] = {Accent, QColor(60, 170, 90), Warm};
    const qreal heights[] = {7, 12, 9};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        p.drawRect(QRectF(6 + i * 5, 20 - heights[i], 3.4, heights[i]));
    }
    p.setPen(QPen(QColor(200, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(5, 15), QPointF(10, 9), QPointF(14.5, 11.5), QPointF(20.5, 4.5)}));
    p.setPen(inkPen(1.4));
    p.drawLine(QPointF(3.5, 2.5), QPointF(3.5, 20.5));
    p.drawLine(QPointF(3.5, 20.5), QPointF(21.5, 20.5));
}

void drawMagnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    QRadialGradient glass(QPointF(8.5, 8), 8);
    glass.setColorAt(0, QColor(236, 246, 255));
    glass.setColorAt(1, QColor(170, 205, 240));
    p.setPen(inkPen(1.6));
    p.setBrush(glass);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(plus ? QColor(30, 140, 60) : QColor(190, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void drawFolder(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(QColor(236, 190, 90));
    p.drawPath([] {
        QPainterPath back;
        back.moveTo(2.5, 6);
        back.lineTo(9, 6);
        back.lineTo(11, 8);
        back.lineTo(20, 8);
        back.lineTo(20, 19.5);
        back.lineTo(2.5, 19.5);
        back.closeSubpath();
        return back;
    }());
    drawPage(p, QRectF(6, 3, 11, 10), Paper);
    QLinearGradient front(0, 10, 0, 20);
    front.setColorAt(0, QColor(252, 214, 120));
    front.setColorAt(1, QColor(226, 170, 60));
    p.setPen(inkPen());
    p.setBrush(front);
    p.drawPolygon(QPolygonF({QPointF(2.5, 19.5), QPointF(5.5, 10.5), QPointF(22.5, 10.5), QPointF(20, 19.5)}));
}

void drawDisk(QPainter& p) {
    drawBody(p, QRectF(3, 3, 18, 18), QColor(70, 110, 190), QColor(36, 66, 130), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 220, 230));
    p.drawRect(QRectF(7, 3.6, 10, 6));
    p.setBrush(QColor(60, 70, 90));
    p.drawRect(QRectF(13.5, 4.6, 2, 4));
    p.setBrush(Paper);
    p.drawRect(QRectF(6, 12.5, 12, 8));
    textLines(p, 7.5, 16.5, 15, 2, 2.5);
}

void drawPrinterWith(QPainter& p, const QColor& mark) {
    drawPrinter(p);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawRoundedRect(QRectF(15.5, 15.5, 7, 7), 1.5, 1.5);
}

void drawScissors(QPainter& p) {
    p.setPen(QPen(Steel.darker(130), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 2.5), QPointF(15.5, 15));
    p.drawLine(QPointF(18, 2.5), QPointF(8.5, 15));
    p.setPen(inkPen(1.6));
    p.setBrush(QColor(210, 60, 60));
    p.drawEllipse(QPointF(7, 18), 3.3, 3.3);
    p.drawEllipse(QPointF(17, 18), 3.3, 3.3);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(7, 18), 1.4, 1.4);
    p.drawEllipse(QPointF(17, 18), 1.4, 1.4);
}

void drawClipboard(QPainter& p) {
    drawBody(p, QRectF(3.5, 3.5, 14, 18), QColor(196, 150, 96), QColor(150, 104, 60), 1.5);
    p.setPen(inkPen());
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(7, 2, 7, 3.5), 1, 1);
    drawPage(p, QRectF(10, 8, 11, 14), Paper);
    textLines(p, 12, 18, 13, 3, 2.5);
}

void drawListing(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 3, 19, 18));
    p.setBrush(QColor(44, 120, 210));
    p.drawRect(QRectF(2.5, 3, 19, 3.5));
    const qreal indents[] = {0, 2.5, 2.5, 0};
    const QColor colours[] = {QColor(40, 90, 180), QColor(40, 140, 70), QColor(190, 90, 40), QColor(40, 90, 180)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(colours[i], 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5 + indents[i], 9.5 + i * 3), QPointF(17 - (i % 2) * 3, 9.5 + i * 3));
    }
}

// A transparent square picture of `size` pixels, drawn by `draw` on a 24-unit grid.
template <typename Draw>
QImage toolPicture(int size, Draw draw) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    draw(p);
    return img;
}

}  // namespace

QImage drawToolbarPicture(int index, int size) {
    return toolPicture(size, [index](QPainter& p) {
        switch (index) {
        case 1: drawPrinter(p); break;
        case 2: drawCopy(p); break;
        case 3: drawNotes(p); break;
        case 4: drawCalculator(p); break;
        case 5: drawGraph(p); break;
        case 6: drawMagnifier(p, false); break;
        case 7: drawMagnifier(p, true); break;
        default: break;
        }
    });
}

QImage drawEditorToolbarPicture(int tool, int size) {
    return toolPicture(size, [tool](QPainter& p) {
        switch (tool) {
        case 0: drawFolder(p); break;
        case 1: drawDisk(p); break;
        case 2: drawPrinterWith(p, Accent); break;
        case 3: drawPrinterWith(p, QColor(60, 170, 90)); break;
        case 4: drawScissors(p); break;
        case 5: drawCopy(p); break;
        case 6: drawClipboard(p); break;
        case 7: drawListing(p); break;
        case 8: drawNotes(p); break;
        default: break;
        }
    });
}

QImage drawProgramPicture(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // A chip with its pins and a "T" on top.
    p.setPen(QPen(QColor(190, 196, 206), 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i) {
        const qreal at = 9 + i * 4.7;
        p.drawLine(QPointF(at, 1), QPointF(at, 6));
        p.drawLine(QPointF(at, 26), QPointF(at, 31));
        p.drawLine(QPointF(1, at), QPointF(6, at));
        p.drawLine(QPointF(26, at), QPointF(31, at));
    }
    drawBody(p, QRectF(5, 5, 22, 22), QColor(44, 120, 210), QColor(20, 56, 120), 3);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(5, 5, 22, 22), Qt::AlignCenter, QStringLiteral("T"));
    p.end();
    return img;
}

QImage drawTitlePicture(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(16, 38, 78));
    sky.setColorAt(1, QColor(8, 16, 36));
    p.fillRect(img.rect(), sky);

    // Circuit traces with pads along the top and bottom edges.
    p.setPen(QPen(QColor(60, 120, 190, 110), 2));
    p.setBrush(QColor(120, 180, 240, 140));
    for (int i = 0; i < 9; ++i) {
        const qreal x = w * (0.06 + i * 0.11);
        const qreal y1 = h * 0.08 + (i % 3) * 10;
        p.drawLine(QPointF(x, 0), QPointF(x, y1));
        p.drawLine(QPointF(x, y1), QPointF(x + 28, y1 + 28));
        p.drawEllipse(QPointF(x + 28, y1 + 28), 3.5, 3.5);
        const qreal y2 = h - 10 - (i % 2) * 6;
        p.drawLine(QPointF(w - x, h), QPointF(w - x, y2));
        p.drawLine(QPointF(w - x, y2), QPointF(w - x - 10, y2 - 10));
        p.drawEllipse(QPointF(w - x - 10, y2 - 10), 3, 3);
    }

    // A square wave across the middle.
    p.setPen(QPen(QColor(90, 220, 140, 170), 2.2));
    p.setBrush(Qt::NoBrush);
    QPolygonF wave;
    const qreal base = h * 0.66;
    const qreal step = w / 16.0;
    for (int i = 0; i <= 16; ++i) {
        const qreal level = (i % 2 == 0) ? base : base - 18;
        wave << QPointF(i * step, level) << QPointF((i + 1) * step, level);
    }
    p.drawPolyline(wave);

    QFont title(QStringLiteral("Verdana"));
    title.setBold(true);
    title.setPixelSize(static_cast<int>(h * 0.2));
    p.setFont(title);
    const QRectF titleBox(0, h * 0.2, w, h * 0.26);
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(titleBox.translated(3, 3), Qt::AlignCenter, QStringLiteral("Tavimo"));
    QLinearGradient gold(0, titleBox.top(), 0, titleBox.bottom());
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(1, QColor(240, 170, 40));
    p.setPen(QPen(QBrush(gold), 1));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Tavimo"));

    QFont version(QStringLiteral("Verdana"));
    version.setPixelSize(static_cast<int>(h * 0.055));
    p.setFont(version);
    p.setPen(QColor(200, 220, 255));
    p.drawText(QRectF(0, h * 0.45, w, h * 0.08), Qt::AlignCenter, QStringLiteral("Version 10"));

    QFont subject(QStringLiteral("Arial"));
    subject.setPixelSize(static_cast<int>(h * 0.06));
    p.setFont(subject);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, h * 0.74, w, h * 0.08), Qt::AlignCenter,
               QStringLiteral("Computer Science and Digital Electronics"));
    QFont line(QStringLiteral("Arial"));
    line.setItalic(true);
    line.setPixelSize(static_cast<int>(h * 0.042));
    p.setFont(line);
    p.setPen(QColor(170, 190, 220));
    p.drawText(QRectF(0, h * 0.82, w, h * 0.07), Qt::AlignCenter,
               QStringLiteral("Interactive topics, diagrams and worked examples"));
    return img;
}

std::vector<Picture> builtInPictures() {
    std::vector<Picture> pictures;
    for (int index = 1; index <= ToolbarPictures; ++index)
        for (int size : IconSizes)
            pictures.push_back({toolbarPictureName(index, size), [=] { return drawToolbarPicture(index, size); }});
    for (int tool = 0; tool < EditorToolbarPictures; ++tool)
        for (int size : IconSizes)
            pictures.push_back({editorPictureName(tool, size), [=] { return drawEditorToolbarPicture(tool, size); }});
    for (int size : ProgramIconSizes)
        pictures.push_back({programPictureName(size), [=] { return drawProgramPicture(size); }});
    pictures.push_back({titlePictureName(), [] { return drawTitlePicture(TitleSize); }});
    return pictures;
}

QString toolbarPictureName(int index, int size) { return QStringLiteral("toolbar-%1-%2.raw").arg(index).arg(size); }
QString editorPictureName(int tool, int size) { return QStringLiteral("editor-%1-%2.raw").arg(tool).arg(size); }
QString programPictureName(int size) { return QStringLiteral("program-%1.raw").arg(size); }
QString titlePictureName() { return QStringLiteral("title.raw"); }

}  // namespace tavimo::artwork
