#pragma once
// The program's own pictures, drawn in code: the seven toolbar buttons, the
// main window's icon and the title picture.
#include <QIcon>
#include <QImage>
#include <QSize>

namespace tavimo {

// The picture of toolbar button 1..7 (Print, Copy, Topic notes, Show
// calculations, Show graph, Scale Down, Scale Up).
QImage toolbarPicture(int index, int size = 24);
QIcon toolbarIcon(int index);
QIcon programIcon();
// The pictures of an editor's own toolbar (the BASIC window's nine buttons).
enum class EditorTool { Open, SaveAs, PrintProgram, PrintRun, Cut, Copy, Paste, Program, Notes };
QImage editorToolbarPicture(EditorTool tool, int size = 24);
QIcon editorToolbarIcon(EditorTool tool);
// The title window's picture: the program's name and subject line.
QImage titlePicture(QSize size);

}  // namespace tavimo
