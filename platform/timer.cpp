#include "platform/timer.h"

#include "platform/handtimers.h"
#include "platform/runtimeerror.h"
#include "platform/windowentry.h"

namespace platform {

namespace {
bool g_drivenByHand = false;
}  // namespace

void setTimersDrivenByHand(bool on) { g_drivenByHand = on; }
bool timersDrivenByHand() { return g_drivenByHand; }

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int ms) {
    if (ms < 0 || ms > 65535) raiseError(err::InvalidPropertyValue);
    m_interval = ms;
    update();
}

void Timer::setEnabled(bool on) {
    m_enabled = on;
    update();
}

void Timer::update() {
    if (m_enabled && m_interval > 0 && !g_drivenByHand) m_timer.start(m_interval);
    else m_timer.stop();
}

void Timer::fire() {
    // A tick draws with its window's own state and leaves the program's as it was.
    WindowEntry entry(this, WindowEntry::Background);
    if (onTimer) onTimer();
    emit elapsed();
}

}  // namespace platform
