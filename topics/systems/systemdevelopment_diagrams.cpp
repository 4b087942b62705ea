// The single-view diagrams of the system development window: the stages of
// system development, the file media and the tree of software kinds.
#include "platform/runtimeerror.h"
#include "topics/systems/systemdevelopment.h"

namespace tavimo {

using platform::ignoreErrors;

void SystemDevelopment::DrawLifeCycleStages() { ignoreErrors([&] { setPageCaption(pageTitle(0)); }); }

void SystemDevelopment::DrawFileManagement() { ignoreErrors([&] { setPageCaption(pageTitle(3)); }); }

void SystemDevelopment::DrawComputerSoftware() { ignoreErrors([&] { setPageCaption(pageTitle(5)); }); }

}  // namespace tavimo
