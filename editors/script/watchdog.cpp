#include "editors/script/watchdog.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace script {

qint64 steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// Wakes every few milliseconds while a call runs; after a quiet spell it
// sleeps until the next call arms an alarm, so an idle program costs nothing.
class Watchdog {
public:
    static Watchdog& instance() {
        static Watchdog dog;
        return dog;
    }

    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    void watch(Alarm* alarm) {
        std::lock_guard lock(m_mutex);
        m_alarms.push_back(alarm);
        if (!m_thread.joinable()) m_thread = std::thread([this] { loop(); });
    }

    void unwatch(Alarm* alarm) {
        std::lock_guard lock(m_mutex);
        m_alarms.erase(std::remove(m_alarms.begin(), m_alarms.end(), alarm), m_alarms.end());
    }

    void arm(Alarm& alarm, qint64 deadline) {
        alarm.due.store(false);
        alarm.deadline.store(deadline);
        // Both sides use sequentially consistent order: either the thread
        // sees this deadline before it sleeps, or this call sees it asleep.
        if (deadline != Alarm::kNever && m_asleep.load()) {
            std::lock_guard lock(m_mutex);
            m_asleep.store(false);
            m_wake.notify_one();
        }
    }

private:
    static constexpr qint64 kPollMs = 5;
    static constexpr qint64 kQuietMs = 2000;

    bool anyArmed(qint64 now, bool raise) {
        bool armed = false;
        for (Alarm* a : m_alarms) {
            const qint64 d = a->deadline.load();
            if (d == Alarm::kNever) continue;
            armed = true;
            if (raise && now >= d) a->due.store(true);
        }
        return armed;
    }

    void loop() {
        std::unique_lock lock(m_mutex);
        qint64 lastBusy = steadyMilliseconds();
        while (!m_quit) {
            const qint64 now = steadyMilliseconds();
            if (anyArmed(now, true)) lastBusy = now;
            if (now - lastBusy < kQuietMs) {
                m_wake.wait_for(lock, std::chrono::milliseconds(kPollMs));
                continue;
            }
            m_asleep.store(true);
            if (anyArmed(now, false)) {
                m_asleep.store(false);
                continue;
            }
            m_wake.wait(lock, [this] { return m_quit || !m_asleep.load(); });
            lastBusy = steadyMilliseconds();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Alarm*> m_alarms;
    std::atomic<bool> m_asleep{false};
    bool m_quit = false;
    std::thread m_thread;
};

}  // namespace

namespace watchdog {
void watch(Alarm* alarm) { Watchdog::instance().watch(alarm); }
void unwatch(Alarm* alarm) { Watchdog::instance().unwatch(alarm); }
void arm(Alarm& alarm, qint64 deadline) { Watchdog::instance().arm(alarm, deadline); }
}  // namespace watchdog

}  // namespace script
