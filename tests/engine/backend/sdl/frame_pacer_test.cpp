#include <gtest/gtest.h>

#include "engine/backend/sdl/FramePacer.h"

using engine::FramePacer;
using engine::kTicksPerSecond;
using engine::Ticks;

namespace {

constexpr Ticks kMs = kTicksPerSecond / 1000;

TEST(FramePacer, FrameLengthIsTheRealTimeBetweenCalls) {
    FramePacer p;
    EXPECT_EQ(p.FrameLength(1000 * kMs), kTicksPerSecond / 60);  // nothing measured yet
    EXPECT_EQ(p.FrameLength(1010 * kMs), 10 * kMs);
    EXPECT_EQ(p.FrameLength(1043 * kMs), 33 * kMs);
    // A stall is cut to the longest frame.
    EXPECT_EQ(p.FrameLength(5000 * kMs), FramePacer::kMaxFrame);
    // The clock never runs backwards into a negative frame.
    EXPECT_EQ(p.FrameLength(4990 * kMs), 0);
}

TEST(FramePacer, TimeSpentPausedIsNotAFrame) {
    FramePacer p;
    p.FrameLength(0);
    p.FrameLength(16 * kMs);
    p.Restart(10000 * kMs);
    EXPECT_EQ(p.FrameLength(10020 * kMs), kTicksPerSecond / 60);
    EXPECT_EQ(p.FrameLength(10030 * kMs), 10 * kMs);
}

struct PaceCase {
    int targetFrameRate;
    bool vsync;
    Ticks work;      // time spent on each frame before presenting
    Ticks expected;  // the wait after the second present
};

class FramePacerWait : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerWait, SleepsTheRestOfTheFrame) {
    const PaceCase& c = GetParam();
    FramePacer p;
    Ticks now = 0;
    EXPECT_EQ(p.WaitAfterPresent(now, c.targetFrameRate, c.vsync), 0);
    now += c.work;
    EXPECT_EQ(p.WaitAfterPresent(now, c.targetFrameRate, c.vsync), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FramePacerWait,
    ::testing::Values(PaceCase{30, false, 10 * kMs, kTicksPerSecond / 30 - 10 * kMs},
                      PaceCase{60, false, 4 * kMs, kTicksPerSecond / 60 - 4 * kMs},
                      PaceCase{-1, false, 4 * kMs, kTicksPerSecond / 60 - 4 * kMs},  // default 60
                      PaceCase{120, false, 1 * kMs, kTicksPerSecond / 120 - 1 * kMs},
                      PaceCase{60, true, 4 * kMs, 0},      // the display paces
                      PaceCase{60, false, 40 * kMs, 0}));  // late: no wait

TEST(FramePacer, FramesStayOnScheduleWhateverTheirWork) {
    FramePacer p;
    const Ticks period = kTicksPerSecond / 50;
    Ticks now = 0;
    p.WaitAfterPresent(now, 50, false);
    for (Ticks work : {3 * kMs, 11 * kMs, 7 * kMs, 19 * kMs}) {
        now += work;
        Ticks wait = p.WaitAfterPresent(now, 50, false);
        now += wait;
        EXPECT_EQ(now % period, 0) << "work " << work;
    }
}

TEST(FramePacer, ABehindScheduleStartsAgainInsteadOfRushing) {
    FramePacer p;
    const Ticks period = kTicksPerSecond / 60;
    p.WaitAfterPresent(0, 60, false);
    EXPECT_EQ(p.WaitAfterPresent(100 * kMs, 60, false), 0);  // far behind
    // The next frame gets a whole period from the late one, not a burst of catch-up frames.
    EXPECT_EQ(p.WaitAfterPresent(100 * kMs + 2 * kMs, 60, false), period - 2 * kMs);
}

}  // namespace
