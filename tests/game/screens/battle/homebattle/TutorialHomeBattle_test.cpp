#include "game/screens/battle/homebattle/TutorialHomeBattle.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {

// A hand and a card between two points 600 units apart; at 600 units a second each move
// takes 1 s, so one loop is 0 + 1 + 1 + 0.5 + 1 + 1 + 0.5 = 5 s.
class DragDemo : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = e.CreateObject("ScreenHomeBattle");
        demo = root->AddComponent<TutorialHomeBattle>();
        engine::GameObject* first = root->CreateChild("tutorialFirstPos");
        first->transform.localPosition = {-300, 100, 0};
        engine::GameObject* second = root->CreateChild("tutorialSecondPos");
        second->transform.localPosition = {300, 100, 0};
        engine::GameObject* hand = root->CreateChild("tfHand");
        hand->SetActive(false);
        demo->tfHand = &hand->transform;
        demo->imgCard = root->CreateChild("imgCard")->AddComponent<engine::Image>();
        demo->imgCard->SetAlpha(1.f);
        demo->tutorialFirstPos = &first->transform;
        demo->tutorialSecondPos = &second->transform;
        demo->moveSpeed = 600;
        e.StepFrame();
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.StepFrame();
    }
    float handX() const { return demo->tfHand->position().x; }
    float handScale() const { return demo->tfHand->localScale.x; }
    float cardAlpha() const { return demo->imgCard->alpha(); }

    engine::Engine e;
    TutorialHomeBattle* demo = nullptr;
};

TEST_F(DragDemo, PressesAtTheFirstPointAndReleasesAtTheSecondInALoop) {
    demo->ShowTutorial();
    EXPECT_TRUE(demo->isShowTutorial);
    EXPECT_TRUE(demo->tfHand->gameObject->activeSelf());
    EXPECT_EQ(handX(), 300.f);
    EXPECT_EQ(cardAlpha(), 0.f);

    struct Stop {
        double at;
        float x, scale, alpha;
    };
    const Stop stops[] = {
        {1.0, -300, 1.f, 0.f},    // at the first point
        {2.0, -300, 0.9f, 0.f},   // pressed
        {2.5, -300, 0.9f, 0.8f},  // the card shows
        {3.5, 300, 0.9f, 0.8f},   // carried to the second point
        {4.5, 300, 1.f, 0.8f},    // released
        {5.0, 300, 1.f, 0.f},     // the card goes
        {6.0, -300, 1.f, 0.f},    // and again
    };
    double now = 0;
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.at);
        Seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(handX(), s.x, 0.01);
        EXPECT_NEAR(handScale(), s.scale, 1e-4);
        EXPECT_NEAR(cardAlpha(), s.alpha, 1e-4);
    }
}

TEST_F(DragDemo, ShowingTwiceDoesNotRestartAndHidingStops) {
    demo->ShowTutorial();
    Seconds(0.5);
    float x = handX();
    EXPECT_NEAR(x, -150.f, 0.01);  // half way in time, three quarters of the way (OutQuad)
    demo->ShowTutorial();
    EXPECT_EQ(handX(), x);
    Seconds(0.5);
    EXPECT_NEAR(handX(), -300.f, 0.01);

    demo->HideTutorial();
    EXPECT_FALSE(demo->isShowTutorial);
    EXPECT_FALSE(demo->tfHand->gameObject->activeSelf());
    EXPECT_FALSE(demo->sequence.IsActive());
    Seconds(1.0);
    EXPECT_NEAR(handX(), -300.f, 0.01);

    demo->HideTutorial();  // not running: nothing happens
    EXPECT_FALSE(demo->tfHand->gameObject->activeSelf());
    // A new show starts afresh from the second point.
    demo->ShowTutorial();
    EXPECT_EQ(handX(), 300.f);
    EXPECT_TRUE(demo->sequence.IsActive());
}

}  // namespace
