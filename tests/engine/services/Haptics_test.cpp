/*
 * Checks how vibration requests travel from the haptics service to a device, and how a desktop
 * substitute shows them by moving canvases. The service tests use a recording double, so what got
 * through can be read back as a list. The fixture tests call the desktop shake directly and step
 * the engine, since the offset changes only as frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"
#include "engine/services/desktop/HapticsDesktopShake.h"
#include "engine/services/doubles/HapticsTestDouble.h"
#include "engine/services/doubles/TestDoubles.h"
#include "engine/ui/Canvas.h"

namespace {

TEST(HapticsService, RecordsWhatReachesTheDeviceWhileSwitchedOn) {
    engine::Engine e;
    engine::InstallTestDoubles(e);
    auto& haptics = e.Get<engine::HapticsService>();
    ASSERT_NE(haptics.Find<engine::HapticsTestDouble>(), nullptr);
    EXPECT_TRUE(haptics.isEnabled());
    haptics.Vibrate(500);
    haptics.SetEnabled(false);
    haptics.Vibrate(300);
    haptics.SetEnabled(true);
    // Neither a zero nor a negative length reaches the device, so only 500 and 40 are left in the
    // record.
    haptics.Vibrate(0);
    haptics.Vibrate(-20);
    haptics.Vibrate(40);
    EXPECT_EQ(haptics.Find<engine::HapticsTestDouble>()->vibrations, (std::vector<int>{500, 40}));
}

TEST(HapticsService, ANullReplacementKeepsTheCurrentOne) {
    engine::Engine e;
    engine::InstallTestDoubles(e);
    auto& haptics = e.Get<engine::HapticsService>();
    haptics.SetHaptics(nullptr);
    ASSERT_NE(haptics.Find<engine::HapticsTestDouble>(), nullptr);
    haptics.SetHaptics(std::make_unique<engine::HapticsDesktopShake>(e));
    EXPECT_EQ(haptics.Find<engine::HapticsTestDouble>(), nullptr);
}

class DesktopShake : public ::testing::Test {
protected:
    engine::Canvas* MakeCanvas(const char* name) {
        auto* c = e.CreateObject(name)->AddComponent<engine::Canvas>();
        c->FitToScreen();
        return c;
    }
    float Offset(engine::Canvas* c) {
        engine::Vec3 p = c->transform()->localPosition;
        return std::hypot(p.x, p.y);
    }
    engine::Engine e;
    // Declared after the engine it refers to, so it is destroyed first.
    engine::HapticsDesktopShake shake{e};
};

TEST_F(DesktopShake, ShakesEveryRootCanvasForTheLengthAndComesBackToRest) {
    engine::Canvas* screens = MakeCanvas("screens");
    engine::Canvas* popups = MakeCanvas("popups");
    engine::GameObject* inner = screens->gameObject->CreateChild("inner");
    inner->AddComponent<engine::Canvas>();
    e.StepFrame();
    shake.Vibrate(500);
    float most = 0;
    for (int i = 0; i < 15; ++i) {
        e.StepFrame();
        most = std::max({most, Offset(screens), Offset(popups)});
        EXPECT_EQ(inner->transform.localPosition.x, 0.f);  // moves only with its root
    }
    EXPECT_GT(most, 1.f);
    // The small margin absorbs float rounding in the computed distance.
    EXPECT_LE(most, shake.strength + 0.01f);
    // With the 15 frames above, 35 frames must outlast the vibration of 500.
    for (int i = 0; i < 20; ++i) e.StepFrame();
    EXPECT_EQ(Offset(screens), 0.f);
    EXPECT_EQ(Offset(popups), 0.f);
}

TEST_F(DesktopShake, ANewVibrationStartsFromRest) {
    engine::Canvas* screens = MakeCanvas("screens");
    e.StepFrame();
    shake.Vibrate(1000);
    for (int i = 0; i < 7; ++i) e.StepFrame();
    shake.Vibrate(100);
    // These 12 frames outlast the new 100 but not what remains of the 1000, so rest proves the
    // replacement.
    for (int i = 0; i < 12; ++i) e.StepFrame();
    EXPECT_EQ(Offset(screens), 0.f);
}

}  // namespace
