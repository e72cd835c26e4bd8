/*
 * Runs the UI tween helpers on real components and checks the values they write as the engine
 * steps. SetUp gives each test a canvas and an image; a test starts tweens on them, and Frames
 * advances the clock at 60 frames to the second. Besides the values, the tests fix how a tween
 * ends: by finishing, by DoKill, with its component, or at once for a null one.
 */
#include "UiFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class UiTweensTest : public UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas("c", 0);
        image = MakeImage(canvas->gameObject, "img", {0, 0}, {10, 10});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.StepFrame();
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

// The default ease is OutQuad: halfway through, 3/4 of the way there.
TEST_F(UiTweensTest, FadesAndFillsReachExactValuesOnTheClock) {
    auto* group = canvas->gameObject->AddComponent<CanvasGroup>();
    auto* text = MakeRect(canvas->gameObject, "t", {0, 0}, {10, 10})->AddComponent<Text>();
    image->fillAmount = 0;
    DoFade(image, 0.f, 1.f);
    DoFade(text, 0.f, 1.f).SetEase(Ease::Linear);
    DoFade(group, 0.f, 1.f);
    DoFillAmount(image, 1.f, 1.f);
    Frames(30);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
    Frames(30);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
}

// The delay takes 30 of the first 60 frames, so the tween is then halfway from green to blue. Had
// it kept the red from the call, r would be 0.5 and g 0.
TEST_F(UiTweensTest, ColourTweenStartsFromTheColourAtItsStart) {
    image->color = {1, 0, 0, 1};
    DoColor(image, {0, 0, 1, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    image->color = {0, 1, 0, 1};  // changed before the delay ends: this is the start
    Frames(60);
    EXPECT_FLOAT_EQ(image->color.g, 0.5f);
    EXPECT_FLOAT_EQ(image->color.b, 0.5f);
    EXPECT_FLOAT_EQ(image->color.r, 0.f);
    Frames(30);
    EXPECT_EQ(image->color, (Color{0, 0, 1, 0}));
}

// DoKill returns how many tweens it ended, here the fade and the fill. Alpha stays where OutQuad
// had it at the halfway point: 1 - 0.75 = 0.25.
TEST_F(UiTweensTest, KillByComponentStopsWithoutCompleting) {
    bool completed = false;
    DoFade(image, 0.f, 1.f).OnComplete([&] { completed = true; });
    DoFillAmount(image, 0.f, 1.f);
    Frames(30);
    EXPECT_EQ(DoKill(image), 2);
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_EQ(e.Get<TweenManager>().CountOf(image), 0);
}

TEST_F(UiTweensTest, DestroyedComponentEndsItsTweensQuietly) {
    bool completed = false;
    DoFade(image, 0.f, 1.f).OnComplete([&] { completed = true; });
    Frames(10);
    e.Destroy(image->gameObject);
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(e.Get<TweenManager>().activeCount(), 0);
}

TEST_F(UiTweensTest, NullComponentIsLoggedAndGivesAnEmptyHandle) {
    // The cast gives the null a component type, as a bare nullptr has none by which DoFade could
    // be chosen.
    Tween t = DoFade(static_cast<Image*>(nullptr), 1.f, 1.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "DoFade: the component is missing"));
}

}  // namespace
