#pragma once
// Timers driven by hand: while on, no platform::Timer elapses by itself, and
// an enabled timer runs its handler only through fire(). Tools and tests that
// run the event loop (so that activation, layout and painting happen as live)
// step the animations themselves. Turn it on before the windows are made.
namespace platform {

void setTimersDrivenByHand(bool on);
bool timersDrivenByHand();

}  // namespace platform
