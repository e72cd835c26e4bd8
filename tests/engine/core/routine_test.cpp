/*
 * Steps the engine frame by frame to pin down when routines and delayed calls resume, stop or
 * fail. A routine started on a component runs at once to its first wait; after that StepFrame
 * resumes it when the wait is due, for as long as the owner exists and is active. Expected values
 * are frame counts from a fresh engine, so each of these tests builds its own World. The last test
 * covers the ranges and seeds of Random.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Adds nothing to Component; it is there to own routines.
struct Host : Component {};

// The engine must stay declared before host, since members are initialised in that order and host
// is created from it.
struct World {
    Engine e;
    Host* host = e.CreateObject("host")->AddComponent<Host>();
    // Steps until the frame count reaches n.
    void StepTo(int frame) {
        while (e.time().frameCount() < frame) e.StepFrame();
    }
};

// Notes the frame in which the wait ended. The routine goes on after this call returns, so
// whatever doneAt and e point to must outlive it.
Routine WaitThenMark(double seconds, bool real, int* doneAt, Engine* e) {
    if (real)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    *doneAt = e->time().frameCount();
}

// Waits resume in the first frame whose clock reaches the deadline: 0.25 s at 60 fps is
// 15 frames, 11.2 s is 672, with no drift.
TEST(Routines, TimedWaitsLandOnExactFrames) {
    struct Case {
        double seconds;
        bool real;
        int frame;
    };
    // A wait of 0 still takes one frame, as does one of exactly a frame's length.
    const Case cases[] = {{0.25, false, 15}, {0.25, true, 15}, {11.2, false, 672},
                          {0.1, true, 6},    {0, false, 1},    {1.0 / 60, false, 1}};
    for (const auto& c : cases) {
        World w;
        int doneAt = -1;
        w.host->StartRoutine(WaitThenMark(c.seconds, c.real, &doneAt, &w.e));
        // Stopping one frame short catches a wait that ends early; the next step catches one that
        // ends late.
        w.StepTo(c.frame - 1);
        EXPECT_EQ(doneAt, -1) << c.seconds;
        w.e.StepFrame();
        EXPECT_EQ(doneAt, c.frame) << c.seconds;
    }
}

TEST(Routines, GameAndRealTimeDivergeWithTheTimeScale) {
    World w;
    // At half speed a game second takes 120 frames and a real one 60; 130 frames run past both.
    w.e.time().timeScale = 0.5f;
    int game = -1, real = -1;
    w.host->StartRoutine(WaitThenMark(1.0, false, &game, &w.e));
    w.host->StartRoutine(WaitThenMark(1.0, true, &real, &w.e));
    w.StepTo(130);
    EXPECT_EQ(real, 60);
    EXPECT_EQ(game, 120);
}

TEST(Routines, ConditionIsTestedOncePerFrameStartingNextFrame) {
    World w;
    int tests = 0;
    bool done = false;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda must be
    // kept in a variable while its routine runs.
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return ++tests >= 3; });
        done = true;
    };
    w.host->StartRoutine(r());
    EXPECT_EQ(tests, 0) << "not tested in the frame the wait began";
    w.e.StepFrame();
    EXPECT_EQ(tests, 1);
    w.e.StepFrame();
    EXPECT_FALSE(done);
    w.e.StepFrame();
    EXPECT_EQ(tests, 3);
    EXPECT_TRUE(done);
    // Once the wait is over the condition is not tested again, so the count stays at 3.
    w.e.StepFrame();
    EXPECT_EQ(tests, 3);
}

TEST(Routines, StartRunsToTheFirstWaitAndNestedRoutinesRunInline) {
    World w;
    std::vector<std::string> log;
    auto child = [&]() -> Routine {
        log.push_back("child start");
        co_await NextFrame();
        log.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        log.push_back("parent start");
        // The child starts inside the parent's own start, and when it ends the parent goes on in
        // the same frame.
        co_await child();
        log.push_back("parent after child");
    };
    w.host->StartRoutine(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    w.e.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                             "parent after child"}));
}

TEST(Routines, StopByHandleAndByDestroyedOwner) {
    World w;
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    RoutineHandle h = w.host->StartRoutine(forever());
    w.e.StepFrame();
    // One tick came from the start itself and one from the frame.
    EXPECT_EQ(ticks, 2);
    w.host->StopRoutine(h);
    EXPECT_FALSE(w.e.IsRoutineRunning(h));
    w.e.StepFrame();
    EXPECT_EQ(ticks, 2);

    w.host->StartRoutine(forever());
    w.e.Destroy(w.host->gameObject);
    w.e.StepFrame();
    // The count is taken after the frame that follows Destroy, so a last tick within that frame
    // would be allowed; later ones are not.
    int after = ticks;
    w.e.StepFrame();
    EXPECT_EQ(ticks, after);
    EXPECT_EQ(w.e.runningRoutineCount(), 0);
}

TEST(Routines, StoppingItselfEndsAtTheNextWait) {
    World w;
    int steps = 0;
    RoutineHandle self;
    auto r = [&]() -> Routine {
        ++steps;
        w.e.StopRoutine(self);
        ++steps;  // runs: the stop takes effect at the wait
        co_await NextFrame();
        ++steps;
    };
    auto wrapper = [&]() -> Routine {
        // self is assigned only when StartRoutine returns. Without this wait r would run during
        // the start and stop an empty handle.
        co_await NextFrame();
        co_await r();
    };
    self = w.host->StartRoutine(wrapper());
    w.e.StepFrame();
    // The first frame runs r up to its wait with steps at 2; a routine still alive would reach 3
    // in this one.
    w.e.StepFrame();
    EXPECT_EQ(steps, 2);
}

TEST(Routines, DeactivatingTheOwnerEndsItsRoutinesAndInactiveOnesDoNotStart) {
    World w;
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    w.host->StartRoutine(forever());
    w.host->gameObject->SetActive(false);
    w.e.StepFrame();
    // The single tick is from the start, before the owner was deactivated.
    EXPECT_EQ(ticks, 1);
    // The returned handle tests false when the routine was refused.
    EXPECT_FALSE(w.host->StartRoutine(forever()));
    EXPECT_TRUE(w.e.log().Contains(LogLevel::Warning, "inactive"));
}

TEST(Routines, ExceptionEndsTheRoutineWithALogLine) {
    World w;
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    };
    w.host->StartRoutine(bad());
    // The exception must end only its routine and not leave StepFrame, or one broken routine would
    // stop the whole frame.
    EXPECT_NO_THROW(w.e.StepFrame());
    EXPECT_TRUE(w.e.log().Contains(LogLevel::Error, "broken step"));
    EXPECT_EQ(w.e.runningRoutineCount(), 0);
}

TEST(DelayedCalls, GameAndRealTimeAndCancelWithOwner) {
    World w;
    w.e.time().timeScale = 0.5f;
    int gameAt = -1, realAt = -1, cancelled = 0;
    w.e.DelayedCall(0.5f, [&] { gameAt = w.e.time().frameCount(); });
    // The final true selects real time: 0.5 s is 30 frames, against 60 for the game-time call at
    // half speed.
    w.e.DelayedCall(
        0.5f, [&] { realAt = w.e.time().frameCount(); }, true);
    // This call is dropped with its destroyed owner, the next one by its id. Even at half speed
    // they would be due after 12 and 24 frames, well before frame 70.
    w.host->Invoke([&] { ++cancelled; }, 0.1f);
    uint64_t id = w.e.DelayedCall(0.2f, [&] { ++cancelled; });
    w.e.CancelDelayedCall(id);
    w.e.Destroy(w.host->gameObject);
    w.StepTo(70);
    EXPECT_EQ(realAt, 30);
    EXPECT_EQ(gameAt, 60);
    EXPECT_EQ(cancelled, 0);
}

TEST(RandomTest, RangesExcludeTheUpperBoundAndSeedsRepeat) {
    Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        float f = r.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LT(f, 1.f);
    }
    EXPECT_TRUE(sawMin);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    Random a(42), b(42);
    // Two generators with the same seed must agree draw by draw.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
