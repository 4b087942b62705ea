// tavimo-snapshot: renders a topic window offscreen after the student's
// actions, for review and for checks from the command line (see --help).
#include "platform/fonts.h"
#include "tools/snapshot/snapshot.h"

#include <QApplication>

namespace {

// The offscreen platform's notes on what it cannot do (raise a window, ...)
// say nothing about the snapshot; other messages pass on.
QtMessageHandler g_defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    return tavimo::snapshot::run(QApplication::arguments());
}
