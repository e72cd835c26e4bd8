/*
 * Checks the easing curves twice: as plain functions of time, and through real tweens stepped by
 * the engine. One table of mid-point values serves both, so a curve and the tween using it cannot
 * drift apart unnoticed.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace engine;

namespace {

struct MidCase {
    Ease ease;
    float mid;  // value at t = 0.5
};

// Worked from the formulas: OutQuart gives 1 - 0.5^4 = 0.9375. InBack dips below 0 and OutBack
// passes 1 by the same amount, so values outside 0..1 are right here.
const MidCase kMid[] = {
    {Ease::Linear, 0.5f},          {Ease::InSine, 0.29289322f},  {Ease::OutSine, 0.70710678f},
    {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},      {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
    {Ease::OutElastic, 1.015625f}, {Ease::OutBounce, 0.765625f},
};

TEST(Ease, TableCoversEveryEaseAndEndsAtZeroAndOne) {
    // An ease added to the enum without a row here fails this check.
    ASSERT_EQ(std::size(kMid), size_t(Ease::Count));
    for (const MidCase& c : kMid) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
        // The ends are compared exactly, as a tween must land on its end value without a rounding
        // error.
        EXPECT_EQ(Evaluate(c.ease, 0.f), 0.f);
        EXPECT_EQ(Evaluate(c.ease, 1.f), 1.f);
        // Outside 0..1 the curve is clamped.
        EXPECT_EQ(Evaluate(c.ease, -3.f), 0.f);
        EXPECT_EQ(Evaluate(c.ease, 7.f), 1.f);
    }
}

// All InOut curves pass through 0.5 at half time, so mid-points alone say little about shape.
// OutQuad at 0.25 is 1 - 0.75^2 = 0.4375.
TEST(Ease, QuarterPointsOfTheNamedEases) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.25f), 0.4375f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuart, 0.75f), 0.31640625f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuart, 0.25f), 0.68359375f);
}

using TweenEase = TweenTest;

// Each ease drives a real tween: half way through, the value is the curve's mid-point.
TEST_F(TweenEase, TweenValueAtHalfTimeFollowsTheEase) {
    for (const MidCase& c : kMid) {
        SCOPED_TRACE(EaseName(c.ease));
        // Every tween starts from 0 again, so half way x is 100 times the table's value, about
        // -8.77 for InBack.
        tf->localPosition = {0, 0, 0};
        DoLocalMoveX(tf, 100, 1.0f).SetEase(c.ease);
        Seconds(0.5);
        EXPECT_NEAR(tf->localPosition.x, 100 * c.mid, 1e-3f);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(tf->localPosition.x, 100.f);
        EXPECT_EQ(tweens.CountOf(tf), 0);
    }
}

TEST_F(TweenEase, DefaultEaseIsOutQuad) {
    tf->localScale = {1, 1, 1};
    Tween t = DoScale(tf, 2.f, 1.0f);
    ASSERT_EQ(t.core()->ease(), Ease::OutQuad);
    Seconds(0.5);
    // From 1 to 2 at half time OutQuad has covered 0.75 of the way, giving 1.75; a linear tween
    // would give 1.5.
    EXPECT_FLOAT_EQ(tf->localScale.x, 1.75f);
    EXPECT_FLOAT_EQ(tf->localScale.z, 1.75f);
}

}  // namespace
