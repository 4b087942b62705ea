// tavimo-snapshot: shows a topic window as the student sees it after their
// actions, for review and for checks from the command line (see --help).
#include "platform/fonts.h"
#include "tools/snapshot/snapshot.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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
    // The offscreen platform, with a screen of the size asked for.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const QSize screen = tavimo::snapshot::screenFromArguments(args);
    QTemporaryDir configFolder;
    QByteArray platform("offscreen");
    if (configFolder.isValid()) {
        const QString path = configFolder.filePath(QStringLiteral("screen.json"));
        QFile config(path);
        const QByteArray json = QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, )"
                                               R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .toUtf8();
        if (config.open(QIODevice::WriteOnly) && config.write(json) == json.size()) {
            config.close();
            platform += ":configfile=" + QFile::encodeName(path);
        }
    }
    qputenv("QT_QPA_PLATFORM", platform);
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    return tavimo::snapshot::run(QApplication::arguments());
}
