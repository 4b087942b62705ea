#pragma once
// Readable QString values in the failure messages of these tests.
#include "tests/common/printqstring.h"
#include <QString>
#include <ostream>

#include "platform/form.h"
#include "platform/services.h"
#include "programming/programming.h"

namespace programmingtest {

// Closes the BASIC window without saving the program run last, so that the
// next test finds a new window, and gives the test services back.
inline void leaveWithoutSaving() {
    platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbNo); });
    platform::unloadInstance<tavimo::Programming>();
    platform::flushDeletes();
    platform::installTestServices();
}

}  // namespace programmingtest
