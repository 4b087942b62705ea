#pragma once
// The alarm behind the engines' time limit. A running call publishes its
// deadline; one helper thread for all engines raises the call's `due` flag
// once that moment has passed. The running script tests the flag at every
// loop turn, call and long built-in function, which costs one memory read, so
// the limit is honoured by elapsed time however slow or fast each turn is.
#include <QtGlobal>

#include <atomic>
#include <limits>

namespace script {

// One engine's alarm, shared with the helper thread.
struct Alarm {
    static constexpr qint64 kNever = std::numeric_limits<qint64>::max();
    std::atomic<qint64> deadline{kNever};  // steady-clock milliseconds
    std::atomic<bool> due{false};
};

// Milliseconds of the steady clock the helper thread watches.
qint64 steadyMilliseconds();

namespace watchdog {
// An engine's alarm joins the watch when the engine is made and leaves it
// before the engine goes.
void watch(Alarm* alarm);
void unwatch(Alarm* alarm);
// Sets the alarm for `deadline` (steady milliseconds) and makes sure the
// helper thread is awake; Alarm::kNever turns it off.
void arm(Alarm& alarm, qint64 deadline);
}  // namespace watchdog

}  // namespace script
