#pragma once
// What the sequence tests of the clocked pages share: the range of random
// seeds they run, and the reading of a counting page by page point.
#include "platform/classic.h"
#include "tests/common/seedrange.h"
#include "platform/picturebox.h"
#include "topics/sequential/counters.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <cmath>

namespace sequentialtest {

// Which seeds a random sequence test runs: its own range, or the one that
// SEQUENTIAL_SEEDS=FIRST:COUNT names (a failing seed named in a trace runs
// alone as SEED:1).
struct Seeds {
    unsigned first, count;
};
inline Seeds seeds(Seeds standard) {
    const seedrange::Range range = seedrange::fromEnvironment("SEQUENTIAL_SEEDS", {standard.first, standard.count});
    return {range.first, range.count};
}

// What shows at point (x, y) of a counting page: it draws with x offset 0
// and the window's y scale 1.25.
inline QString countingAt(const platform::PictureBox& box, int x, int y) {
    QString shown;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.x() - x) < 0.5 && std::abs(t->p1.y() - platform::CInt(static_cast<float>(y) * 1.25f)) < 0.5)
            shown = t->text;
    return shown;
}

// The Q outputs of a counters page, Q(n-1) first, each read by `at` from
// its bit cell's page point.
template <class At>
QString counterOutputs(int sub, At at) {
    using tavimo::Counters;
    QString q;
    switch (sub) {
    case Counters::Ripple:
        for (int k = 3; k >= 0; --k) q += at(130 + 140 * k, 60);
        break;
    case Counters::UpDown:
        for (int k = 7; k >= 0; --k) q += at(340, 76 + 18 * k);
        break;
    case Counters::DivideBySeven: q = at(419, 155) + at(277, 155) + at(139, 155); break;
    case Counters::SyncUp: q = at(560, 160) + at(424, 155) + at(282, 155) + at(144, 155); break;
    case Counters::SyncDown:
        for (int x : {553, 413, 273, 133}) q += at(x, 138);
        break;
    default: break;
    }
    return q;
}

// The gate indicators and NOT Q cells of a counters page as the count v
// drives them, each read by `at`.
template <class At>
void expectCounterGates(int sub, int v, At at) {
    using tavimo::Counters;
    auto level = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    const bool q0 = v & 1, q1 = v & 2, q2 = v & 4;
    switch (sub) {
    case Counters::DivideBySeven:
        EXPECT_EQ(at(319, 125), level(q0 && q1));
        EXPECT_EQ(at(461, 125), level(q0 && q1 && q2));
        break;
    case Counters::SyncUp:
        EXPECT_EQ(at(324, 125), level(q0 && q1));
        EXPECT_EQ(at(466, 125), level(q0 && q1 && q2));
        break;
    case Counters::SyncDown: {
        EXPECT_EQ(at(322, 125), level(!q0 && !q1));
        EXPECT_EQ(at(464, 125), level(!q0 && !q1 && !q2));
        QString notQ;
        for (int x : {553, 413, 273, 133}) notQ += at(x, 175);
        EXPECT_EQ(notQ, QString::number(15 - v, 2).rightJustified(4, QLatin1Char('0')));
        break;
    }
    default: break;
    }
}

}  // namespace sequentialtest
