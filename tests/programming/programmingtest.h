#pragma once
// Readable QString values in the failure messages of these tests.
#include "tests/common/printqstring.h"
#include <QString>
#include <ostream>
