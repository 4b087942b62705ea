#include "tests/editors/statistics/statsfixture.h"
using namespace statstest;
TEST_F(StatsEditorTest, Opens) { open(); }
