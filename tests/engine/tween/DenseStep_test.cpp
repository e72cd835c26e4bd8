#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

using DenseStep = TweenTest;

// A linear float tween 0 -> end over `seconds`, written to *v.
Tween Linear(Engine& e, float* v, float end, float seconds) {
    return TweenFloat(
               e, v, {}, [v] { return *v; }, [v](float x) { *v = x; }, end, seconds)
        .SetEase(Ease::Linear);
}

// Hundreds of tweens join in batches while earlier ones are mid-run (the arrays the frame walks
// grow and move), a third are killed (the rest close up) and another third paused and resumed
// through their handles: every tween still writes its own float, at its own time, frame by
// frame.
TEST_F(DenseStep, TweensJoiningLeavingAndPausedInBulkKeepTheirOwnValues) {
    constexpr int kCount = 900, kBatch = 150, kFrames = 60;
    constexpr int kKillFrame = 20, kPauseFrame = 30, kResumeFrame = 40;
    std::vector<float> values(kCount, 0.f);
    std::vector<Tween> handles;
    std::vector<int> madeAt;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int j = 0; j < kBatch && int(handles.size()) < kCount; ++j) {
            const int i = int(handles.size());
            madeAt.push_back(frame);
            handles.push_back(Linear(engine, &values[size_t(i)], float(i + 1), 2.f));
        }
        for (int i = 0; i < int(handles.size()); ++i) {
            if (frame == kKillFrame && i % 3 == 0) handles[size_t(i)].Kill();
            if (frame == kPauseFrame && i % 3 == 1) handles[size_t(i)].Pause();
            if (frame == kResumeFrame && i % 3 == 1) handles[size_t(i)].Play();
        }
        Frames(1);
        int live = 0;
        for (int i = 0; i < int(handles.size()); ++i) {
            const int m = madeAt[size_t(i)];
            int played = frame - m + 1;
            if (i % 3 == 0 && frame >= kKillFrame) played = std::max(0, kKillFrame - m);
            if (i % 3 == 1 && frame >= kPauseFrame) {
                const int pausedFrom = std::max(kPauseFrame, m);
                const int pausedTo = std::min(frame + 1, kResumeFrame);
                played -= std::max(0, pausedTo - pausedFrom);
            }
            SCOPED_TRACE("tween " + std::to_string(i) + " at frame " + std::to_string(frame));
            ASSERT_FLOAT_EQ(values[size_t(i)], float(i + 1) * float(played) / 120.f);
            const bool killed = i % 3 == 0 && frame >= kKillFrame;
            ASSERT_EQ(handles[size_t(i)].IsActive(), !killed);
            if (!killed) {
                // Read through the tween itself, wherever its record has moved to.
                ASSERT_NEAR(handles[size_t(i)].Elapsed(), played / 60.0, 1e-9);
                ++live;
            }
        }
        ASSERT_EQ(tweens.activeCount(), live);
    }
    EXPECT_GE(tweens.hotCapacity(), size_t(kCount - kCount / 3));
}

// A setter that throws once its tween runs the plain way: logged, that tween ends, the next one
// in the frame goes on.
TEST_F(DenseStep, SetterThrowingMidRunIsLoggedAndOnlyItsTweenEnds) {
    int key = 0, calls = 0;
    float other = 0;
    TweenFloat(
        engine, &key, {}, [] { return 0.f; },
        [&calls](float) {
            if (++calls == 10) throw std::runtime_error("setter gave up");
        },
        1.f, 1.f);
    Linear(engine, &other, 60, 1.f);
    Frames(9);
    EXPECT_FALSE(engine.log().Contains(LogLevel::Error, "setter gave up"));
    Frames(1);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "Exception in tween: setter gave up"));
    EXPECT_EQ(tweens.CountOf(&key), 0);
    Frames(5);
    EXPECT_EQ(calls, 10);
    EXPECT_FLOAT_EQ(other, 15.f);
}

// During the pass a setter makes 300 tweens (the arrays must grow, but not under the running
// pass) and kills a tween that comes after it: the new ones first step in the next frame, the
// killed one is not stepped again.
TEST_F(DenseStep, TweensMadeAndKilledByASetterDuringThePass) {
    std::vector<float> extra(300, 0.f);
    float a = 0, b = 0;
    int calls = 0;
    Tween later;
    TweenFloat(
        engine, &a, {}, [&a] { return a; },
        [&](float x) {
            a = x;
            if (++calls != 5) return;
            for (size_t i = 0; i < extra.size(); ++i) Linear(engine, &extra[i], 60, 1.f);
            later.Kill();
        },
        60, 1.f)
        .SetEase(Ease::Linear);
    later = Linear(engine, &b, 60, 1.f);
    Frames(5);
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_FLOAT_EQ(b, 4.f);
    for (float v : extra) ASSERT_EQ(v, 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 6.f);
    EXPECT_FLOAT_EQ(b, 4.f);
    for (float v : extra) ASSERT_FLOAT_EQ(v, 1.f);
    EXPECT_EQ(tweens.activeCount(), 301);
}

// A running top-level tween put into a sequence leaves the frame's arrays with its setter: the
// sequence then plays it to its end value.
TEST_F(DenseStep, RunningTweenPutIntoASequenceTakesItsSetterAlong) {
    float v = 0, w = 0;
    Tween t = Linear(engine, &v, 60, 1.f);
    Linear(engine, &w, 60, 2.f);
    Frames(10);
    ASSERT_FLOAT_EQ(v, 10.f);
    NewSequence(engine).AppendInterval(0.5f).Append(t).OnComplete(Mark("done"));
    Frames(1);
    // The other tween, after the place left empty, is stepped once per frame as before.
    EXPECT_FLOAT_EQ(w, 5.5f);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(v, 60.f);
    EXPECT_FLOAT_EQ(w, 60.f);
    EXPECT_FALSE(engine.log().Contains(LogLevel::Error, "Exception"));
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
