/*
 * Runs the home screen: music, a looping showcase of creature pictures, the tutorial gates and the
 * buttons that lead elsewhere. OnInit collects the catalogue entries, OnShow starts the showcase
 * routine and OnHide stops it through the stored handle. Create, collection and battle do their
 * work in a continuation handed to the interstitial helper, and call OnHide themselves just before
 * asking the UI manager for the next screen. The three-animal and settings buttons only open
 * popups.
 */
#include "game/screens/creation/ScreenHome.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/battle/ScreenHomeBattle.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/MainTutorialController.h"
#include "game/screens/creation/PopupMessage.h"
#include "game/screens/creation/PopupMix3.h"
#include "game/screens/creation/ScreenInGame.h"
#include "game/screens/prompts/PopupSetting.h"
#include "game/services/AdsManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonEffectV2.h"
#include "game/shell/UIManager.h"

namespace {

DataUser* User() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}

void PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(AudioType::Click);
}

// The continuation runs once the interstitial is over, or at once when none is shown.
void ShowInterstitial(const std::string& placement, std::function<void()> then) {
    if (auto* ads = AdsManager::instance())
        ads->ShowAdUnit(std::move(then), placement, {}, false);
    else
        then();
}

}  // namespace

void ScreenHome::OnInit() {
    tutorial = MainTutorialController::Instance();
    ScreenBase::OnInit();
    mix2AnimalItemList.clear();
    auto* dm = DataManager::Instance();
    auto* catalog = dm ? dm->GetAsset<Mix2AnimalAsset>() : nullptr;
    if (!catalog) {
        engine().log().Error("ScreenHome: no two-animal catalogue, the showcase stays still");
        return;
    }
    // These are addresses of the catalogue's own entries, not copies, so dataList must not be
    // resized while the showcase uses them.
    for (const Mix2AnimalItem& item : catalog->dataList) mix2AnimalItemList.push_back(&item);
}

void ScreenHome::OnShow() {
    ScreenBase::OnShow();
    if (auto* audio = AudioManager::Instance()) audio->PlayMusic(AudioType::BG_MUSIC, 1.f, true);
    // Stopping first keeps a repeated OnShow from leaving two loops fading the same picture.
    StopShowcase();
    showcaseRoutine = StartRoutine(IEShowcase());
    for (ButtonEffectV2* b : {btnCreate, btnCollection, btnMix3, btnBattle})
        if (b) b->StartScale();
    if (tutorial) tutorial->ScreenHomeCheckStep();

    DataUser* user = User();
    if (!user) return;
    // isDone5UnlockModeMix3 ends simply by reaching home and is saved at once; a player who has
    // done no step gets the hand on Create instead.
    switch (user->dataSave.TutorialStep) {
        case TutorialStepEnum::isDone5UnlockModeMix3:
            user->dataSave.TutorialStep = TutorialStepEnum::isDoneAll;
            user->SaveData();
            break;
        case TutorialStepEnum::isNotDoneAnyTutorial:
            if (tutorial && btnCreate) tutorial->ShowHandTutorialAt(btnCreate->transform(), 0);
            break;
        default:
            break;
    }
}

void ScreenHome::OnHide() {
    ScreenBase::OnHide();
    StopShowcase();
    if (tutorial) tutorial->HideHandTutorial();
}

void ScreenHome::StopShowcase() {
    if (showcaseRoutine) StopRoutine(showcaseRoutine);
    showcaseRoutine = {};
}

engine::Routine ScreenHome::IEShowcase() {
    if (!imgCreature) co_return;
    // Stopping the routine mid-fade leaves its tween and a partial alpha behind, so both are reset
    // before a cycle starts.
    engine::DoKill(imgCreature);
    imgCreature->SetAlpha(1.f);
    co_await engine::WaitForSeconds(kShowSeconds);
    engine::DoFade(imgCreature, 0.f, kFadeSeconds);
    co_await engine::WaitForSeconds(kFadeSeconds);
    // The swap comes after the fade-out, while the picture is invisible. With no catalogue entries
    // the same picture fades back in.
    if (!mix2AnimalItemList.empty()) {
        int i = engine().random().Range(0, int(mix2AnimalItemList.size()));
        imgCreature->SetSprite(mix2AnimalItemList[size_t(i)]->Icon);
    }
    engine::DoFade(imgCreature, 1.f, kFadeSeconds);
    co_await engine::WaitForSeconds(kFadeSeconds);
    // The next cycle is a new routine whose handle replaces the finished one, so StopShowcase can
    // still reach it; the chain ends when isShowing is false.
    if (isShowing) showcaseRoutine = StartRoutine(IEShowcase());
}

void ScreenHome::OnBtnCreateClick() {
    PlayClick();
    ShowInterstitial("create_click", [this] {
        OnHide();
        UIManager::Instance()->ShowScreen<ScreenInGame>();
    });
}

void ScreenHome::OnBtnCollectionClick() {
    PlayClick();
    ShowInterstitial("collection_click", [this] {
        OnHide();
        UIManager::Instance()->ShowScreen<ScreenCollection>();
    });
}

void ScreenHome::OnBtnBattleClick() {
    PlayClick();
    ShowInterstitial("battle_click", [this] {
        // Read after the advertisement, when the continuation runs.
        DataUser* user = User();
        auto* ui = UIManager::Instance();
        // Home is hidden only when there is a saved creature to battle with; otherwise it stays up
        // under the message, whose text is set before the popup opens.
        if (user && !user->dataSave.savedCreatureList.empty()) {
            OnHide();
            ui->ShowScreen<ScreenHomeBattle>();
            return;
        }
        if (auto* popup = ui->GetPopup<PopupMessage>()) popup->SetMessage(kNothingSavedMessage);
        ui->ShowPopup<PopupMessage>();
    });
}

void ScreenHome::OnBtnMix3Click() {
    PlayClick();
    UIManager::Instance()->ShowPopup<PopupMix3>();
}

void ScreenHome::OnBtnSettingClick() {
    UIManager::Instance()->ShowPopup<PopupSetting>();
}
