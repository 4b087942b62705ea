#include "shell/artwork.h"

#include "shell/artwork/artworkdraw.h"

#include <QPixmap>
#include <QResource>

namespace tavimo {

namespace {

// The picture kept among the resources, used where it lies (a change to the
// image copies it first), or drawn now when none was kept for that size.
QImage builtInOrDrawn(const QString& name, QSize size, QImage::Format format, const std::function<QImage()>& draw) {
    const QResource kept(artwork::resourcePath(name));
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (kept.isValid() && kept.compressionAlgorithm() == QResource::Compression::NoCompression && kept.size() == bytes)
        return QImage(kept.data(), size.width(), size.height(), size.width() * 4, format);
    return draw();
}

QImage iconPicture(const QString& name, int size, const std::function<QImage()>& draw) {
    return builtInOrDrawn(name, QSize(size, size), QImage::Format_ARGB32_Premultiplied, draw);
}

template <typename Sizes, typename Picture>
QIcon iconOf(const Sizes& sizes, Picture picture) {
    QIcon icon;
    for (int size : sizes) icon.addPixmap(QPixmap::fromImage(picture(size)));
    return icon;
}

}  // namespace

QImage toolbarPicture(int index, int size) {
    return iconPicture(artwork::toolbarPictureName(index, size), size,
                       [=] { return artwork::drawToolbarPicture(index, size); });
}

QImage editorToolbarPicture(EditorTool tool, int size) {
    const int t = static_cast<int>(tool);
    return iconPicture(artwork::editorPictureName(t, size), size,
                       [=] { return artwork::drawEditorToolbarPicture(t, size); });
}

QIcon toolbarIcon(int index) {
    return iconOf(artwork::IconSizes, [=](int size) { return toolbarPicture(index, size); });
}

QIcon editorToolbarIcon(EditorTool tool) {
    return iconOf(artwork::IconSizes, [=](int size) { return editorToolbarPicture(tool, size); });
}

QIcon programIcon() {
    return iconOf(artwork::ProgramIconSizes, [](int size) {
        return iconPicture(artwork::programPictureName(size), size, [=] { return artwork::drawProgramPicture(size); });
    });
}

QImage titlePicture(QSize size) {
    if (size != artwork::TitleSize) return artwork::drawTitlePicture(size);
    return builtInOrDrawn(artwork::titlePictureName(), size, QImage::Format_RGB32,
                          [=] { return artwork::drawTitlePicture(size); });
}

}  // namespace tavimo
