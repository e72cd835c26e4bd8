#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/screens/creation/result/ResultWorld.h"

namespace {

// The scales of Save, Create more and Battle from the frame the action area appears (step 9)
// to a second after the pulses resume (step 10, half a second later).
std::vector<std::vector<float>> ScalesThroughTheActionArea(ResultWorld& w) {
    ScreenResult* r = w.ShowResult(12, 13);
    EXPECT_GT(w.FramesUntilActions(), 0);
    std::vector<engine::Transform*> buttons = {r->tfBtnSave, r->tfBtnCreate, r->tfBtnBattle};
    std::vector<std::vector<float>> frames;
    for (int f = 0; f <= 90; ++f) {
        if (f > 0) w.world.Frames(1);
        std::vector<float> row;
        for (auto* t : buttons) row.push_back(t->localScale.x);
        frames.push_back(row);
    }
    return frames;
}

// Every reveal pops the pulsing buttons in from 0 to 1 over 0.5 s (OutQuad), the first of a
// run too: their pulse must not start on top of the pop-in, and breathes as usual after it.
TEST(ResultButtons, FirstRevealPopsThePulsingButtonsInLikeTheNext) {
    TempDir data;
    ResultWorld w(data.Path());
    ASSERT_TRUE(w.HomeShowing());
    w.SetStep(6);  // past the tutorial: all three buttons are on show
    auto first = ScalesThroughTheActionArea(w);
    w.world.Frames(60);
    w.ui()->HideScreen<ScreenResult>();
    auto second = ScalesThroughTheActionArea(w);

    for (int f = 0; f <= 30; ++f) {
        const float t = f / 30.f;
        const float popIn = 1.f - (1.f - t) * (1.f - t);
        for (size_t b = 0; b < 3; ++b) {
            EXPECT_NEAR(first[f][b], popIn, 1e-4f)
                << "first reveal, button " << b << ", frame " << f;
            EXPECT_NEAR(second[f][b], popIn, 1e-4f)
                << "second reveal, button " << b << ", frame " << f;
        }
    }
    // From step 10 on they breathe between 1.05 and 0.95, a full swing in 60 frames.
    for (const auto* reveal : {&first, &second}) {
        for (size_t b = 0; b < 3; ++b) {
            float lo = 2, hi = 0;
            for (int f = 31; f <= 90; ++f) {
                lo = std::min(lo, (*reveal)[f][b]);
                hi = std::max(hi, (*reveal)[f][b]);
            }
            const char* which = reveal == &first ? "first" : "second";
            EXPECT_NEAR(hi, 1.05f, 2e-3f) << which << " reveal, button " << b;
            EXPECT_NEAR(lo, 0.95f, 2e-3f) << which << " reveal, button " << b;
        }
    }
}

}  // namespace
