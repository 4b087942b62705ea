#pragma once
// Fonts of the drawing surfaces.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <memory>

class QPaintDevice;

namespace platform {

// The drawing texts ask for "Verdana" and "Arial": map them to the metric-
// compatible fonts Debian ships (DejaVu Sans, Liberation Sans). Also forgets
// the fonts made so far, which were made with the old mapping.
void installFontSubstitutions();

// The device texts are measured on: 96 dots per inch, like the surfaces.
const QPaintDevice& measuringDevice();

// A font as the surfaces use it, made once for each name, size and style:
// the same QFont object every time (so Qt resolves it once), its metrics at
// 96 dots per inch, and the advances of the texts measured in it so far.
class SurfaceFont {
public:
    SurfaceFont(const QString& name, double size, bool bold, bool italic, bool underline);
    const QFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }
    // The advance of one line of text in pixels, as QFontMetricsF gives it.
    qreal advance(const QString& line) const;
    // One line of plain text laid out once in this font, to be drawn many
    // times (drawing a laid-out text skips the shaping of every draw).
    const QStaticText& laidOut(const QString& line) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    mutable QHash<QString, qreal> m_advances;
    mutable QHash<QString, QStaticText> m_laidOut;
};

// The font for these properties; the same one for the same properties until
// the substitutions change.
std::shared_ptr<const SurfaceFont> surfaceFont(const QString& name, double size, bool bold, bool italic,
                                               bool underline);

}  // namespace platform
