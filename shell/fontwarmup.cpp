#include "shell/fontwarmup.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace tavimo {

namespace {

std::thread* g_warmUp = nullptr;

void joinWarmUp() {
    if (!g_warmUp) return;
    g_warmUp->join();
    delete g_warmUp;
    g_warmUp = nullptr;
}

// The configuration reader; joined when the process ends if nothing joined it
// before.
struct ConfigReader {
    std::thread thread;
    ~ConfigReader() {
        if (thread.joinable()) thread.join();
    }
};

ConfigReader& configReader() {
    static ConfigReader reader;
    return reader;
}

}  // namespace

void startFontConfigWarmUp() {
    ConfigReader& reader = configReader();
    static bool started = false;
    if (started) return;
    started = true;
    // Loads the default configuration and the font list fontconfig keeps for
    // the process; the font database's own first query then finds it read.
    reader.thread = std::thread([] { FcConfigGetCurrent(); });
}

void startFontWarmUp() {
    static bool started = false;
    if (started || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    started = true;
    // The database is one for all threads and guarded by Qt; the first query
    // fills it. The font engines stay per thread, so only the filling is
    // done here. When the configuration is being read already, this thread
    // waits for it rather than reading it a second time.
    g_warmUp = new std::thread([] {
        ConfigReader& reader = configReader();
        if (reader.thread.joinable()) reader.thread.join();
        QFontDatabase::families();
    });
    // Runs while the application ends, before its platform (and with it the
    // font database) goes away.
    qAddPostRoutine(joinWarmUp);
}

}  // namespace tavimo
