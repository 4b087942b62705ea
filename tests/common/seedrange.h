#pragma once
// Which random seeds a test runs: its own lean range, or another named in the
// environment as FIRST:COUNT (SOME_SEEDS=5000:300 runs seeds 5000 to 5299), so
// that any range can be tried without a rebuild. A value that is not
// FIRST:COUNT fails the test that asked, which then runs its own range.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace seedrange {

struct Range {
    unsigned first;
    unsigned count;
};

inline Range fromEnvironment(const char* variable, Range standard) {
    const QByteArray asked = qgetenv(variable);
    if (asked.isEmpty()) return standard;
    const QList<QByteArray> parts = asked.split(':');
    bool firstOk = false, countOk = false;
    const unsigned first = parts.size() == 2 ? parts[0].trimmed().toUInt(&firstOk) : 0;
    const unsigned count = parts.size() == 2 ? parts[1].trimmed().toUInt(&countOk) : 0;
    if (!firstOk || !countOk || count == 0) {
        ADD_FAILURE() << variable << " is FIRST:COUNT, not " << asked.toStdString();
        return standard;
    }
    return {first, count};
}

}  // namespace seedrange
