// A case that leaves printing going to the machine's printer: the test
// programs' guard must fail the program for it. It runs only when asked for
// (tests/printguardcheck.cmake runs it on its own and sees the program fail
// and name it); nothing is printed, so no page goes anywhere.
#include "platform/printer.h"

#include <gtest/gtest.h>

namespace printguard_test {

TEST(PrintGuard, DISABLED_LeavesPrintingGoingToTheMachinesPrinter) {
    platform::Printer::setOutputFile(QString());
    platform::Printer::setStandInFile(QString());
    EXPECT_TRUE(platform::Printer::destinationFile().isEmpty()) << "the next document would go to the printer";
}

}  // namespace printguard_test
