#pragma once
// Which random seeds a test of the analogue pages runs: its own range, or
// another named in the environment as FIRST:COUNT (CAPACITOR_SEEDS=500:200
// runs seeds 500 to 699), so that any range can be tried without a rebuild.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include "tests/common/seedrange.h"

#include <utility>

namespace analogueseeds {

inline std::pair<unsigned, unsigned> seedRange(const char* variable, std::pair<unsigned, unsigned> standard) {
    const seedrange::Range range = seedrange::fromEnvironment(variable, {standard.first, standard.second});
    return {range.first, range.count};
}

}  // namespace analogueseeds
