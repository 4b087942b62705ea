// Tavimo: start-up.
#include "app/topicwindows.h"
#include "platform/fonts.h"
#include "shell/fontwarmup.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Reading the system's font configuration overlaps loading the platform.
    tavimo::startFontConfigWarmUp();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    platform::installFontSubstitutions();
    tavimo::installTopicWindows();
    // Hot spots on the topic pictures open the pop-up text window.
    tavimo::installPopupHandler();

    // The main window runs the start-up sequence when it loads; a second copy
    // ends inside it, before any further event.
    auto* main = new tavimo::MDIForm1;
    main->load();
    if (tavimo::programEnded()) return 0;
    return QApplication::exec();
}
