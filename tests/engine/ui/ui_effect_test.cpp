/*
 * Drives a dissolve and a shine effect on an image and reads effectFactor after a counted number
 * of frames. Make builds the canvas, image and effect; a test then sets fields, calls Play and
 * lets Frames advance the shared engine. The expected values rest on a step of 1/60 s, so 60
 * frames make one second.
 */
#include "UiFixture.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIShiny.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class UiEffectTest : public UiFixture {
protected:
    template <class T>
    T* Make() {
        Canvas* c = MakeCanvas("c", 0);
        Image* img = MakeImage(c->gameObject, "img", {0, 0}, {100, 100});
        T* fx = img->gameObject->template AddComponent<T>();
        e.StepFrame();  // its start
        return fx;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.StepFrame();
    }
};

// The 0.7 set beforehand shows that Play itself resets the factor. Frame 59 must still be playing,
// and frame 60 must land on 1 and end it.
TEST_F(UiEffectTest, DissolvePlaysFromZeroToOneOverItsDuration) {
    auto* fx = Make<UIDissolve>();
    fx->duration = 1.f;
    fx->effectFactor = 0.7f;
    fx->Play();
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.f);
    Frames(15);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.25f);
    Frames(44);
    EXPECT_TRUE(fx->isPlaying());
    e.StepFrame();
    EXPECT_FLOAT_EQ(fx->effectFactor, 1.f);
    EXPECT_FALSE(fx->isPlaying());
    Frames(10);
    EXPECT_FLOAT_EQ(fx->effectFactor, 1.f);
}

// The duration stays at its default, which 30 enabled frames giving 0.5 hold to one second.
TEST_F(UiEffectTest, DisabledEffectDoesNotAdvanceAndStopHolds) {
    auto* fx = Make<UIDissolve>();
    fx->Play();
    fx->SetEnabled(false);
    Frames(30);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.f);
    fx->SetEnabled(true);
    Frames(30);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.5f);
    fx->Stop();
    Frames(30);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.5f);
    fx->Play();  // from the start again
    Frames(6);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.1f);
}

TEST_F(UiEffectTest, ShineLoopsWithItsDelay) {
    auto* fx = Make<UIShiny>();
    fx->duration = 0.5f;
    fx->loop = true;
    fx->loopDelay = 0.5f;
    fx->Play();
    Frames(15);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.5f);
    Frames(15);
    EXPECT_FLOAT_EQ(fx->effectFactor, 1.f);  // at the end, waiting
    Frames(20);
    EXPECT_FLOAT_EQ(fx->effectFactor, 1.f);
    Frames(10);  // 1 s: the next sweep starts
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.f);
    Frames(6);
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.2f);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(UiEffectTest, ShineWithoutLoopEndsOnce) {
    auto* fx = Make<UIShiny>();
    fx->duration = 0.5f;
    fx->Play();
    Frames(30);
    EXPECT_FLOAT_EQ(fx->effectFactor, 1.f);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(UiEffectTest, ZeroDurationReachesTheEndAtTheNextStep) {
    auto* fx = Make<UIDissolve>();
    fx->duration = 0;
    fx->Play();
    EXPECT_FLOAT_EQ(fx->effectFactor, 0.f);
    e.StepFrame();
    EXPECT_FLOAT_EQ(fx->effectFactor, 1.f);
}

}  // namespace
