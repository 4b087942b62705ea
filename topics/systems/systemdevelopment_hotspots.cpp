// The explanations of the system development window's pictures.
#include "topics/systems/systemdevelopment.h"

namespace tavimo {

void SystemDevelopment::showHotSpots(int /*subTopic*/, int /*view*/, float /*x*/, float /*y*/) {}

}  // namespace tavimo
