#pragma once
// The pair of one-second timers of the animated microprocessor windows: both
// disabled until the window is activated, each tick handing over to the other.
#include "platform/timer.h"

#include <QObject>
#include <functional>

namespace tavimo {

struct SecondTimers {
    platform::Timer* first;
    platform::Timer* second;
};

inline SecondTimers makeSecondTimers(QObject* owner, std::function<void()> onFirst, std::function<void()> onSecond) {
    SecondTimers timers{new platform::Timer(owner), new platform::Timer(owner)};
    for (platform::Timer* t : {timers.first, timers.second}) {
        t->setEnabled(false);
        t->setInterval(1000);
    }
    timers.first->setObjectName(QStringLiteral("Timer1"));
    timers.second->setObjectName(QStringLiteral("Timer2"));
    timers.first->onTimer = std::move(onFirst);
    timers.second->onTimer = std::move(onSecond);
    return timers;
}

}  // namespace tavimo
