#pragma once
// The random service and the clock as they stood at one moment, kept so that a
// drawing can be made again with the very numbers it drew: a page that draws
// sample data shows the same data on every redraw until the student asks for
// new data.
#include <memory>

namespace platform {

struct RandomMoment;

// The generator's state and the clock's reading now.
std::shared_ptr<const RandomMoment> takeRandomMoment();

// For its lifetime, the generator starts from `moment` and the clock stands
// at its reading; afterwards both are as they were before. A first drawing
// from a moment just taken holds the clock only, and the generator goes on
// from where that drawing leaves it.
class RandomReplay {
public:
    enum Afterwards { GiveBack, GoOn };
    explicit RandomReplay(const std::shared_ptr<const RandomMoment>& moment, Afterwards afterwards = GiveBack);
    ~RandomReplay();
    RandomReplay(const RandomReplay&) = delete;
    RandomReplay& operator=(const RandomReplay&) = delete;

private:
    std::shared_ptr<const RandomMoment> m_before;  // null: the generator goes on
    struct HeldClock;
    std::unique_ptr<HeldClock> m_clock;
};

}  // namespace platform
