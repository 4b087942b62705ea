#pragma once
// The main window started on a screen of a given size, filling its work area,
// for the tests of where windows open.
#include "startedmainwindow.h"

#include "platform/boxes.h"
#include "shell/frameservices.h"

#include <QApplication>
#include <QRect>
#include <string>

namespace shelltest {

struct ScreenSize {
    const char* name;
    QRect area;  // the work area, pixels
};

// Starts the main window on a screen whose work area is `area`, filling it.
// The test puts back the platform's screen with setScreenAreaHandler({}).
inline tavimo::MDIForm1& startedOnScreen(QPointer<tavimo::MDIForm1>& main, const QRect& area) {
    platform::setScreenAreaHandler([area] { return area; });
    tavimo::MDIForm1& started = startedMainWindow(main);
    started.showNormal();
    started.setGeometry(area);
    QApplication::processEvents();
    tavimo::FitTopicSizeToScreen(started.Height());
    return started;
}

// "x,y wxh", for messages.
inline std::string describeRect(const QRect& r) {
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x' +
           std::to_string(r.height());
}

}  // namespace shelltest
