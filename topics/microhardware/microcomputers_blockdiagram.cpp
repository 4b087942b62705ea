// Page 2 of the micro-computers window: the microprocessor block diagram.
// Not drawn yet; its buttons do nothing.
#include "topics/microhardware/microcomputers.h"

namespace tavimo {

void MicroComputers::DrawBlockDiagramPage() { setPageCaption(pageTitle(2)); }
void MicroComputers::blockDiagramAction(int /*index*/) {}
void MicroComputers::IndexX() {}
void MicroComputers::IndexY() {}
void MicroComputers::changedata() {}
void MicroComputers::changeaddress() {}

}  // namespace tavimo
