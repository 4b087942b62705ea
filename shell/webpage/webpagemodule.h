#pragma once
// Loading the web page module. The module carries the web engine; the
// program loads it the first time the web page window opens and keeps it
// for the rest of the run.
#include "shell/webpageinterface.h"

#include <QString>
#include <optional>

namespace tavimo {

// The module, loaded on the first call; null when it cannot be loaded (see
// webPageModuleError) or must not be (webPageSandboxUnavailable). Searched for in the folder set below, else in the
// folders of TAVIMO_PLUGIN_PATH, else in "plugins" beside the program.
WebPageModule* webPageModule();
// Whether the module has been loaded in this run.
bool webPageModuleLoaded();
// Why the module could not be loaded (empty when it could).
QString webPageModuleError();

// The browser's sandbox cannot work for the superuser. Running as root, the
// program starts no browser unless the sandbox was switched off explicitly in
// the environment (QTWEBENGINE_DISABLE_SANDBOX set, or --no-sandbox in
// QTWEBENGINE_CHROMIUM_FLAGS), as the test programs do.
bool webPageSandboxUnavailable();
// Tests: whether the program counts as running as the superuser (nothing: ask
// the system).
void setRunningAsSuperuser(std::optional<bool> superuser);

// Tests: the folder to load the module from (empty: the usual places), and a
// module to use instead of loading one (null: load as usual).
void setWebPageModuleFolder(const QString& folder);
void setWebPageModule(WebPageModule* module);

}  // namespace tavimo
