#pragma once
#include <cstdint>

namespace engine {

// Clock ticks: 720000 per second, so common frame lengths (1/30, 1/60, 1/120, 1/144 s) and
// decimal durations (0.25 s, 11.2 s) are whole numbers and waits land on exact frames.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 720000;

inline constexpr Ticks SecondsToTicks(double s) {
    double t = s * double(kTicksPerSecond);
    return Ticks(t < 0 ? t - 0.5 : t + 0.5);
}
inline constexpr double TicksToSeconds(Ticks t) {
    return double(t) / double(kTicksPerSecond);
}

// Game time and real time. The game never changes the time scale, but it is kept so game and
// real time stay two distinct clocks.
class Time {
public:
    double time() const { return TicksToSeconds(gameTicks_); }
    double unscaledTime() const { return TicksToSeconds(realTicks_); }
    double realtimeSinceStartup() const { return unscaledTime(); }
    float deltaTime() const { return float(TicksToSeconds(gameDelta_)); }
    float unscaledDeltaTime() const { return float(TicksToSeconds(realDelta_)); }
    int frameCount() const { return frameCount_; }
    Ticks gameTicks() const { return gameTicks_; }
    Ticks realTicks() const { return realTicks_; }

    float timeScale = 1.0f;
    // -1 means the platform default; the backend honours it.
    int targetFrameRate = -1;
    int vSyncCount = 1;

    // Advances both clocks by one frame of the given real length.
    void Advance(Ticks realDelta) {
        realDelta_ = realDelta;
        gameDelta_ = timeScale == 1.0f ? realDelta : Ticks(double(realDelta) * timeScale);
        realTicks_ += realDelta_;
        gameTicks_ += gameDelta_;
        ++frameCount_;
    }

private:
    Ticks gameTicks_ = 0, realTicks_ = 0, gameDelta_ = 0, realDelta_ = 0;
    int frameCount_ = 0;
};

}  // namespace engine
