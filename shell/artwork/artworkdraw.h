#pragma once
// The drawings behind the program's own pictures. The build runs them once
// (tavimo-artwork) and keeps the pixels among the program's resources, so
// that start-up only points at them; shell/artwork.h serves them.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace tavimo::artwork {

inline constexpr int ToolbarPictures = 7;        // toolbar buttons 1..7
inline constexpr int EditorToolbarPictures = 9;  // an editor's own toolbar, 0..8
inline constexpr int IconSizes[] = {16, 24, 32, 48};
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64};
// The title window's picture box, in pixels.
inline constexpr QSize TitleSize(596, 379);

QImage drawToolbarPicture(int index, int size);
QImage drawEditorToolbarPicture(int tool, int size);
QImage drawProgramPicture(int size);
QImage drawTitlePicture(QSize size);

// Every picture kept among the resources, with its file name.
struct Picture {
    QString name;
    std::function<QImage()> draw;
};
std::vector<Picture> builtInPictures();

QString toolbarPictureName(int index, int size);
QString editorPictureName(int tool, int size);
QString programPictureName(int size);
QString titlePictureName();
// Where the resources keep them.
inline QString resourcePath(const QString& name) { return QStringLiteral(":/artwork/") + name; }

}  // namespace tavimo::artwork
