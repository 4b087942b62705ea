#pragma once
// The pair of one-second timers of the animated microprocessor windows: both
// disabled until the window is activated, each tick handing over to the other.
#include "library/shared.h"
#include "platform/timer.h"

#include <QObject>
#include <functional>

namespace tavimo {

struct SecondTimers {
    platform::Timer* first;
    platform::Timer* second;
};

// The drawing values a tick draws with, put back when the tick ends, so that a
// tick leaves the surface, offset and scale as it found them for whatever
// draws next (another window's page, a button, an entry).
class TickDrawingState {
public:
    TickDrawingState() : m_picture(CurrentPicture), m_xOffset(DrawXOffset), m_yScale(DrawYScale) {}
    ~TickDrawingState() {
        CurrentPicture = m_picture;
        DrawXOffset = m_xOffset;
        DrawYScale = m_yScale;
    }
    TickDrawingState(const TickDrawingState&) = delete;
    TickDrawingState& operator=(const TickDrawingState&) = delete;

private:
    QPointer<platform::PictureBox> m_picture;
    std::int16_t m_xOffset;
    float m_yScale;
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
