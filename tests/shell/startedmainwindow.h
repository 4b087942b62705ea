#pragma once
// The main window after its start-up, with the title window already gone
// (its timer fired by hand), as the menu and web page tests begin.
#include "platform/form.h"
#include "shell/copy_right.h"
#include "shell/mdiform1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QPointer>

namespace shelltest {

// Runs the event loop, as the program does once it has started, until the
// contents window and the title window have opened (just after the main
// window's first paint); a few rounds at most.
inline void letStartWindowsOpen(tavimo::MDIForm1& main) {
    for (int round = 0; round < 20 && !main.startWindowsOpened(); ++round) QCoreApplication::processEvents();
    // What their opening posted (showing, activation) is handled too.
    QCoreApplication::processEvents();
}

// Creates the main window in `main` when there is none, and starts it once.
inline tavimo::MDIForm1& startedMainWindow(QPointer<tavimo::MDIForm1>& main) {
    if (!main) main = new tavimo::MDIForm1;
    if (!main->isLoaded()) {
        main->load();
        letStartWindowsOpen(*main);
        if (auto* title = platform::loadedInstance<tavimo::Copy_right>()) title->Timer1->fire();
        // As a window manager does once the title window is gone: the main
        // window is the active one again.
        const QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || !focus->isVisible()) {
            main->activateWindow();
            QCoreApplication::processEvents();
        }
    }
    return *main;
}

}  // namespace shelltest
