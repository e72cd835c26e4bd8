/*
 * Drives the advertisement commands of automation scripts through a real runner and checks their
 * effect on the ad doubles of the AdsWorld fixture. SetUp gives the runner its streams and
 * installs the ad commands, after which each test passes word lists to Execute for actions and to
 * Check for expectations.
 */
#include "game/automation/AdAutomation.h"

#include <sstream>

#include "engine/automation/AutomationRunner.h"
#include "tests/game/services/AdsWorld.h"

namespace {

class AdAutomationTest : public AdsWorld {
protected:
    std::ostringstream out, err;
    engine::AutomationRunner runner{engine};
    void SetUp() override {
        runner.SetOutput(out, err);
        InstallAdAutomation(engine, runner);
    }
};

TEST_F(AdAutomationTest, NetworkFillCommands) {
    EXPECT_TRUE(runner.Execute({"ads", "interstitial", "ready"}).ok());
    EXPECT_TRUE(inter.fill);
    EXPECT_TRUE(runner.Execute({"ads", "appopen", "ready"}).ok());
    EXPECT_TRUE(appOpenUnit.fill);
    EXPECT_TRUE(runner.Execute({"ads", "interstitial", "missing"}).ok());
    EXPECT_FALSE(inter.fill);
    // Words the command does not know give Error. Failed, in the next test, is for a well-formed
    // command that has nothing to act on.
    EXPECT_EQ(runner.Execute({"ads", "video", "ready"}).kind, engine::CommandResult::Kind::Error);
    EXPECT_EQ(runner.Execute({"ads", "banner", "maybe"}).kind, engine::CommandResult::Kind::Error);
}

TEST_F(AdAutomationTest, ActOnTheAdvertisementOnScreenAndExpectPlacement) {
    rewarded.fill = true;
    Build();
    EXPECT_FALSE(runner.Check({"ad", "unlock"}).ok) << "no request yet";
    EXPECT_EQ(runner.Execute({"ads", "close"}).kind, engine::CommandResult::Kind::Failed);
    int unlocked = 0;
    ads->ShowRewardVideo([&] { ++unlocked; }, "unlock");
    EXPECT_TRUE(runner.Check({"ad", "unlock"}).ok);
    EXPECT_FALSE(runner.Check({"ad", "play_mix"}).ok);
    EXPECT_TRUE(runner.Execute({"ads", "reward"}).ok());
    EXPECT_TRUE(runner.Execute({"ads", "close"}).ok());
    // The reward is counted only after time has passed since the close.
    Wait(0.5);
    EXPECT_EQ(unlocked, 1);
}

TEST_F(AdAutomationTest, NetworkOffReachesTheReachabilityDouble) {
    EXPECT_TRUE(runner.Execute({"network", "off"}).ok());
    EXPECT_FALSE(reach.IsReachable());
    EXPECT_TRUE(runner.Execute({"network", "on"}).ok());
    EXPECT_TRUE(reach.IsReachable());
}

}  // namespace
