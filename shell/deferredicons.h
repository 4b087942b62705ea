#pragma once
// Qt's styles read their standard icons (the tool bar's and menu bar's
// overflow arrows, the child window menu's pictures) from image files, and the
// first image file read makes Qt load every image format plug-in on the
// system. The main window makes several such icons while it is built, and
// shows most of them only when the student opens a menu or narrows the window.
// Under this style an icon is read when it is first drawn or measured: the
// same icon, made later.
#include <QIcon>
#include <functional>

namespace tavimo {

// An icon whose pictures `make` gives when it is first drawn or measured; it
// is never null.
QIcon iconMadeOnFirstUse(std::function<QIcon()> make);

// Puts the application's style behind one that makes its standard icons on
// first use; once per process, and only under a widget application.
void deferStandardIcons();

}  // namespace tavimo
