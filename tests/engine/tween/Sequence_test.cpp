/*
 * Checks sequences, which play tweens, pauses and callbacks on one shared timeline. Each test
 * builds a timeline, steps the engine in frames of 1/60 s or in one long step, then compares the
 * transform with values worked out by hand. Callbacks made by Mark log their name with the frame
 * count, so an event list checks order and time together. Items can be added only until the
 * sequence has started, so the building calls come before the first step.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace engine;

namespace {

using Sequences = TweenTest;

// The timeline is scale 0 to 0.5 s with the joined Y move over 0 to 0.25 s, "A" at 0.5 s, a pause
// until 0.75 s, then the X move until 1.25 s. "B" is placed at an absolute 0.3 s, whatever was
// appended before it.
TEST_F(Sequences, AppendJoinInsertAndCallbacksRunInTimeOrder) {
    tf->localScale = {1, 1, 1};
    Sequence s = NewSequence(engine);
    s.Append(DoScale(tf, 2.f, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("scaled")))
        .Join(DoLocalMoveY(tf, 30, 0.25f).SetEase(Ease::Linear))
        .AppendCallback(Mark("A"))
        .AppendInterval(0.25f)
        .Append(DoLocalMoveX(tf, 10, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.3f, Mark("B"))
        .OnStart(Mark("start"))
        .OnComplete(Mark("done"));
    EXPECT_EQ(tweens.CountOf(tf), 0);  // the sequence owns them now

    Seconds(0.25);
    EXPECT_FLOAT_EQ(tf->localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(tf->localPosition.y, 30);
    Seconds(0.5);  // 0.75 s: in the interval
    EXPECT_FLOAT_EQ(tf->localScale.x, 2.f);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 0);
    Seconds(0.25);  // 1.0 s
    EXPECT_FLOAT_EQ(tf->localPosition.x, 5);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 10);
    // 0.3 s is frame 18 and 1.25 s is frame 75. "scaled" and "A" share frame 30, and the tween's
    // own completion comes before the callback appended after it. "start" waits for the first
    // update.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start@1", "B@18", "scaled@30", "A@30", "done@75"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, CallbacksInsideOneLongFrameStillRunInOrder) {
    std::vector<std::string> order;
    Sequence s = NewSequence(engine);
    s.AppendInterval(0.1f)
        .AppendCallback([&order] { order.push_back("1"); })
        .Append(DoScale(tf, 3.f, 0.2f).OnComplete([&order] { order.push_back("2"); }))
        .AppendCallback([&order] { order.push_back("3"); })
        .InsertCallback(0.05f, [&order] { order.push_back("0"); });
    // One step of 1 s passes the whole 0.3 s timeline, so the callbacks must be sorted by their
    // place on it (0.05, 0.1, 0.3, 0.3 s) and not by the order they were added.
    engine.StepSeconds(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_FLOAT_EQ(tf->localScale.x, 3.f);
}

TEST_F(Sequences, RestartLoopRewindsAndRepeatsCallbacks) {
    tf->localScale = {0, 0, 0};
    int loopsDone = 0;
    Sequence s = NewSequence(engine);
    s.Append(DoScale(tf, 1.f, 0.5f).SetEase(Ease::Linear))
        .Append(DoScale(tf, 2.f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&loopsDone] { ++loopsDone; })
        .SetLoops(3)
        .OnComplete(Mark("done"));
    // The second scale starts from the 1 the first one reached, so half of it gives 1.5.
    Seconds(0.75);
    EXPECT_FLOAT_EQ(tf->localScale.x, 1.5f);
    Seconds(0.25);  // 1.0 s: the boundary shows the end of the first loop
    EXPECT_FLOAT_EQ(tf->localScale.x, 2.f);
    EXPECT_EQ(loopsDone, 1);
    Seconds(0.25);  // back at the start values, a quarter in
    EXPECT_FLOAT_EQ(tf->localScale.x, 0.5f);
    // This reaches 3.0 s, frame 180. The appended callback has run once per loop, while OnComplete
    // runs once, after the last loop.
    Seconds(1.75);
    EXPECT_FLOAT_EQ(tf->localScale.x, 2.f);
    EXPECT_EQ(loopsDone, 3);
    EXPECT_EQ(events, std::vector<std::string>{"done@180"});
}

// The drag demonstration: speed-based moves inside an endless sequence. The second move's
// length is measured from where the first one ends.
TEST_F(Sequences, SpeedBasedMovesInsideALoopingSequence) {
    GameObject* hand = engine.CreateObject("hand");
    Transform* h = &hand->transform;
    h->SetPosition({0, 0, 0});
    Sequence s = NewSequence(engine);
    // The zero-length scale takes no time, so a loop lasts 2 + 1 + 2 + 1 = 6 s. Measured from the
    // hand's place when the sequence was built, the way back would have no length; measured from
    // 120 it takes 120 / 60 = 2 s.
    s.Append(DoScale(h, 1.f, 0.f))
        .Append(DoMove(h, {120, 0, 0}, 60.f).SetSpeedBased().SetEase(Ease::Linear))  // 2 s
        .Append(DoScale(h, 0.9f, 1.f))
        .Append(DoMove(h, {0, 0, 0}, 60.f).SetSpeedBased().SetEase(Ease::Linear))  // 2 s
        .Append(DoScale(h, 1.f, 1.f))
        .SetLoops(-1)
        .SetTarget(h);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(h->position().x, 60);
    Seconds(2.0);  // 3 s: scaling down
    EXPECT_FLOAT_EQ(h->position().x, 120);
    Seconds(1.0);  // 4 s: half way back
    EXPECT_FLOAT_EQ(h->position().x, 60);
    Seconds(3.0);  // 7 s: one loop of 6 s done, 1 s into the next
    EXPECT_FLOAT_EQ(h->position().x, 60);
    // SetTarget files the sequence itself under the hand. The tweens inside it are not counted, so
    // the result is 1 and Kill(h) stops everything.
    EXPECT_EQ(tweens.CountOf(h), 1);
    tweens.Kill(h);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(h->position().x, 60);
}

TEST_F(Sequences, PrependIntervalAndDelayShiftTheTimeline) {
    Sequence s = NewSequence(engine);
    // The prepended pause also moves "mid", from 0.5 to 1.0 s, and the delay makes it 1.25 s,
    // frame 75. The end is at 0.25 + 0.5 + 1 = 1.75 s, frame 105.
    s.Append(DoLocalMoveX(tf, 10, 1.f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, Mark("mid"))
        .PrependInterval(0.5f)
        .SetDelay(0.25f)
        .OnComplete(Mark("done"));
    Seconds(0.75);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 5);
    Seconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"mid@75", "done@105"}));
}

TEST_F(Sequences, KilledSequenceStopsAndNestedTweensAreNotTopLevel) {
    Sequence s = NewSequence(engine);
    s.Append(DoLocalMoveX(tf, 60, 1.f).SetEase(Ease::Linear).OnComplete(Mark("child")))
        .OnComplete(Mark("done"))
        .OnKill(Mark("kill"));
    Seconds(0.5);
    EXPECT_EQ(tweens.Kill(tf), 0);  // nested tweens belong to the sequence
    s.Kill();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 30);
    // A kill runs OnKill only. Neither the child nor the sequence reports completion, and x stays
    // at the halfway 30.
    EXPECT_EQ(events, std::vector<std::string>{"kill@30"});
}

TEST_F(Sequences, ChildOnADestroyedObjectIsSkippedTheSequenceGoesOn) {
    GameObject* other = engine.CreateObject("other");
    Sequence s = NewSequence(engine);
    s.Append(DoScale(&other->transform, 2.f, 0.5f))
        .Append(DoLocalMoveX(tf, 10, 0.5f).SetEase(Ease::Linear))
        .OnComplete(Mark("done"));
    Frames(5);
    engine.Destroy(other);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(tf->localPosition.x, 10);
    // The lost child keeps its 0.5 s on the timeline, so the end stays at 1.0 s, frame 60.
    EXPECT_EQ(events, std::vector<std::string>{"done@60"});
}

TEST_F(Sequences, StartedSequenceTakesNoMoreItemsAndATweenJoinsOneSequenceOnly) {
    Tween t = DoScale(tf, 2.f, 1.f);
    Sequence a = NewSequence(engine);
    Sequence b = NewSequence(engine);
    a.Append(t);
    // The second sequence refuses the tween with a warning, and the tween still plays in the first
    // one up to scale 2.
    b.Append(t);
    Frames(1);
    a.AppendCallback(Mark("late"));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "one sequence"));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "already started"));
    Seconds(2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(tf->localScale.x, 2.f);
}

TEST_F(Sequences, CompleteRunsTheRestAtOnce) {
    Sequence s = NewSequence(engine);
    s.Append(DoLocalMoveX(tf, 10, 1.f))
        .AppendCallback(Mark("cb"))
        .Append(DoLocalMoveY(tf, 20, 1.f))
        .OnComplete(Mark("done"));
    Frames(10);
    // Completing at frame 10 also plays the Y move that had not begun, and passes "cb" on the way
    // to "done".
    s.Complete();
    EXPECT_EQ(tf->localPosition, Vec3(10, 20, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"cb@10", "done@10"}));
}

}  // namespace
