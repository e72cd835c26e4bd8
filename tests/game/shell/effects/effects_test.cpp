/*
 * These tests drive the shell's small visual components frame by frame and check scale, position,
 * text and visibility after known frame counts. A test builds objects in its own engine, sets the
 * component's public fields before the first frame, then steps time and reads the result back. The
 * timings rest on 60 frames to a second, so 30 frames are half a second. Values that a component
 * picks up in Awake or Start must be in place before that moment, which is why the order of setup
 * lines matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/shell/BG.h"
#include "game/shell/ToggleController.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/effects/ButtonEffectV2.h"
#include "game/shell/effects/RandomMoveY.h"
#include "game/shell/effects/TextAnim.h"

namespace {

// Tight enough to catch a slip of one frame: the linear swing from 1.03 to 0.97 takes 60 frames,
// so a frame moves it by 0.001, ten times this tolerance.
constexpr float kEps = 1e-4f;

class EffectsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so objects and running tweens do not carry
    // over from one test to the next.
    engine::Engine engine;
    engine::PointerEventData pointer;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFrame();
    }
    // The scale goes in before AddComponent, so the component meets its authored size from the
    // moment it is added. isScale follows, still ahead of the first frame, on which Start runs.
    template <class T>
    T* Make(engine::Vec3 scale = {1, 1, 1}, bool isScale = false) {
        auto* go = engine.CreateObject("btn");
        go->transform.localScale = scale;
        auto* fx = go->AddComponent<T>();
        fx->isScale = isScale;
        return fx;
    }
    float ScaleX(const engine::Component* c) const { return c->gameObject->transform.localScale.x; }
};

class ZeroScaleTest : public EffectsTest, public ::testing::WithParamInterface<bool> {};

// With an authored scale of 0, a press to 0.9 times the authored size would stay at 0. The
// expected 0.9 shows that 1 stands in as the resting size. No frame is stepped between press and
// release, so both must act at once.
TEST_P(ZeroScaleTest, ButtonAuthoredAtZeroRestsAtOneAfterPress) {
    auto* fx = Make<ButtonEffect>({0, 0, 0}, GetParam());
    Frames(1);
    fx->OnPointerDown(pointer);
    EXPECT_NEAR(ScaleX(fx), 0.9f, kEps);
    fx->OnPointerUp(pointer);
    if (!GetParam()) {
        EXPECT_EQ(fx->gameObject->transform.localScale, engine::Vec3::One());
    } else {
        // Breathes around 1: from 1.05 down to 0.95.
        EXPECT_NEAR(ScaleX(fx), 1.05f, kEps);
        Frames(30);
        EXPECT_NEAR(ScaleX(fx), 0.95f, kEps);
    }
}
INSTANTIATE_TEST_SUITE_P(IsScale, ZeroScaleTest, ::testing::Bool());

TEST_F(EffectsTest, WithoutIsScaleNoBreathingFollows) {
    auto* fx = Make<ButtonEffect>({2, 2, 1}, false);
    Frames(60);
    EXPECT_NEAR(ScaleX(fx), 2.f, kEps);
    fx->OnPointerDown(pointer);
    // The press is relative to the authored size: 2 times 0.9 gives 1.8.
    EXPECT_NEAR(ScaleX(fx), 1.8f, kEps);
    fx->OnPointerUp(pointer);
    Frames(90);
    EXPECT_NEAR(ScaleX(fx), 2.f, kEps);
    // A steady scale alone could hide a tween that writes the same value, so the manager is also
    // asked whether any tween is left on this transform.
    EXPECT_EQ(engine.Get<engine::TweenManager>().CountOf(&fx->gameObject->transform), 0);
}

TEST_F(EffectsTest, BreathingYoyosEveryHalfSecond) {
    auto* fx = Make<ButtonEffect>({1, 1, 1}, true);
    Frames(1);
    EXPECT_NEAR(ScaleX(fx), 1.05f, kEps);
    Frames(30);
    EXPECT_NEAR(ScaleX(fx), 0.95f, kEps);
    Frames(30);
    EXPECT_NEAR(ScaleX(fx), 1.05f, kEps);
    // A press stops the breathing where it is, without completing it.
    Frames(10);
    fx->OnPointerDown(pointer);
    // Twenty further frames would carry a surviving tween away from 0.9, so the unchanged value
    // proves it was stopped.
    Frames(20);
    EXPECT_NEAR(ScaleX(fx), 0.9f, kEps);
}

// atSeconds counts from the frame on which Start ran. With the delay, 0.9 s still shows the
// starting 1.03, 1.5 s is half way down at 1.0, and 2.0 s reaches 0.97: one second of waiting,
// then the same one-second swing.
struct V2Case {
    bool hasDelay;
    double atSeconds;
    float expected;
};
class V2Test : public EffectsTest, public ::testing::WithParamInterface<V2Case> {};

TEST_P(V2Test, LinearBreathingWithOptionalDelay) {
    auto* fx = Make<ButtonEffectV2>({1, 1, 1}, true);
    fx->hasDelay = GetParam().hasDelay;
    Frames(1);  // Start makes the tween
    Frames(int(GetParam().atSeconds * 60));
    EXPECT_NEAR(ScaleX(fx), GetParam().expected, kEps);
}
INSTANTIATE_TEST_SUITE_P(Timeline, V2Test,
                         ::testing::Values(V2Case{false, 0.0, 1.03f}, V2Case{false, 0.5, 1.0f},
                                           V2Case{false, 1.0, 0.97f}, V2Case{false, 2.0, 1.03f},
                                           V2Case{true, 0.9, 1.03f}, V2Case{true, 1.5, 1.0f},
                                           V2Case{true, 2.0, 0.97f}));

TEST_F(EffectsTest, ToggleShowsOneObjectPerState) {
    auto* go = engine.CreateObject("toggle");
    auto* t = go->AddComponent<ToggleController>();
    t->goOn = go->CreateChild("on");
    t->goOff = go->CreateChild("off");
    t->ChangeState(false);
    EXPECT_FALSE(t->goOn->activeSelf());
    EXPECT_TRUE(t->goOff->activeSelf());
    t->ChangeState(true);
    EXPECT_TRUE(t->goOn->activeSelf());
    EXPECT_FALSE(t->goOff->activeSelf());
}

TEST_F(EffectsTest, BackgroundLookups) {
    auto* bg = engine.CreateObject("BG")->AddComponent<BG>();
    bg->itemBGList = {{"common", 1, 1}, {"rare", 1, 1}, {"legend", 1, 1}};
    bg->battleItemBGList = {{"b0", 1, 1}};
    bg->fadeList = {{"f0", 1, 1}, {"f1", 1, 1}};
    EXPECT_EQ(BG::Instance(), bg);
    EXPECT_EQ(bg->GetLastBG().name, "legend");
    EXPECT_EQ(bg->GetBG(1).name, "rare");
    EXPECT_EQ(bg->GetBattleBG(0).name, "b0");
    EXPECT_EQ(bg->GetFade(1).name, "f1");
    // Index 3 is the first one past a list of three: the lookup returns an empty sprite and leaves
    // a line in the log.
    EXPECT_TRUE(bg->GetBG(3).empty());
    EXPECT_TRUE(engine.log().Contains("BG: no item sprite at 3"));
    bg->itemBGList.clear();
    EXPECT_TRUE(bg->GetLastBG().empty()) << "an empty list gives nothing rather than a crash";
}

TEST_F(EffectsTest, TextAnimCyclesItsTexts) {
    auto* go = engine.CreateObject("label");
    auto* text = go->AddComponent<engine::Text>();
    auto* anim = go->AddComponent<TextAnim>();
    anim->_contents = {"A", "B", "C"};
    anim->_timeInterval = 0.5f;
    std::string seen;
    // Four windows of 30 frames, sampled on their first and last frame, give eight letters. Three
    // texts fill three windows, and the fourth wraps round to "A".
    for (int frame = 0; frame < 4 * 30; ++frame) {
        engine.StepFrame();
        if (frame % 30 == 0) seen += text->text;
        if (frame % 30 == 29) seen += text->text;  // still the same just before the change
    }
    EXPECT_EQ(seen, "AABBCCAA");
}

TEST_F(EffectsTest, TextAnimWithoutTextsDoesNothing) {
    auto* go = engine.CreateObject("label");
    auto* text = go->AddComponent<engine::Text>();
    text->text = "keep";
    go->AddComponent<TextAnim>();
    Frames(10);
    EXPECT_EQ(text->text, "keep");
}

TEST_F(EffectsTest, RandomMoveYSwingsNeighboursInOppositePhase) {
    auto* root = engine.CreateObject("deco");
    auto* low = root->CreateChild("low");
    auto* high = root->CreateChild("high");
    low->transform.localPosition = {0, -120, 0};
    high->transform.localPosition = {0, 120, 0};
    auto* a = root->CreateChild("a");
    auto* b = root->CreateChild("b");
    a->transform.localPosition = {10, 0, 0};
    b->transform.localPosition = {20, 0, 0};
    // The component is created before the objects are nudged, so Start puts them back.
    root->SetActive(false);
    auto* mover = root->AddComponent<RandomMoveY>();
    mover->tfList = {&a->transform, &b->transform};
    mover->lowPos = &low->transform;
    mover->highPos = &high->transform;
    root->SetActive(true);  // Awake now, with the list set
    // Awake has already cached y = 0, so this nudge to 50 must be undone by Start. Without that,
    // the first check below would be off by far more than its tolerance.
    a->transform.localPosition.y = 50;

    Frames(1);  // Start: back to the cached place, then moving at 120 units per second
    // One frame at 120 units per second is 2 units, so 2.1 accepts a position either before or
    // after the first step.
    EXPECT_NEAR(a->transform.localPosition.y, 0.f, 2.1f);
    Frames(30);
    EXPECT_NEAR(a->transform.localPosition.y, -60.f, kEps) << "even: down first";
    EXPECT_NEAR(b->transform.localPosition.y, 60.f, kEps) << "odd: up first";
    Frames(30);
    EXPECT_NEAR(a->transform.localPosition.y, -120.f, kEps);
    Frames(60);  // half way back up: 120 units at 120 per second
    EXPECT_NEAR(a->transform.localPosition.y, 0.f, kEps);
    EXPECT_NEAR(b->transform.localPosition.y, 0.f, kEps);
    Frames(60);
    EXPECT_NEAR(a->transform.localPosition.y, 120.f, kEps);
    EXPECT_NEAR(b->transform.localPosition.y, -120.f, kEps);
}

}  // namespace
