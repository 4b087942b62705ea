#pragma once
// The exact decimal is the library's: the number pages and the analogue
// pages' worked lines share it.
#include "library/exactdecimal.h"
