#include "shell/fontwarmup.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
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

}  // namespace

void startFontWarmUp() {
    static bool started = false;
    if (started || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    started = true;
    // The database is one for all threads and guarded by Qt; the first query
    // fills it. The font engines stay per thread, so only the filling is
    // done here.
    g_warmUp = new std::thread([] { QFontDatabase::families(); });
    // Runs while the application ends, before its platform (and with it the
    // font database) goes away.
    qAddPostRoutine(joinWarmUp);
}

}  // namespace tavimo
