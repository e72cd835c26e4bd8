// The bounds of a transformed rectangle, which the transforms, the scroll views and the
// window's changed regions all take from one place.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

struct BoundsCase {
    const char* what;
    Affine m;
    Rect r;
    Extent expected;
};

class MappedBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(MappedBoundsTest, HoldsEveryCornerWhereverItLands) {
    const BoundsCase& c = GetParam();
    Extent e = MappedBounds(c.r, [&](Vec2 p) { return c.m.Apply(p); });
    EXPECT_NEAR(e.x0, c.expected.x0, 1e-4f) << c.what;
    EXPECT_NEAR(e.y0, c.expected.y0, 1e-4f) << c.what;
    EXPECT_NEAR(e.x1, c.expected.x1, 1e-4f) << c.what;
    EXPECT_NEAR(e.y1, c.expected.y1, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MappedBoundsTest,
    ::testing::Values(
        BoundsCase{"identity", {}, {-1, -2, 4, 6}, {-1, -2, 3, 4}},
        BoundsCase{"moved and scaled", {2, 0, 0, 3, 10, -5}, {0, 0, 1, 1}, {10, -5, 12, -2}},
        // A quarter turn: x' = -y, y' = x.
        BoundsCase{"quarter turn", {0, -1, 1, 0, 0, 0}, {0, 0, 4, 2}, {-2, 0, 0, 4}},
        // Mirrored on both axes, as the window's pixels are on y.
        BoundsCase{"mirrored", {-1, 0, 0, -1, 0, 0}, {1, 1, 2, 3}, {-3, -4, -1, -1}},
        // An eighth turn of a unit square about its corner: a diamond of width sqrt(2).
        BoundsCase{"eighth turn",
                   {0.70710678f, -0.70710678f, 0.70710678f, 0.70710678f, 0, 0},
                   {0, 0, 1, 1},
                   {-0.70710678f, 0, 0.70710678f, 1.41421356f}}));

TEST(MappedBounds, ATransformsWorldBoundsAreItsRectangleMapped) {
    Engine e;
    GameObject* parent = e.CreateObject("parent");
    parent->transform.localPosition = {100, 50, 0};
    parent->transform.localEulerAngles = {0, 0, 90};
    GameObject* child = parent->CreateChild("child");
    child->transform.sizeDelta = {40, 20};
    Rect world = child->transform.WorldBounds();
    // Turned a quarter, the 40 x 20 rectangle stands 20 wide and 40 tall around the parent.
    EXPECT_NEAR(world.xMin, 90, 1e-3f);
    EXPECT_NEAR(world.yMin, 30, 1e-3f);
    EXPECT_NEAR(world.width, 20, 1e-3f);
    EXPECT_NEAR(world.height, 40, 1e-3f);
}

}  // namespace
