/*
 * Checks where the home screen's buttons lead and how its creature showcase runs, in the real game
 * driven by script lines and frame counts. The Battle tests differ only in the stored user data:
 * an empty creature list leads to a message, a list with one entry to the team setup. The showcase
 * test calls OnShow and OnHide directly and counts the engine's running routines to find any that
 * was left over or added twice.
 */
#include "game/screens/creation/home/ScreenHome.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/creation/CreationFlow.h"
#include "game/screens/creation/message/PopupMessage.h"
#include "game/services/AdsManager.h"

namespace {

class HomeFlow : public CreationFlow {};

TEST_F(HomeFlow, BattleWithNothingSavedShowsTheMessageAndStaysHome) {
    Start(R"(pref set-user '{"TutorialStep":6}')");
    Run("click ScreenHome/btnBattle\nframes 1\nexpect ad battle_click\nexpect sound Click\n"
        "wait 0.3\n"
        "expect shown PopupMessage\n"
        "expect shown ScreenHome\n"
        "expect hidden ScreenHomeBattle\n"
        "expect text PopupMessage/board/txtMessage \"You have to create and save some mix animal "
        "first!\"\n");
    // The message closes at once, with no advertisement.
    int requests = AdsManager::instance()->requestCount;
    // The request counter is compared around the close, so an advertisement asked for but not
    // shown would also be noticed.
    Run("click PopupMessage/board/btnClose\nwait 0.3\nexpect hidden PopupMessage\nexpect shown "
        "ScreenHome\n");
    EXPECT_EQ(AdsManager::instance()->requestCount, requests);
}

TEST_F(HomeFlow, BattleWithASavedCreatureOpensTheTeamSetup) {
    // One saved creature is enough to get past the message.
    Start(
        R"(pref set-user '{"TutorialStep":6,"savedCreatureList":[{"creatureIndex":5,"type":0}]}')");
    Run("click ScreenHome/btnBattle\nframes 1\nexpect shown ScreenHomeBattle\nexpect hidden "
        "ScreenHome\n"
        "expect hidden PopupMessage\n");
}

TEST_F(HomeFlow, ShowAtStepFiveFinishesTheTutorial) {
    // The stored step 5 must already read 6, the finished state, once the home screen has shown.
    Start(R"(pref set-user '{"TutorialStep":5}')");
    EXPECT_EQ(User().dataSave.TutorialStep, TutorialStepEnum::isDoneAll);
    Run("expect user TutorialStep 6\nexpect music BG_MUSIC\n");
}

TEST_F(HomeFlow, ShowcaseChangesEveryTwoSecondsAndStopsWhenHidden) {
    Start(R"(pref set-user '{"TutorialStep":6}')");
    auto* home = Ui().GetScreen<ScreenHome>();
    ASSERT_NE(home->imgCreature, nullptr);
    const int routinesBefore = world->engine.runningRoutineCount();
    // Showing again without a hide replaces the showcase rather than adding one.
    home->OnShow();
    home->OnShow();
    // Each OnShow has to stop the old routine before starting its own. If it did not, two extra
    // calls would leave the count two higher.
    EXPECT_EQ(world->engine.runningRoutineCount(), routinesBefore);

    // One run: 1 s shown, 0.5 s out, the picture changes, 0.5 s in.
    Frames(60);
    EXPECT_FLOAT_EQ(home->imgCreature->alpha(), 1.f);
    Frames(30);
    EXPECT_FLOAT_EQ(home->imgCreature->alpha(), 0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(home->imgCreature->alpha(), 1.f);
    EXPECT_TRUE(world->engine.IsRoutineRunning(home->showcaseRoutine));

    const int routinesShown = world->engine.runningRoutineCount();
    home->OnHide();
    EXPECT_FALSE(world->engine.IsRoutineRunning(home->showcaseRoutine));
    // Exactly one routine fewer: hiding stops the showcase and leaves the others running.
    EXPECT_EQ(world->engine.runningRoutineCount(), routinesShown - 1);
    // Nothing restarts it while hidden.
    Frames(150);
    EXPECT_EQ(world->engine.runningRoutineCount(), routinesShown - 1);
}

TEST_F(HomeFlow, CreateGoesThroughTheInterstitialToTheMixingScreen) {
    Start();
    Run("click ScreenHome/btnCreate\nframes 1\nexpect ad create_click\nexpect shown ScreenInGame\n"
        "expect hidden ScreenHome\n");
}

}  // namespace
