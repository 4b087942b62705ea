#pragma once
// Which random seeds a test of the analogue pages runs: its own range, or
// another named in the environment as FIRST:COUNT (CAPACITOR_SEEDS=500:200
// runs seeds 500 to 699), so that any range can be tried without a rebuild.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <utility>

namespace analogueseeds {

inline std::pair<unsigned, unsigned> seedRange(const char* variable, std::pair<unsigned, unsigned> standard) {
    const QList<QByteArray> parts = qgetenv(variable).split(':');
    if (parts.size() != 2) return standard;
    bool firstOk = false, countOk = false;
    const unsigned first = parts[0].trimmed().toUInt(&firstOk), count = parts[1].trimmed().toUInt(&countOk);
    return firstOk && countOk && count > 0 ? std::pair{first, count} : standard;
}

}  // namespace analogueseeds
