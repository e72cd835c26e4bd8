#pragma once
#include <ctime>
#include <optional>

#include "engine/core/LocalDateTime.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

class Engine;

// The date and time of day the game reads for calendar decisions, in local time. It follows
// the system clock until Set() fixes a moment; from then on it runs on from that moment with
// the engine's real time, so a headless run sees its minutes pass frame by frame.
class WallClock : public Subsystem {
public:
    explicit WallClock(Engine& engine);

    // The current local date and time.
    LocalDateTime Now() const;
    // The current moment as seconds since 1970 (UTC).
    std::time_t NowEpoch() const;

    // Fixes the clock at the local time given; false (clock unchanged) for a time that does
    // not exist on the calendar or that the local clock skips (a spring-forward gap).
    bool Set(const LocalDateTime& local);
    // Fixes the clock at a moment.
    void SetEpoch(std::time_t moment);
    // Follows the system clock again.
    void UseSystemClock() { setAt_.reset(); }
    bool isSet() const { return setAt_.has_value(); }

private:
    Engine& engine_;
    std::optional<std::time_t> setAt_;
    Ticks setAtRealTicks_ = 0;
};

}  // namespace engine
