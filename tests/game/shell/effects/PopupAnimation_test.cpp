/*
 * Checks the scale that PopupAnimation gives a board over time and the frame in which its callback
 * runs. Frames are 1/60 s, so the 0.3 s of either animation is 18 frames. Tests note the frame
 * count at the start and step to counts relative to it.
 */
#include "game/shell/effects/PopupAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

class PopupAnimationTest : public ::testing::Test {
protected:
    engine::Engine e;
    // Built from e, so e must be declared above it; tf in turn needs board.
    engine::GameObject* board = e.CreateObject("board");
    engine::Transform* tf = &board->transform;
    // Stays at -1 until the callback runs.
    int completedAt = -1;

    float Scale() const { return tf->localScale.x; }
    std::function<void()> MarkDone() {
        return [this] { completedAt = e.time().frameCount(); };
    }
    // Runs frames until the given frame count has been reached.
    void StepTo(int frame) {
        while (e.time().frameCount() < frame) e.StepFrame();
    }
};

TEST_F(PopupAnimationTest, PopInGrowsForTwelveFramesThenSettlesForSix) {
    int start = e.time().frameCount();
    PopupAnimation::PopIn(tf, MarkDone());
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    StepTo(start + 6);
    // Between the fixed points only a range is checked, which leaves the easing curve free.
    EXPECT_GT(Scale(), 0.f);
    EXPECT_LT(Scale(), 1.1f);
    StepTo(start + 12);  // 0.2 s
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    StepTo(start + 15);
    EXPECT_GT(Scale(), 1.f);
    EXPECT_LT(Scale(), 1.1f);
    StepTo(start + 17);
    // One frame early and still not done, which pins the callback to frame 18 exactly.
    EXPECT_EQ(completedAt, -1);
    StepTo(start + 18);  // 0.3 s
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(completedAt, start + 18);
    EXPECT_FLOAT_EQ(tf->localScale.y, 1.f);
    EXPECT_FLOAT_EQ(tf->localScale.z, 1.f);
}

TEST_F(PopupAnimationTest, PopOutSwellsForSixFramesThenShrinksForTwelve) {
    // An odd starting scale, to show that PopOut sets the board to 1 at once, before any frame
    // runs.
    tf->localScale = {0.3f, 0.3f, 0.3f};
    int start = e.time().frameCount();
    PopupAnimation::PopOut(tf, MarkDone());
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    StepTo(start + 6);  // 0.1 s
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    StepTo(start + 12);
    EXPECT_GT(Scale(), 0.f);
    EXPECT_LT(Scale(), 1.1f);
    StepTo(start + 17);
    EXPECT_EQ(completedAt, -1);
    StepTo(start + 18);  // 0.3 s
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    EXPECT_EQ(completedAt, start + 18);
}

TEST_F(PopupAnimationTest, ShowingDuringPopOutRestartsThePopInAndDropsTheHide) {
    int hides = 0;
    PopupAnimation::PopOut(tf, [&] { ++hides; });
    // Eight frames in, the swell of six is over and the board is shrinking.
    StepTo(e.time().frameCount() + 8);
    int start = e.time().frameCount();
    PopupAnimation::PopIn(tf, MarkDone());
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    // The interrupted PopOut had 10 frames left, so 30 are enough for its callback to show up had
    // it survived.
    StepTo(start + 30);
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(completedAt, start + 18);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(PopupAnimationTest, WithoutABoardTheCloseStillHappens) {
    int done = 0;
    PopupAnimation::PopOut(nullptr, [&] { ++done; });
    PopupAnimation::PopIn(nullptr, [&] { ++done; });
    // No frame is run here: without a board both callbacks are called straight away.
    EXPECT_EQ(done, 2);
}

}  // namespace
