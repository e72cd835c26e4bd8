/*
 * Supplies the game's date and time from the system clock or, once a moment is set, from that
 * moment plus the engine's elapsed real ticks.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Engine.h"

namespace engine {

WallClock::WallClock(Engine& engine) : engine_(engine) {}

std::time_t WallClock::NowEpoch() const {
    if (!setAt_) return std::time(nullptr);
    const Ticks elapsed = engine_.time().realTicks() - setAtRealTicks_;
    // Integer division drops the unfinished second: 1080000 ticks (1.5 s) add 1.
    return *setAt_ + std::time_t(elapsed / kTicksPerSecond);
}

LocalDateTime WallClock::Now() const {
    return LocalDateTime::FromEpoch(NowEpoch());
}

bool WallClock::Set(const LocalDateTime& local) {
    const std::optional<std::time_t> t = local.ToEpochIfShown();
    if (!t) return false;
    SetEpoch(*t);
    return true;
}

void WallClock::SetEpoch(std::time_t moment) {
    setAt_ = moment;
    setAtRealTicks_ = engine_.time().realTicks();
}

}  // namespace engine
