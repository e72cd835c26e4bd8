/*
 * Runs the home screen: each show starts the music, restarts the creature showcase, sets the
 * buttons pulsing and lets the tutorial decide whether to point its hand at Create. The showcase
 * draws random pictures from the list gathered at init and is stopped on hide. Most ways out pass
 * through an interstitial, so their screen change runs later, in a continuation.
 */
#include "game/screens/creation/home/ScreenHome.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/ButtonEffectV2.h"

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
    // Stores addresses of the catalogue's own records, so they hold only while dataList is neither
    // resized nor replaced.
    for (const Mix2AnimalItem& item : catalog->dataList) mix2AnimalItemList.push_back(&item);
}

void ScreenHome::OnShow() {
    ScreenBase::OnShow();
    if (auto* audio = AudioManager::Instance()) audio->PlayMusic(AudioType::BG_MUSIC, 1.f, true);
    // Ends a run left from an earlier show, so two loops never fade the same picture.
    StopShowcase();
    showcaseRoutine = StartRoutine(IEShowcase());
    for (ButtonEffectV2* b : {btnCreate, btnCollection, btnMix3, btnBattle})
        if (b) b->StartScale();
    if (tutorial) tutorial->ScreenHomeCheckStep();

    DataUser* user = shell::User();
    if (!user) return;
    // When this call reports true the hand is skipped for this visit.
    if (user->AdvanceTutorial(TutorialStepEnum::isDone5UnlockModeMix3, TutorialStepEnum::isDoneAll))
        return;
    if (user->IsTutorialAt(TutorialStepEnum::isNotDoneAnyTutorial) && tutorial && btnCreate)
        tutorial->ShowHandTutorialAt(btnCreate->transform(), 0);
}

void ScreenHome::OnHide() {
    ScreenBase::OnHide();
    StopShowcase();
    if (tutorial) tutorial->HideHandTutorial();
}

void ScreenHome::StopShowcase() {
    if (showcaseRoutine) StopRoutine(showcaseRoutine);
    // Clearing the handle makes a second stop do nothing.
    showcaseRoutine = {};
}

engine::Routine ScreenHome::IEShowcase() {
    if (!imgCreature) co_return;
    // One routine for the whole visit: the next run follows in the same frame, with no new
    // routine made every two seconds.
    do {
        // A visit cut off in mid-fade leaves the picture half transparent; ending the tween and
        // restoring the alpha gives each run the same start.
        engine::DoKill(imgCreature);
        imgCreature->SetAlpha(1.f);
        // One run lasts 1 + 0.5 + 0.5 = 2 seconds, and the picture changes while fully faded out.
        co_await engine::WaitForSeconds(kShowSeconds);
        engine::DoFade(imgCreature, 0.f, kFadeSeconds);
        co_await engine::WaitForSeconds(kFadeSeconds);
        // With an empty list the first picture simply fades out and back in.
        if (!mix2AnimalItemList.empty()) {
            int i = engine().random().Range(0, int(mix2AnimalItemList.size()));
            imgCreature->SetSprite(mix2AnimalItemList[size_t(i)]->Icon);
        }
        engine::DoFade(imgCreature, 1.f, kFadeSeconds);
        // isShowing is read only after a full run, so the body runs at least once.
        co_await engine::WaitForSeconds(kFadeSeconds);
    } while (isShowing);
}

void ScreenHome::OnBtnCreateClick() {
    shell::PlayClick();
    shell::AfterInterstitial(
        "create_click", [this] { UIManager::Instance()->SwitchScreen(this, ScreenId::InGame); });
}

void ScreenHome::OnBtnCollectionClick() {
    shell::PlayClick();
    shell::AfterInterstitial("collection_click", [this] {
        UIManager::Instance()->SwitchScreen(this, ScreenId::Collection);
    });
}

void ScreenHome::OnBtnBattleClick() {
    shell::PlayClick();
    shell::AfterInterstitial("battle_click", [this] {
        // Read after the advertisement, when the continuation runs.
        DataUser* user = shell::User();
        auto* ui = UIManager::Instance();
        if (user && !user->dataSave.savedCreatureList.empty()) {
            ui->SwitchScreen(this, ScreenId::HomeBattle);
            return;
        }
        // The player may have left home during the advertisement; the message then stays away from
        // the next screen.
        if (!isShowing) return;
        ui->ShowPopup(PopupId::Message, handover::Message{kNothingSavedMessage});
    });
}

void ScreenHome::OnBtnMix3Click() {
    shell::PlayClick();
    UIManager::Instance()->ShowPopup(PopupId::Mix3);
}

void ScreenHome::OnBtnSettingClick() {
    UIManager::Instance()->ShowPopup(PopupId::Setting);
}
