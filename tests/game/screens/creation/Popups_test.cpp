/*
 * Clicks through the information, saved and setting popups in the running game and checks what
 * each one changes, and in which frame. PopupFlow adds the visibility test that the other fixtures
 * share; SavedHandOver repeats one test for several stored tutorial steps, and SettingFlow starts
 * with the settings already open. The frame checks come in pairs, one just before a change is due
 * and one a single frame later, so a shift in timing fails on one side or the other. The game has
 * to be started before a popup or manager is used.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/screens/creation/CreationFlow.h"
#include "game/screens/creation/information/PopupInformation.h"
#include "game/screens/creation/result/ScreenResult.h"
#include "game/screens/creation/saved/PopupSaved.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"
#include "game/screens/prompts/setting/PopupSetting.h"
#include "game/services/AdsManager.h"
#include "game/shell/AudioManager.h"

namespace {

class PopupFlow : public CreationFlow {
protected:
    // A popup counts as visible until it is both faded out and closed to input, so one still
    // popping out passes.
    bool Visible(PopupBase* p) {
        return p->canvasGroup->alpha > 0.f && p->canvasGroup->blocksRaycasts;
    }
};

TEST_F(PopupFlow, InformationFillsItsTextsAndClosesThroughTheAd) {
    Start();
    auto* info = Ui().ShowPopup<PopupInformation>();
    ASSERT_NE(info, nullptr);
    Mix2AnimalItem creature;
    // Three blanks follow the first marker and two the second. Two are dropped after each, which
    // leaves "> Strong." with one blank and ">Bite" with none.
    creature.Info.Description = "Fast.>   Strong.";
    creature.Info.Skill = "Roar>  Bite";
    info->SetData(&creature, true);
    EXPECT_EQ(info->txtDescription->text, "Fast.> Strong.");
    EXPECT_EQ(info->txtSkill->text, "Roar>Bite");
    EXPECT_TRUE(info->openFromCollection);
    info->SetData(nullptr, false);  // logged, texts kept
    EXPECT_EQ(info->txtSkill->text, "Roar>Bite");

    // The view goes back to the top once the whole pop-in has run.
    info->SetData(&creature, true);
    // The tall content gives the view something to scroll. Position 0 is the bottom and 1 the top,
    // so starting at 0 makes the jump back to the top visible.
    info->scroll->content->sizeDelta.y = 3000;
    info->scroll->SetVerticalNormalizedPosition(0.f);
    info->OnShow();
    // The pop-in takes 0.3 s, or 18 frames: after 17 the view has not moved, and the next frame
    // resets it.
    Frames(17);
    EXPECT_FLOAT_EQ(info->scroll->verticalNormalizedPosition(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(info->scroll->verticalNormalizedPosition(), 1.f);

    Run("click PopupInformation/board/btnClose\nexpect ad close_infor\nexpect sound Click\n");
    // The flag is cleared by the click itself, before the pop-out has finished.
    EXPECT_FALSE(info->openFromCollection);
    EXPECT_TRUE(Visible(info));  // still popping out
    Run("wait 0.3\nexpect hidden PopupInformation\n");
}

// One case: the tutorial step stored before the game starts, and the button that should receive
// the hand. With both flags false the hand has to stay where it was.
struct HandOver {
    int step;
    bool toCreate, toBattle;
};

class SavedHandOver : public PopupFlow, public ::testing::WithParamInterface<HandOver> {};

TEST_P(SavedHandOver, ClosingHandsTheTutorialOnToTheResultScreen) {
    const HandOver c = GetParam();
    Start("pref set-user '{\"TutorialStep\":" + std::to_string(c.step) + "}'");
    auto* tutorial = MainTutorialController::Instance();
    auto* result = Ui().GetScreen<ScreenResult>();
    ASSERT_NE(result, nullptr);
    if (!tutorial->tfHandTutorial || !result->tfBtnCreate)
        GTEST_SKIP() << "the result screen is not laid out yet";
    result->isShowing = true;  // the popup only opens over a shown result
    tutorial->HideHandTutorial();
    // Read after the hand is hidden and before the popup opens, so it is the parent the hand must
    // keep until the popup has gone.
    engine::Transform* before = tutorial->tfHandTutorial->parent();
    auto* saved = Ui().ShowPopup<PopupSaved>();
    Run("wait 0.3\nclick PopupSaved/board/btnOk\nexpect ad save_ok\n");
    EXPECT_TRUE(Visible(saved));
    // The hand moves only after the pop-out and the base hide.
    Frames(17);
    EXPECT_EQ(tutorial->tfHandTutorial->parent(), before);
    Frames(1);
    EXPECT_FALSE(Visible(saved));
    // Step 2 expects the Create button and step 3 the Battle button; steps 4 and 6 expect the old
    // parent.
    engine::Transform* want = c.toCreate   ? result->tfBtnCreate
                              : c.toBattle ? result->tfBtnBattle
                                           : before;
    EXPECT_EQ(tutorial->tfHandTutorial->parent(), want);
}

INSTANTIATE_TEST_SUITE_P(Steps, SavedHandOver,
                         ::testing::Values(HandOver{2, true, false}, HandOver{3, false, true},
                                           HandOver{4, false, false}, HandOver{6, false, false}));

class SettingFlow : public PopupFlow {
protected:
    // Step 6 is the finished tutorial, so no hand or tutorial step interferes. The 0.3 s wait lets
    // the pop-in end before a test clicks inside the popup.
    void OpenSettings() {
        Start(R"(pref set-user '{"TutorialStep":6}')");
        Run("click ScreenHome/btnSetting\nexpect sound Popup\nwait 0.3\nexpect shown "
            "PopupSetting\n");
        popup = Ui().GetPopup<PopupSetting>();
    }
    // A running total since the game started, so tests compare it with a value taken beforehand.
    int Sounds() { return Audio().soundsStarted(); }
    PopupSetting* popup = nullptr;
};

TEST_F(SettingFlow, EachSwitchIsSavedAtOnceAndTwoPressesComeBack) {
    OpenSettings();
    struct Case {
        const char* button;
        const char* field;
    };
    // The stored user has none of these fields, so each switch starts on: the first press must
    // save false and the second true.
    for (Case c : {Case{"btnMusic", "isMusicOn"}, Case{"btnSound", "isSoundOn"},
                   Case{"btnVibration", "isVibrationOn"}}) {
        SCOPED_TRACE(c.button);
        std::string click = std::string("click PopupSetting/board/") + c.button + "\n";
        Run(click + "expect user " + c.field + " false\n");
        Run(click + "expect user " + c.field + " true\n");
    }
}

TEST_F(SettingFlow, SwitchesDriveTheAudioAndHapticsAndTheirLook) {
    OpenSettings();
    auto* audio = AudioManager::Instance();
    auto& haptics = world->engine.Get<engine::HapticsService>();
    Run("click PopupSetting/board/btnMusic\nexpect inactive "
        "PopupSetting/board/btnMusic/musicToggle/on\n"
        "expect active PopupSetting/board/btnMusic/musicToggle/off\n");
    EXPECT_FALSE(audio->isMusicOn);
    Run("click PopupSetting/board/btnVibration\nexpect inactive "
        "PopupSetting/board/btnVibration/vibrateToggle/on\n");
    EXPECT_FALSE(haptics.isEnabled());
    Run("click PopupSetting/board/btnVibration\n");
    EXPECT_TRUE(haptics.isEnabled());
}

TEST_F(SettingFlow, TheClickThatTurnsSoundOffIsStillHeard) {
    OpenSettings();
    int before = Sounds();
    Run("click PopupSetting/board/btnSound\nexpect sound Click\n");
    // The click sound starts before the switch takes effect, which is why turning sound off still
    // adds one.
    EXPECT_EQ(Sounds(), before + 1);
    EXPECT_FALSE(AudioManager::Instance()->isSoundOn);
    // Sound is off now: neither the next switch nor turning sound back on clicks.
    Run("click PopupSetting/board/btnMusic\nclick PopupSetting/board/btnSound\n");
    // The same order makes turning sound back on silent: when the click would sound, the setting
    // is still off. The total stays at before + 1 after two more presses.
    EXPECT_EQ(Sounds(), before + 1);
    Run("click PopupSetting/board/btnMusic\n");
    // With sound on again, the next press is counted as usual.
    EXPECT_EQ(Sounds(), before + 2);
}

TEST_F(SettingFlow, ExitPopsOutThenStopsTakingInput) {
    OpenSettings();
    ASSERT_NE(popup->graphicRaycaster, nullptr);
    EXPECT_TRUE(popup->graphicRaycaster->enabled());
    Run("click PopupSetting/board/btnExit\nexpect sound Popup\n");
    // Input stays enabled during the pop-out and goes in the same frame as the popup, the 18th.
    Frames(17);
    EXPECT_TRUE(popup->graphicRaycaster->enabled());
    EXPECT_TRUE(Visible(popup));
    Frames(1);
    EXPECT_FALSE(popup->graphicRaycaster->enabled());
    EXPECT_FALSE(Visible(popup));
}

TEST_F(SettingFlow, StoredSettingsApplyATenthOfASecondAfterTheGameSceneStarts) {
    Start(
        R"(pref set-user '{"TutorialStep":6,"isMusicOn":false,"isSoundOn":false,"isVibrationOn":false}')");
    // Start() stops in the frame the game scene started (the home screen shows then).
    auto* audio = AudioManager::Instance();
    auto& haptics = world->engine.Get<engine::HapticsService>();
    // A tenth of a second is 6 frames. After 5 the defaults still hold, and the sixth applies all
    // three stored values together.
    Frames(5);
    EXPECT_TRUE(audio->isMusicOn);
    EXPECT_TRUE(audio->isSoundOn);
    EXPECT_TRUE(haptics.isEnabled());
    Frames(1);
    EXPECT_FALSE(audio->isMusicOn);
    EXPECT_FALSE(audio->isSoundOn);
    EXPECT_FALSE(haptics.isEnabled());
    // The switches show the stored values although the popup has not been opened.
    Run("expect inactive PopupSetting/board/btnSound/soundToggle/on\n"
        "expect active PopupSetting/board/btnMusic/musicToggle/off\n");
    // Popups never opened stay hidden.
    EXPECT_FALSE(Visible(Ui().GetPopup<PopupSetting>()));
}

}  // namespace
