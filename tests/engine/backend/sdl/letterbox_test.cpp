/*
 * Checks how a 1080 x 1920 canvas is fitted into a window and how points pass between window
 * pixels and canvas units. One table gives window sizes with the scale and bars expected, the
 * other gives points to be mapped to the canvas and back through the box fitted for their window.
 * Canvas units have their origin at the centre with y upwards, while pixels start at the top left
 * with y downwards. A last test covers an output of no size.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <gtest/gtest.h>

using engine::Letterbox;
using engine::Vec2;

namespace {

struct FitCase {
    int w, h;
    float scale, offsetX, offsetY;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsTheAspectAndCentres) {
    const FitCase& c = GetParam();
    Letterbox box = Letterbox::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    EXPECT_FLOAT_EQ(box.width, 1080.f * c.scale);
    EXPECT_FLOAT_EQ(box.height, 1920.f * c.scale);
}

// The smaller of the two ratios sets the scale. For 1000 x 960 they are 0.926 and 0.5, so the
// canvas is 540 pixels wide and (1000 - 540) / 2 = 230 are left on each side.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LetterboxFit,
    ::testing::Values(FitCase{1080, 1920, 1.f, 0, 0},              // the canvas itself
                      FitCase{540, 960, 0.5f, 0, 0},               // the default window
                      FitCase{1000, 960, 0.5f, 230, 0},            // too wide: bars left and right
                      FitCase{540, 1200, 0.5f, 0, 120},            // too tall: bars above and below
                      FitCase{1920, 1080, 0.5625f, 656.25f, 0}));  // landscape

struct PointCase {
    int w, h;
    Vec2 pixel;
    Vec2 canvas;
    // The far edges are outside: in a 540 x 960 window pixel (0, 0) is on the canvas and (540,
    // 960) is not.
    bool onCanvas;
};

class LetterboxPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxPoints, MapsWindowPointsToCanvasUnits) {
    const PointCase& c = GetParam();
    Letterbox box = Letterbox::Fit(c.w, c.h);
    // Points in the bars are mapped too, not clamped: in the 1000 x 960 window x = 100 gives (100
    // - 230) / 0.5 - 540 = -800.
    Vec2 p = box.ToCanvas(c.pixel);
    EXPECT_NEAR(p.x, c.canvas.x, 1e-3f);
    EXPECT_NEAR(p.y, c.canvas.y, 1e-3f);
    EXPECT_EQ(box.OnCanvas(c.pixel), c.onCanvas);
    // The way back has to hold for points off the canvas as well.
    Vec2 back = box.ToPixels(p);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, LetterboxPoints,
                         ::testing::Values(
                             // Centre of the window is the canvas origin; y grows upwards.
                             PointCase{540, 960, {270, 480}, {0, 0}, true},
                             PointCase{540, 960, {0, 0}, {-540, 960}, true},
                             PointCase{540, 960, {540, 960}, {540, -960}, false},
                             PointCase{540, 960, {135, 720}, {-270, -480}, true},
                             // Pillarboxed: the bar's pixels fall outside the canvas.
                             PointCase{1000, 960, {230, 480}, {-540, 0}, true},
                             PointCase{1000, 960, {100, 480}, {-800, 0}, false},
                             PointCase{1000, 960, {500, 0}, {0, 960}, true},
                             // Letterboxed above and below.
                             PointCase{540, 1200, {270, 120}, {0, 960}, true},
                             PointCase{540, 1200, {270, 60}, {0, 1080}, false},
                             PointCase{540, 1200, {270, 1080}, {0, -960}, false}));

TEST(Letterbox, AnEmptyOutputMapsEverythingToTheOrigin) {
    // A scale of zero cannot be divided by, so the results are compared exactly: an infinity or
    // NaN would fail.
    Letterbox box = Letterbox::Fit(0, 0);
    EXPECT_FALSE(box.OnCanvas({0, 0}));
    Vec2 p = box.ToCanvas({10, 10});
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

}  // namespace
