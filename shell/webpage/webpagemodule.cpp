/*
 * Finds the browser plugin on disk and hands out its WebPageModule interface, keeping the result
 * and the last error in one state shared by the functions here. webPageModule checks the superuser
 * rule first, then a replacement, then the module already loaded, and only then searches the
 * folders. The setters only write to that state, so they take effect at the next call.
 */
#include "shell/webpage/webpagemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>
#include <unistd.h>

namespace tavimo {

namespace {

const QString ModuleName = QStringLiteral("tavimo_webpage");

struct ModuleState {
    QString folder;
    WebPageModule* replacement = nullptr;
    WebPageModule* loaded = nullptr;
    QString error;
    std::optional<bool> superuser;
};

ModuleState& state() {
    static ModuleState s;
    return s;
}

// Order decides: loadModule takes the first folder that yields a module. With "/t" set and
// TAVIMO_PLUGIN_PATH "/a::/b", the list is /t, /a, /b, then plugins.
QStringList searchFolders() {
    QStringList folders;
    if (!state().folder.isEmpty()) folders << state().folder;
    const QString path = qEnvironmentVariable("TAVIMO_PLUGIN_PATH");
    if (!path.isEmpty()) folders << path.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    return folders;
}

WebPageModule* loadModule() {
    QStringList errors;
    for (const QString& folder : searchFolders()) {
        // The loader completes the name with the platform's prefix and suffix.
        QPluginLoader loader(QDir(folder).filePath(ModuleName));
        // The instance outlives the local loader, since QPluginLoader's destructor does not unload
        // the library.
        QObject* root = loader.instance();
        if (!root) {
            errors << loader.errorString();
            continue;
        }
        if (auto* module = qobject_cast<WebPageModule*>(root)) return module;
        errors << QStringLiteral("%1: not a web page module").arg(loader.fileName());
    }
    state().error = errors.join(QLatin1Char('\n'));
    return nullptr;
}

}  // namespace

bool webPageSandboxUnavailable() {
    const bool superuser = state().superuser.value_or(::geteuid() == 0);
    if (!superuser) return false;
    // An empty variable counts as unset, while any text, even "0", counts as set. The flag must
    // stand as a whole word between spaces.
    const bool switchedOff = !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
                             qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                 .contains(QStringLiteral("--no-sandbox"));
    return !switchedOff;
}

void setRunningAsSuperuser(std::optional<bool> superuser) { state().superuser = superuser; }

WebPageModule* webPageModule() {
    ModuleState& s = state();
    // The sandbox is never switched off behind the student's back.
    if (webPageSandboxUnavailable()) {
        s.error = QStringLiteral("running as the superuser with the browser's sandbox on");
        return nullptr;
    }
    if (s.replacement) return s.replacement;
    // A failed search leaves this null, so the next call searches again; a success is kept, and
    // later folder changes no longer matter.
    if (!s.loaded) s.loaded = loadModule();
    if (s.loaded) s.error.clear();
    return s.loaded;
}

bool webPageModuleLoaded() { return state().loaded != nullptr; }
QString webPageModuleError() { return state().error; }

void setWebPageModuleFolder(const QString& folder) { state().folder = folder; }
void setWebPageModule(WebPageModule* module) { state().replacement = module; }

}  // namespace tavimo
