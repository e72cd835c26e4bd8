/*
 * Checks single tweens: looping, delays, real time, speed-based length, killing and pausing, lost
 * targets, callbacks and the transform helpers. Each group name is an alias of the same fixture,
 * so every test starts with a fresh engine, one object and an empty event list. A test makes a
 * tween, steps frames and compares the property with a value worked out from the time played. Most
 * values rest on 60 frames making one second of unscaled time.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace engine;

namespace {

using Loops = TweenTest;

// One row gives how long to play and the position expected then. The tween covers 60 units in 60
// frames, so x moves by one unit per frame.
struct LoopCase {
    LoopType type;
    int frames;  // 60 per second, 1 s per loop
    float x;
};

// 0 -> 60 over 1 s, linear, three loops: exact values on both sides of each boundary.
TEST_F(Loops, RestartAndYoyoValuesAcrossBoundaries) {
    // A frame that lands on a boundary shows the end of the loop that finishes, so frame 60 gives
    // 60 in both modes. Frame 61 then gives 1 for Restart and 59 for Yoyo. Frames 240 and 300 lie
    // past the end at 180 and check that the last value stays.
    const LoopCase cases[] = {
        {LoopType::Restart, 30, 30},  {LoopType::Restart, 60, 60},  {LoopType::Restart, 61, 1},
        {LoopType::Restart, 90, 30},  {LoopType::Restart, 179, 59}, {LoopType::Restart, 180, 60},
        {LoopType::Restart, 240, 60}, {LoopType::Yoyo, 15, 15},     {LoopType::Yoyo, 60, 60},
        {LoopType::Yoyo, 61, 59},     {LoopType::Yoyo, 105, 15},    {LoopType::Yoyo, 120, 0},
        {LoopType::Yoyo, 121, 1},     {LoopType::Yoyo, 180, 60},    {LoopType::Yoyo, 300, 60},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " frame " << c.frames);
        // Rows that stop before frame 180 leave their tween running, and it would go on writing
        // the same x during the next row.
        tweens.KillAll();
        tf->localPosition = {0, 0, 0};
        int completed = 0;
        DoLocalMoveX(tf, 60, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnComplete([&completed] { ++completed; });
        Frames(c.frames);
        EXPECT_FLOAT_EQ(tf->localPosition.x, c.x);
        // OnComplete belongs to the whole tween, not to a loop, so it runs once, on the very frame
        // that ends the third loop.
        EXPECT_EQ(completed, c.frames >= 180 ? 1 : 0);
        EXPECT_EQ(tweens.CountOf(tf), c.frames >= 180 ? 0 : 1);
    }
}

TEST_F(Loops, YoyoPlaysTheEaseBackwards) {
    DoLocalMoveX(tf, 100, 1.0f).SetLoops(2, LoopType::Yoyo);  // OutQuad
    Seconds(1.25);
    // At 1.25 s the way back is a quarter done, so the value is the forward curve at 0.75, which
    // is 93.75. Easing the way back afresh would give 100 - 43.75 = 56.25 instead.
    EXPECT_NEAR(tf->localPosition.x, 100 * Evaluate(Ease::OutQuad, 0.75f), 1e-4f);
}

TEST_F(Loops, LongFramesCrossSeveralBoundariesExactly) {
    DoLocalMoveX(tf, 60, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Counting loops from 0, 2.25 s lies a quarter into loop 2. Even loops play forward, so x is
    // 15.
    engine.StepSeconds(2.25);  // two boundaries in one frame
    EXPECT_FLOAT_EQ(tf->localPosition.x, 15);
    engine.StepSeconds(8.5);  // 10.75 s: loop 10 plays forward
    EXPECT_FLOAT_EQ(tf->localPosition.x, 45);
    EXPECT_EQ(tweens.CountOf(tf), 1);
}

// The value a 0 -> 60 tween of `loopTicks` per loop shows `ticks` after it was made, worked
// out from the loop arithmetic alone.
float ExpectedX(Ticks ticks, Ticks delay, Ticks loopTicks, int loops, LoopType type, Ease ease) {
    Ticks play = ticks - delay;
    // Covers the delay and its last tick. A play time of 0 must not reach the boundary step below,
    // which would turn it into loop -1.
    if (play <= 0) return 0;
    Ticks loop = play / loopTicks, pos = play % loopTicks;
    // An exact multiple belongs to the loop that ends there. With play = 2 * loopTicks, loop 2 at
    // 0 becomes loop 1 at its full length, which shows 60 for Restart and 0 for Yoyo.
    if (pos == 0) {
        --loop;
        pos = loopTicks;
    }
    // Past the end the last loop stays at its full length. Four Yoyo loops end in loop 3, an odd
    // one, so they rest at 0.
    if (loops > 0 && loop >= loops) {
        loop = loops - 1;
        pos = loopTicks;
    }
    double fraction = double(pos) / double(loopTicks);
    // The fraction is mirrored before easing, not the eased value after it, so the curve itself
    // runs backwards.
    if (type == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    return 60 * Evaluate(ease, float(fraction));
}

struct UnevenCase {
    LoopType type;
    int loops;
    double delay;
    Ease ease;
};

// Frames of every length (none, one tick, past several loops, a slowed clock) in a row: the
// value after each is the one the loop arithmetic gives for the time played, so a step inside a
// loop and one across a boundary agree to the tick.
TEST_F(Loops, UnevenFramesMatchTheLoopArithmetic) {
    const UnevenCase cases[] = {
        {LoopType::Restart, 3, 0, Ease::Linear},        {LoopType::Yoyo, 3, 0.25, Ease::OutQuad},
        {LoopType::Restart, -1, 0.5, Ease::InOutCubic}, {LoopType::Yoyo, -1, 0, Ease::InQuad},
        {LoopType::Yoyo, 4, 0.1, Ease::OutBounce},
    };
    // Frame i is stepped at scales[i], so both arrays must keep the same number of entries. The 0
    // in the scales pairs with a long frame that must not move the tween at all.
    const Ticks frames[] = {12000, 0,     1, 12000,   7919, 360000, 359999, 1,
                            2,     12000, 0, 1440005, 5000, 719999, 12000,  11999};
    const float scales[] = {1, 1, 1, 0.37f, 1, 0, 1, 1, 1, 2.5f, 1, 1, 1, 1, 0.5f, 1};
    const Ticks loopTicks = kTicksPerSecond;
    for (const UnevenCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.loops
                     << " loops, delay " << c.delay << ", " << EaseName(c.ease));
        tweens.KillAll();
        tf->localPosition = {0, 0, 0};
        // Played time is read from the game clock instead of adding up frames times scales, so the
        // clock's own rounding of scaled frames cannot cause a mismatch.
        const Ticks made = engine.time().gameTicks();
        const Ticks delay = SecondsToTicks(c.delay);
        DoLocalMoveX(tf, 60, 1.0f)
            .SetEase(c.ease)
            .SetDelay(float(c.delay))
            .SetLoops(c.loops, c.type);
        // Later rounds meet the same frame lengths at other places in the loop, and the finite
        // cases go on well past their end.
        for (int round = 0; round < 3; ++round) {
            for (size_t i = 0; i < std::size(frames); ++i) {
                engine.time().timeScale = scales[i];
                engine.Step(frames[i]);
                const Ticks played = engine.time().gameTicks() - made;
                SCOPED_TRACE(testing::Message() << "at tick " << played);
                ASSERT_FLOAT_EQ(tf->localPosition.x,
                                ExpectedX(played, delay, loopTicks, c.loops, c.type, c.ease));
                // The condition reads as (endless or not yet at the end) ? 1 : 0. The tween must
                // be gone on the exact tick delay + loops * loopTicks, not one step later.
                ASSERT_EQ(tweens.CountOf(tf),
                          c.loops < 0 || played < delay + c.loops * loopTicks ? 1 : 0);
            }
        }
        engine.time().timeScale = 1;
    }
}

// `change` edits a running tween through its handle. `x` and `running` are what one more frame
// must show.
struct ChangeCase {
    const char* what;
    std::function<void(Tween&)> change;
    float x;  // one frame after the change
    bool running;
};

// A setting changed while a tween plays (in the middle of its second loop, 1 s each, 0 -> 60
// linear, restart) shows from the next frame on, never the position the old setting gave.
TEST_F(Loops, SettingsChangedMidLoopShowOnTheNextFrame) {
    // The change comes at frame 90 and the check at frame 91, 31 frames into loop two. InQuad
    // gives 60 * (31/60)^2, about 16.02. Yoyo turns that loop round, 60 - 31 = 29. A delay of 15
    // frames leaves 76 played, 16 into loop two. With one loop the tween is already past its end,
    // so it stops at 60.
    const ChangeCase cases[] = {
        {"ease", [](Tween& t) { t.SetEase(Ease::InQuad); }, 60 * (31.f / 60) * (31.f / 60), true},
        {"yoyo", [](Tween& t) { t.SetLoops(3, LoopType::Yoyo); }, 29, true},
        {"delay", [](Tween& t) { t.SetDelay(0.25f); }, 16, true},
        {"fewer loops", [](Tween& t) { t.SetLoops(1); }, 60, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        tweens.KillAll();
        tf->localPosition = {0, 0, 0};
        Tween t = DoLocalMoveX(tf, 60, 1.0f).SetEase(Ease::Linear).SetLoops(3);
        Frames(90);
        ASSERT_FLOAT_EQ(tf->localPosition.x, 30);
        c.change(t);
        Frames(1);
        EXPECT_FLOAT_EQ(tf->localPosition.x, c.x);
        EXPECT_EQ(t.IsActive(), c.running);
    }
}

using Delays = TweenTest;

TEST_F(Delays, StartValueIsReadWhenTheDelayEnds) {
    Tween t =
        DoLocalMoveX(tf, 100, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Mark("start"));
    Frames(29);
    EXPECT_TRUE(events.empty());
    tf->localPosition.x = 40;  // moved by someone else before the tween starts
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"start@30"});
    // On the frame the delay ends no time has been played yet, so x still shows the start value
    // just read. The move then runs from 40 to 100, with 70 halfway.
    EXPECT_FLOAT_EQ(tf->localPosition.x, 40);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 70);
    // Elapsed leaves the delay out: frame 60 is 1.0 s after creation but 0.5 s into the play.
    EXPECT_DOUBLE_EQ(t.Elapsed(), 0.5);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 100);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Delays, DelayedCallsInGameAndRealTimeAndKilled) {
    engine.time().timeScale = 0.5f;
    DelayedCall(engine, 1.0f, Mark("game"));
    // The last argument selects real time. At half speed one game second takes 120 frames and a
    // real one 60, so the call made second runs first. The killed call would have been due at
    // frame 60.
    DelayedCall(engine, 1.0f, Mark("real"), true);
    Tween killed = DelayedCall(engine, 0.5f, Mark("killed"));
    Frames(10);
    killed.Kill();
    Frames(200);
    EXPECT_EQ(events, (std::vector<std::string>{"real@60", "game@120"}));
}

TEST_F(Delays, ZeroDurationReachesTheEndByTheNextUpdate) {
    tf->localScale = {0, 0, 0};
    int done = 0;
    // No value is checked before the first update, only that one frame is enough to reach the end
    // and complete once.
    DoScale(tf, 1.f, 0.f).OnComplete([&done] { ++done; });
    Frames(1);
    EXPECT_EQ(tf->localScale, Vec3(1, 1, 1));
    EXPECT_EQ(done, 1);
}

using RealTime = TweenTest;

TEST_F(RealTime, RealTimeTweenIgnoresTheTimeScale) {
    engine.time().timeScale = 0.5f;
    GameObject* other = engine.CreateObject("other");
    DoLocalMoveX(tf, 100, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time. After 30 frames at half speed it has played
    // 0.5 s and the other one 0.25 s, hence 50 against 25.
    DoLocalMoveX(&other->transform, 100, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 25);
    EXPECT_FLOAT_EQ(other->transform.localPosition.x, 50);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 50);
    EXPECT_FLOAT_EQ(other->transform.localPosition.x, 100);
    EXPECT_EQ(tweens.CountOf(&other->transform), 0);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 100);
}

using SpeedBased = TweenTest;

TEST_F(SpeedBased, DistanceOverSpeedIsTheDuration) {
    tf->localPosition = {10, 0, 0};
    int done = 0;
    // 120 units at 60 units per second: 2 s.
    DoLocalMoveY(tf, 120, 60.f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&done] {
        ++done;
    });
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->localPosition.y, 60);
    // This stops at frame 119, one short of the 2 s. It proves that the length comes from 120 / 60
    // and not from reading the 60 as seconds.
    Frames(59);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(tf->localPosition.y, 120);
}

TEST_F(SpeedBased, VectorMoveUsesTheStraightLineDistance) {
    tf->SetPosition({0, 0, 0});
    // The distance is sqrt(30^2 + 40^2) = 50, and 50 / 25 = 2 s. Both axes share that time, so
    // they arrive together.
    Tween t = DoMove(tf, {30, 40, 0}, 25.f).SetSpeedBased().SetEase(Ease::Linear);  // 50 units: 2 s
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->position().x, 15);
    EXPECT_FLOAT_EQ(tf->position().y, 20);
    Seconds(1.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tf->position(), Vec3(30, 40, 0));
}

TEST_F(SpeedBased, RelativeEndIsAddedToTheStart) {
    tf->localPosition = {5, 0, 0};
    // The 10 is an offset here: the end is 5 + 10 = 15.
    DoLocalMoveX(tf, 10, 1.0f).SetRelative().SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 15);
}

using KillPause = TweenTest;

TEST_F(KillPause, KillByTargetNeverCompletesUnlessAsked) {
    tf->localScale = {0, 0, 0};
    DoScale(tf, 1.f, 1.0f).SetEase(Ease::Linear).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    DoLocalMoveX(tf, 10, 1.0f).OnComplete(Mark("complete2"));
    Seconds(0.5);
    EXPECT_EQ(tweens.CountOf(tf), 2);
    // Kill returns how many tweens it ended. Without the second argument it runs OnKill but no
    // OnComplete, and "complete2" never shows up either.
    EXPECT_EQ(tweens.Kill(tf), 2);
    EXPECT_EQ(tweens.CountOf(tf), 0);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->localScale.x, 0.5f);  // left where the kill found it
    EXPECT_EQ(events, std::vector<std::string>{"kill@30"});

    events.clear();
    DoScale(tf, 2.f, 1.0f).OnComplete(Mark("complete"));
    Frames(1);
    // With true the tween jumps to its end value and completes first. The frame is 30 + 60 + 1 =
    // 91.
    EXPECT_EQ(DoKill(tf, true), 1);
    EXPECT_FLOAT_EQ(tf->localScale.x, 2.f);
    EXPECT_EQ(events, std::vector<std::string>{"complete@91"});
}

TEST_F(KillPause, CompletingAnEndlessLoopEndsTheCurrentLoop) {
    DoLocalMoveX(tf, 60, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(1.5);  // half way back
    // An endless tween has no last loop to jump to, so it ends the one it is in. At 1.5 s that is
    // a Yoyo loop on its way back, which ends at 0.
    tweens.Kill(tf, true);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 0);
}

TEST_F(KillPause, PauseAndResumeByTargetKeepPosition) {
    GameObject* other = engine.CreateObject("other");
    DoLocalMoveX(tf, 60, 1.0f).SetEase(Ease::Linear);
    DoLocalMoveX(&other->transform, 60, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_EQ(DoPause(tf), 1);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 30);
    EXPECT_FLOAT_EQ(other->transform.localPosition.x, 60);  // other targets run on
    EXPECT_EQ(tweens.CountOf(tf), 1);
    EXPECT_EQ(DoPlay(tf), 1);
    // The two paused seconds do not count: 30 + 0.25 * 60 = 45.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 45);
    Seconds(0.25);
    EXPECT_EQ(tweens.CountOf(tf), 0);
}

TEST_F(KillPause, HandleOfAFinishedTweenIsSafe) {
    Tween t = DoScale(tf, 3.f, 0.1f);
    Tween copy = t;
    Seconds(0.5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    // Both handles now refer to a tween that is over. Settings and commands on them must do
    // nothing, and above all not start it again or run the new callback.
    t.SetEase(Ease::InQuad).SetLoops(-1).OnComplete(Mark("late"));
    t.Kill(true);
    t.Pause();
    t.Complete();
    Seconds(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tween().Elapsed(), 0.0);
}

TEST_F(KillPause, KillAllAndTweensWithoutTarget) {
    float v = 0;
    // Without a target this tween cannot be found by a key, so the test counts and ends it through
    // the manager-wide calls.
    TweenFloat(
        engine, nullptr, {}, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f);
    DoScale(tf, 2.f, 1.f);
    Frames(1);
    EXPECT_EQ(tweens.activeCount(), 2);
    tweens.KillAll();
    EXPECT_EQ(tweens.activeCount(), 0);
    float before = v;
    Frames(10);
    EXPECT_EQ(v, before);
}

using Targets = TweenTest;

TEST_F(Targets, DestroyedObjectEndsItsTweensQuietly) {
    DoScale(tf, 2.f, 1.f).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    DoShakePosition(tf, 1.f, 20.f);
    Frames(5);
    // Destroying the object runs neither OnComplete nor OnKill and logs nothing. From here on tf
    // belongs to a destroyed object, so the checks read only the manager, the events and the log.
    engine.Destroy(obj);
    Frames(5);
    EXPECT_EQ(tweens.activeCount(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(engine.log().Lines().empty());
}

TEST_F(Targets, ExpiredLifeTokenEndsAGenericTween) {
    auto value = std::make_shared<float>(0.f);
    LifeToken life = MakeLifeToken();
    int key = 0;
    std::weak_ptr<float> weak = value;
    // The callbacks hold weak pointers so that the tween does not keep the value alive. They use
    // lock() unchecked, so the life token has to be tested before either one is called. `key`
    // lends only its address as the target.
    Tween t = TweenFloat(
        engine, &key, life, [weak] { return *weak.lock(); }, [weak](float x) { *weak.lock() = x; },
        1.f, 1.f);
    Frames(30);
    EXPECT_GT(*value, 0.f);
    life.reset();
    value.reset();  // the setter would crash if it ran now
    Frames(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.CountOf(&key), 0);
}

TEST_F(Targets, FailingSetterIsLoggedAndTheTweenEnds) {
    int key = 0;
    // The exception must not escape from the update. It is logged with its message, and the tween
    // is dropped instead of failing again each frame.
    TweenFloat(
        engine, &key, {}, [] { return 0.f; }, [](float) { throw std::runtime_error("bad"); }, 1.f,
        1.f);
    Frames(2);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "bad"));
    EXPECT_EQ(tweens.CountOf(&key), 0);
}

using Callbacks = TweenTest;

TEST_F(Callbacks, TweenMadeInACallbackStartsNextUpdate) {
    // The pop-in: 0 -> 1.1 in 0.2 s, then 1.1 -> 1 in 0.1 s.
    tf->localScale = {0, 0, 0};
    // The new tween makes no progress on the frame that creates it, so frame 12 shows a clean 1.1.
    // Three frames later it is halfway, where the default OutQuad gives 0.75, so the scale is
    // 1.025. It ends at frame 12 + 6 = 18.
    DoScale(tf, 1.1f, 0.2f).OnComplete([this] { DoScale(tf, 1.f, 0.1f).OnComplete(Mark("in")); });
    Frames(12);
    EXPECT_FLOAT_EQ(tf->localScale.x, 1.1f);
    EXPECT_EQ(tweens.CountOf(tf), 1);
    Frames(3);
    EXPECT_NEAR(tf->localScale.x, 1.1f - 0.1f * 0.75f, 1e-6f);
    Frames(3);
    EXPECT_FLOAT_EQ(tf->localScale.x, 1.f);
    EXPECT_EQ(events, std::vector<std::string>{"in@18"});
}

TEST_F(Callbacks, KillDuringTheUpdateIsDeferredSafely) {
    GameObject* other = engine.CreateObject("other");
    Transform* otf = &other->transform;
    // Both kills come at frame 6, while the manager is going through its tweens. The other tween
    // must stop without completing, and the finishing one must not be ended twice.
    DoScale(tf, 2.f, 0.1f).OnComplete([this, otf] {
        tweens.Kill(otf);
        tweens.Kill(tf);  // its own target, while it is finishing
    });
    DoLocalMoveX(otf, 100, 10.f).SetEase(Ease::Linear).OnComplete(Mark("never"));
    Frames(6);
    float x = otf->localPosition.x;
    EXPECT_GT(x, 0.f);
    Frames(6);
    EXPECT_FLOAT_EQ(otf->localPosition.x, x);
    EXPECT_EQ(tweens.activeCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(Callbacks, StartUpdateAndCompleteInOrder) {
    int updates = 0;
    DoScale(tf, 2.f, 0.5f)
        .SetDelay(0.25f)
        .OnStart(Mark("start"))
        .OnUpdate([&updates] { ++updates; })
        .OnComplete(Mark("complete"));
    Seconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start@15", "complete@45"}));
    // Frames spent in the delay give no update call. Play covers frames 15 to 45 with both ends
    // counted, which makes 31.
    EXPECT_EQ(updates, 31);  // the start frame and the 30 after it
}

using TransformTweens = TweenTest;

TEST_F(TransformTweens, RotateWorldAxisAddAddsToTheCurrentAngle) {
    tf->localEulerAngles.z = 30;
    DoRotate(tf, {0, 0, 720}, 4.f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    Seconds(1.0);
    // A quarter of 720 is 180, added to the starting 30. The angle is not wrapped, so the full two
    // turns end at 750.
    EXPECT_FLOAT_EQ(tf->rotationZ(), 210);
    Seconds(3.0);
    EXPECT_FLOAT_EQ(tf->rotationZ(), 750);
}

TEST_F(TransformTweens, RotateFastTakesTheShortWay) {
    tf->localEulerAngles.z = 350;
    // From 350 to 10 the short way is 20 degrees up, so the angle runs through 360 to 370 and not
    // back down by 340.
    DoRotate(tf, {0, 0, 10}, 1.f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->rotationZ(), 360);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->rotationZ(), 370);
}

TEST_F(TransformTweens, WorldMoveOfAChildUnderAMovedParent) {
    GameObject* child = obj->CreateChild("child");
    tf->localPosition = {100, 0, 0};
    // With the parent at x 100, this world position means local x 0. The tween works in world
    // space, so its end at (200, 50) is local (100, 50).
    child->transform.SetPosition({100, 0, 0});
    DoMove(&child->transform, {200, 50, 0}, 1.f).SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_EQ(child->transform.position(), Vec3(200, 50, 0));
    EXPECT_EQ(child->transform.localPosition, Vec3(100, 50, 0));
    // The child's tweens are keyed by its own transform, not the parent's.
    EXPECT_EQ(tweens.CountOf(tf), 0);
}

TEST_F(TransformTweens, ShakeStaysWithinStrengthAndEndsAtTheStart) {
    tf->SetPosition({100, 200, 0});
    DoShakePosition(tf, 0.3f, 20.f, 10, 90, false, true);
    bool moved = false;
    // 0.3 s is 18 frames. The loop checks the 17 before the end, and the frame after it must land
    // exactly on the start position. The limit leaves a little room for float rounding.
    for (int i = 0; i < 17; ++i) {
        Frames(1);
        Vec3 d = tf->position() - Vec3(100, 200, 0);
        EXPECT_LE(std::hypot(d.x, d.y), 20.001f);
        // A shake that never moved would also stay within the limit, so some real movement is
        // required.
        moved = moved || d.Magnitude() > 1.f;
    }
    EXPECT_TRUE(moved);
    Frames(1);
    EXPECT_EQ(tf->position(), Vec3(100, 200, 0));
    EXPECT_EQ(tweens.CountOf(tf), 0);
}

TEST_F(TransformTweens, ShakeFollowsTheSeededGenerator) {
    // Seed and position are reset for each run. The 30 frames play the 0.5 s shake to its end, so
    // no run overlaps the next and only the seed can make paths differ.
    auto path = [this](uint32_t seed) {
        engine.random().Seed(seed);
        tf->SetPosition({0, 0, 0});
        DoShakePosition(tf, 0.5f, 10.f, 10, 90, true);
        std::vector<Vec3> out;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            out.push_back(tf->position());
            EXPECT_EQ(tf->position().x, std::round(tf->position().x));  // snapping
        }
        return out;
    };
    auto a = path(7), b = path(7), c = path(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(TransformTweens, PunchScaleReturnsToTheStartScale) {
    tf->localScale = {2, 2, 2};
    DoPunchScale(tf, {0.5f, 0.5f, 0}, 0.5f);
    Frames(5);
    EXPECT_NE(tf->localScale, Vec3(2, 2, 2));
    Frames(25);
    // Compared exactly: after 0.5 s, 30 frames, the start scale itself must be back, not a value
    // close to it.
    EXPECT_EQ(tf->localScale, Vec3(2, 2, 2));
}

TEST_F(TransformTweens, NullTransformIsLoggedNotACrash) {
    // A null transform gives back an inactive handle, and chained calls on it have no effect. The
    // log entry names the function that was called.
    Tween t = DoScale(nullptr, 1.f, 1.f);
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::Linear).Kill();
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "DoScale"));
}

}  // namespace
