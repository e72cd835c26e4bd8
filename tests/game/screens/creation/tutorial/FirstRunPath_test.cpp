#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/creation/ingame/ScreenInGame.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/screens/creation/result/ResultWorld.h"
#include "game/screens/creation/saved/PopupSaved.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"

namespace {

// The whole first run from an empty data folder, clicked through the event system like a
// player: at each stop, which buttons show, where the hand points and which step is stored.
class FirstRunPath : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<ResultWorld>(data.Path());
        ASSERT_TRUE(w->HomeShowing());
        tutorial = MainTutorialController::Instance();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_NE(tutorial->tfHandTutorial, nullptr);
    }
    // The hand shows and sits at the origin of the object at path.
    void ExpectHandOn(const std::string& path, int sortingOrder) {
        engine::GameObject* target = w->world.engine.FindObject(path);
        ASSERT_NE(target, nullptr) << path;
        engine::Transform* hand = tutorial->tfHandTutorial;
        EXPECT_TRUE(hand->gameObject->activeSelf()) << path;
        EXPECT_EQ(hand->parent(), &target->transform) << path;
        EXPECT_EQ(hand->localPosition.x, 0.f);
        EXPECT_EQ(hand->localPosition.y, 0.f);
        EXPECT_EQ(tutorial->canvasHandTutorial->sortingOrder, sortingOrder);
    }
    void ExpectHandHidden() { EXPECT_FALSE(tutorial->tfHandTutorial->gameObject->activeSelf()); }
    // The step in memory and in the stored record.
    void ExpectStep(int step) {
        EXPECT_EQ(w->step(), step);
        EXPECT_EQ(w->Do("expect user TutorialStep " + std::to_string(step)), "");
    }
    void ExpectButtons(const std::string& screen, const std::vector<std::string>& shown,
                       const std::vector<std::string>& hidden) {
        for (const std::string& b : shown)
            EXPECT_EQ(w->Do("expect active " + screen + "/" + b), "");
        for (const std::string& b : hidden)
            EXPECT_EQ(w->Do("expect inactive " + screen + "/" + b), "");
    }
    void Click(const std::string& path) { ASSERT_EQ(w->Do("click " + path), ""); }
    void Wait(double seconds) { ASSERT_EQ(w->Do("wait " + std::to_string(seconds)), ""); }
    // Home to the result screen: first cell, Next, first cell, Create, as the hand shows.
    void MakeCreature(bool firstRun) {
        Click("ScreenHome/btnCreate");
        Wait(0.6);
        ASSERT_TRUE(w->Shown("ScreenInGame"));
        const std::string cell = "ScreenInGame/scrollContent/content/cellItem#0";
        if (firstRun) {
            ExpectButtons("ScreenInGame", {}, {"btnHome", "btnSetting"});
            ExpectHandOn(cell, 3);
        } else {
            ExpectButtons("ScreenInGame", {"btnHome", "btnSetting"}, {});
            ExpectHandHidden();
        }
        Click(cell);
        if (firstRun) ExpectHandOn("ScreenInGame/goBtnNext", 0);
        Click("ScreenInGame/goBtnNext");
        Wait(0.6);
        if (firstRun) ExpectHandOn(cell, 3);
        Click(cell);
        if (firstRun) ExpectHandOn("ScreenInGame/goBtnCreate", 0);
        Click("ScreenInGame/goBtnCreate");
        ASSERT_EQ(w->Do("wait-until 2 shown ScreenResult"), "");
        ASSERT_EQ(w->Do("wait-until 12 active ScreenResult/goShowLaterContent"), "");
        Wait(0.6);  // the buttons pop in
    }

    const std::vector<std::string> kResultButtons = {"btnHome",     "btnFavorite", "btnSetting",
                                                     "btnInfo",     "btnMix3",     "tfBtnBattle",
                                                     "tfBtnCreate", "tfBtnSave"};
    std::vector<std::string> ResultButtonsBut(const std::vector<std::string>& keep) {
        std::vector<std::string> out;
        for (auto& b : kResultButtons)
            if (std::find(keep.begin(), keep.end(), b) == keep.end()) out.push_back(b);
        return out;
    }

    TempDir data;
    std::unique_ptr<ResultWorld> w;
    MainTutorialController* tutorial = nullptr;
};

TEST_F(FirstRunPath, HomeToBattleScreenByScreen) {
    const std::string later = "ScreenResult/goShowLaterContent";
    // Home, step 0: only Create, with the hand on it.
    ExpectStep(0);
    ExpectButtons("ScreenHome", {"btnCreate", "SHbtnMix3Lock", "SHbtnBattleLock"},
                  {"btnSetting", "btnCollection", "btnMix3", "btnBattle"});
    ExpectHandOn("ScreenHome/btnCreate", 0);

    // First creature: the result screen raises the step to 1 and only Save shows.
    MakeCreature(true);
    ExpectStep(1);
    ExpectButtons(later, {"tfBtnSave"}, ResultButtonsBut({"tfBtnSave"}));
    ExpectHandOn(later + "/tfBtnSave", 0);

    // Save: step 2, the saved popup; Create more joins Save and the hand waits for the popup.
    Click(later + "/tfBtnSave");
    ExpectStep(2);
    EXPECT_TRUE(w->Shown("PopupSaved"));
    ExpectButtons(later, {"tfBtnSave", "tfBtnCreate"},
                  ResultButtonsBut({"tfBtnSave", "tfBtnCreate"}));
    ExpectHandHidden();
    ASSERT_EQ(w->Do("wait 0.4"), "");
    auto* saved = w->ui()->GetPopup<PopupSaved>();
    ASSERT_NE(saved, nullptr);
    saved->OnBtnOkClick();
    Wait(0.6);
    EXPECT_FALSE(w->Shown("PopupSaved"));
    ExpectHandOn(later + "/tfBtnCreate", 0);

    // Create more: step 3, back to the two-animal screen, now with Home and Settings.
    Click(later + "/tfBtnCreate");
    ExpectStep(3);
    EXPECT_FALSE(w->result()->isShowing);
    w->ui()->HideScreen<ScreenInGame>();
    w->ui()->ShowScreen<ScreenHome>();
    // Home at step 3: Collection and Settings back, Battle and the three-animal mode locked.
    ExpectButtons("ScreenHome",
                  {"btnCreate", "btnSetting", "btnCollection", "SHbtnMix3Lock", "SHbtnBattleLock"},
                  {"btnMix3", "btnBattle"});
    ExpectHandHidden();

    // Second creature: Save and Battle, the hand on Battle.
    MakeCreature(false);
    ExpectStep(3);
    ExpectButtons(later, {"tfBtnSave", "tfBtnBattle"},
                  ResultButtonsBut({"tfBtnSave", "tfBtnBattle"}));
    ExpectHandOn(later + "/tfBtnBattle", 0);

    // Battle: step 4, the team setup screen.
    Click(later + "/tfBtnBattle");
    ExpectStep(4);
    EXPECT_TRUE(w->Shown("ScreenHomeBattle"));
    ExpectHandHidden();

    // Home at step 4: Battle open, the three-animal mode still locked.
    w->ui()->HideScreen<ScreenHomeBattle>();
    w->ui()->ShowScreen<ScreenHome>();
    ExpectButtons("ScreenHome", {"btnBattle", "SHbtnMix3Lock", "btnSetting", "btnCollection"},
                  {"btnMix3", "SHbtnBattleLock"});

    // A reveal at step 4 ends with the three-animal offer: step 5; every result button shows.
    MakeCreature(false);
    ExpectButtons(later, kResultButtons, {});
    ExpectHandHidden();
    ASSERT_EQ(w->Do("wait-until 1 shown PopupMix3"), "");
    ExpectStep(5);

    // The next home screen: step 6, every button usable, no hand.
    w->result()->OnHide();
    w->ui()->HidePopup<PopupMix3>();
    w->ui()->ShowScreen<ScreenHome>();
    ExpectStep(6);
    ExpectButtons("ScreenHome",
                  {"btnCreate", "btnSetting", "btnCollection", "btnMix3", "btnBattle"},
                  {"SHbtnMix3Lock", "SHbtnBattleLock"});
    ExpectHandHidden();
}

// At step 3 saving again stays possible and the hand returns to Battle when the popup closes.
TEST_F(FirstRunPath, SavingAgainAtStepThreeReturnsTheHandToBattle) {
    w->SetStep(3);
    w->ui()->ShowScreen<ScreenHome>();
    MakeCreature(false);
    const std::string later = "ScreenResult/goShowLaterContent";
    Click(later + "/tfBtnSave");
    ExpectStep(3);
    ExpectHandHidden();
    w->ui()->GetPopup<PopupSaved>()->OnBtnOkClick();
    Wait(0.6);
    ExpectHandOn(later + "/tfBtnBattle", 0);
}

}  // namespace
