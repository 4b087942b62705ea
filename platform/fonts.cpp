#include "platform/fonts.h"

#include <QImage>

namespace platform {

namespace {

constexpr int DotsPerMeter96 = 3780;  // 96 dots per inch
// Bounds on what is kept: far more than a page draws, far less than memory.
constexpr qsizetype MaxFonts = 512;
constexpr qsizetype MaxAdvancesPerFont = 4096;

struct FontKey {
    QString name;
    double size;
    int style;  // bold 1, italic 2, underline 4
    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.size, k.style);
}

QHash<FontKey, std::shared_ptr<const SurfaceFont>>& fontCache() {
    static QHash<FontKey, std::shared_ptr<const SurfaceFont>> cache;
    return cache;
}

QFont makeFont(const QString& name, double size, bool bold, bool italic, bool underline) {
    QFont f(name);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    fontCache().clear();
}

const QPaintDevice& measuringDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(DotsPerMeter96);
        img.setDotsPerMeterY(DotsPerMeter96);
        return img;
    }();
    return device;
}

SurfaceFont::SurfaceFont(const QString& name, double size, bool bold, bool italic, bool underline)
    : m_font(makeFont(name, size, bold, italic, underline)),
      m_metrics(m_font, &measuringDevice()) {}

qreal SurfaceFont::advance(const QString& line) const {
    if (const auto it = m_advances.constFind(line); it != m_advances.constEnd()) return it.value();
    if (m_advances.size() >= MaxAdvancesPerFont) m_advances.clear();
    const qreal w = m_metrics.horizontalAdvance(line);
    m_advances.insert(line, w);
    return w;
}

const QStaticText& SurfaceFont::laidOut(const QString& line) const {
    if (const auto it = m_laidOut.constFind(line); it != m_laidOut.constEnd()) return it.value();
    if (m_laidOut.size() >= MaxAdvancesPerFont) m_laidOut.clear();
    QStaticText text(line);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), m_font);
    return m_laidOut.insert(line, text).value();
}

std::shared_ptr<const SurfaceFont> surfaceFont(const QString& name, double size, bool bold, bool italic,
                                               bool underline) {
    auto& cache = fontCache();
    const FontKey key{name, size, (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0)};
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return it.value();
    if (cache.size() >= MaxFonts) cache.clear();
    auto font = std::make_shared<const SurfaceFont>(name, size, bold, italic, underline);
    cache.insert(key, font);
    return font;
}

}  // namespace platform
