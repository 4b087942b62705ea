#pragma once
// Which random seeds a sequence test runs: its own range, or another one named
// in the environment as FIRST:COUNT (MICRO_SEEDS=5000:300 runs seeds 5000 to
// 5299), so that any other range can be tried without a rebuild.
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdint>

namespace microhardwaretest {

struct SeedRange {
    std::uint32_t first;
    std::uint32_t count;
};

inline SeedRange seedRange(SeedRange standard) {
    const QByteArray asked = qgetenv("MICRO_SEEDS");
    const QList<QByteArray> parts = asked.split(':');
    if (parts.size() != 2) return standard;
    bool firstOk = false, countOk = false;
    const uint first = parts[0].trimmed().toUInt(&firstOk);
    const uint count = parts[1].trimmed().toUInt(&countOk);
    return firstOk && countOk && count > 0 ? SeedRange{first, count} : standard;
}

}  // namespace microhardwaretest
