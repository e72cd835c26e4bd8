/*
 * Shows the creature made from the picked animals and handles what the player does with it. OnShow
 * first runs LoadAnimalData, which fills the pictures and texts and sets currentCreature, then
 * starts IEShowResult, a timed routine that mixes the animals, reveals the creature and brings in
 * the action area. Save, favourite and information do nothing without currentCreature. AdvanceStep
 * moves the saved tutorial step on as the player goes through the screen, and the tutorial
 * controller sets the buttons and the hand pointer to match.
 */
#include "game/screens/creation/ScreenResult.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/HapticsService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/battle/ScreenHomeBattle.h"
#include "game/screens/creation/MainTutorialController.h"
#include "game/screens/creation/PopupInformation.h"
#include "game/screens/creation/PopupMix3.h"
#include "game/screens/creation/PopupSaved.h"
#include "game/screens/creation/RarityUIItem.h"
#include "game/screens/creation/ScreenHome.h"
#include "game/screens/creation/ScreenInGame.h"
#include "game/screens/prompts/PopupSetting.h"
#include "game/screens/prompts/RateUs.h"
#include "game/services/AdsManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/UIManager.h"

namespace {

constexpr const char* kFirstTimeMix3 = "FirstTimeMix3";
constexpr const char* kDoneRate = "done_rate";

void Sound(AudioType type) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(type);
}

// An interstitial, or the continuation at once when there is no ad service.
void Interstitial(std::function<void()> done, const std::string& placement) {
    if (auto* ads = AdsManager::instance())
        ads->ShowAdUnit(std::move(done), placement, {}, false);
    else if (done)
        done();
}

void AdsDone() {
    if (auto* ads = AdsManager::instance()) ads->SetDone();
}

void Activate(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Overload for components: it switches the whole game object that holds the component. A null
// pointer is skipped, so scene references may be left unassigned.
template <class C>
void Activate(C* component, bool on) {
    if (component) component->gameObject->SetActive(on);
}

void SetIcon(engine::Image* img, const std::string& sprite) {
    if (img) img->SetSprite(sprite);
}

}  // namespace

DataUser* ScreenResult::User() const {
    auto* data = DataManager::Instance();
    return data ? data->GetData<DataUser>() : nullptr;
}

engine::Image* ScreenResult::Holder(int i) const {
    engine::Image* holders[] = {imgFirstAnimalHolder, imgSecondAnimalHolder, imgThirdAnimalHolder};
    return holders[i];
}

void ScreenResult::ShowHandAt(engine::Transform* target) {
    if (tutorial) tutorial->ShowHandTutorialAt(target, 0);
}

void ScreenResult::HideHand() {
    if (tutorial) tutorial->HideHandTutorial();
}

// Moves the tutorial on by one only when it stands exactly at `from`; otherwise it returns false
// and changes nothing. With `from` 2, step 2 becomes 3 while step 4 stays 4. Passing `save` as
// false leaves the write to the caller.
bool ScreenResult::AdvanceStep(DataUser* user, int from, bool save) {
    if (!user || int(user->DataSave().TutorialStep) != from) return false;
    user->DataSave().TutorialStep = TutorialStepEnum(from + 1);
    if (save) user->SaveData();
    return true;
}

bool ScreenResult::HasCreature(const char* action) {
    if (currentCreature) return true;
    engine().log().Warning(std::string(action) +
                           " on the result screen with no creature loaded; ignored.");
    return false;
}

void ScreenResult::OnInit() {
    tutorial = MainTutorialController::Instance();
    ScreenBase::OnInit();
    // Taken before the first show, because IEShowResult moves the holders to the mixing point and
    // needs these positions to put them back.
    if (imgFirstAnimalHolder) cachedFirstPos = imgFirstAnimalHolder->transform()->position();
    if (imgSecondAnimalHolder) cachedSecondPos = imgSecondAnimalHolder->transform()->position();
    if (imgThirdAnimalHolder) cachedThirdPos = imgThirdAnimalHolder->transform()->position();
    if (fxMixing) {
        // The original size is kept as the target of the later grow tween before the effect is
        // shrunk to nothing. Only x is read, so the scale is taken to be uniform.
        fxMixingScale = fxMixing->transform()->localScale.x;
        fxMixing->transform()->localScale = engine::Vec3{0, 0, 0};
    }
}

void ScreenResult::OnShow() {
    ScreenBase::OnShow();
    LoadAnimalData();
    StartRoutine(IEShowResult());
    if (tutorial) tutorial->ScreenResultCheckStep();

    DataUser* user = User();
    if (!user) return;
    switch (user->DataSave().TutorialStep) {
        case TutorialStepEnum::isDone3CreateMoreTutorial:
            ShowHandAt(tfBtnBattle);
            break;
        case TutorialStepEnum::isDone2SaveTutorial:
            ShowHandAt(tfBtnCreate);
            break;
        case TutorialStepEnum::isNotDoneAnyTutorial:
            // Reaching the result completes step 0, so the step is already 1 while the hand points
            // at Save; OnBtnSaveClick moves it on from there.
            AdvanceStep(user, 0);
            ShowHandAt(tfBtnSave);
            break;
        default:
            break;
    }
}

void ScreenResult::OnHide() {
    ScreenBase::OnHide();
    Activate(rarityUIItem, false);
    if (fxWin) {
        fxWin->Stop();
        fxWin->gameObject->SetActive(false);
    }
    HideHand();
}

void ScreenResult::LoadAnimalData() {
    DataUser* user = User();
    auto* data = DataManager::Instance();
    auto* animals = data ? data->GetAsset<AnimalAsset>() : nullptr;
    if (!user || !animals) {
        engine().log().Error("can not find animal");
        return;
    }
    bool mix3 = mixType == MixType::Mix3;
    const AnimalItem* first = animals->GetData(user->firstAnimal);
    const AnimalItem* second = animals->GetData(user->secondAnimal);
    const AnimalItem* third = mix3 ? animals->GetData(user->thirdAnimal) : nullptr;
    if (!first || !second || (mix3 && !third)) {
        engine().log().Error("can not find animal");
        return;
    }

    SetIcon(imgFirstAnimal, first->Icon);
    SetIcon(imgSecondAnimal, second->Icon);
    if (mix3) SetIcon(imgThirdAnimal, third->Icon);
    if (txtAnimalName) {
        std::string names = first->Name + " + " + second->Name;
        if (mix3) names += " + " + third->Name;
        txtAnimalName->text = names;
    }

    const Mix2AnimalItem* creature = nullptr;
    if (mix3) {
        if (auto* asset = data->GetAsset<Mix3AnimalAsset>())
            creature = asset->GetItemByAnimal(first->AnimalId, second->AnimalId, third->AnimalId);
    } else if (auto* asset = data->GetAsset<Mix2AnimalAsset>()) {
        creature = asset->GetItemByAnimal(first->AnimalId, second->AnimalId);
    }
    if (!creature) {
        engine().log().Error("can not find creature");
        return;
    }

    SetIcon(imgCreature, creature->Icon);
    if (txtCreatureName) txtCreatureName->text = creature->Name;
    float rarity = first->Rarity + second->Rarity;
    // The third rarity is added and 5 taken off again: 3, 4 and 5 give 12 - 5 = 7, the same as a
    // pair of 3 and 4.
    if (mix3) rarity = rarity + third->Rarity - 5.f;
    if (rarityUIItem) {
        rarityUIItem->SetRarity(rarity);
        rarityUIItem->SetStarColor(!mix3);
    }
    // Assigned only after the animal and creature lookups have succeeded, as the buttons take a
    // non-null value to mean there is a creature to act on.
    currentCreature = creature;
    Activate(goAddedFavorite, user->IsAddedToFavorite(creature->Index, mixType));
}

// Plays the reveal on a fixed timetable: a step starts its tweens, and the wait after it sets when
// the next step begins. The action area appears 7.2 seconds in, plus the time the stars take. User
// data is fetched again after the long waits instead of being held across them.
engine::Routine ScreenResult::IEShowResult() {
    // Step 0: the animals on their plates, the first content popping in.
    Activate(fxResult, false);
    Activate(fxWin, false);
    Activate(goShowFirstContent, true);
    Activate(goShowLaterContent, false);
    Activate(imgCreatureHolder, false);
    for (engine::Transform* t : tfShowFirstList) {
        if (!t) continue;
        engine::DoKill(t);
        t->localScale = engine::Vec3{0, 0, 0};
        engine::DoScale(t, 1.f, 0.5f);
    }
    const engine::Vec3 cached[] = {cachedFirstPos, cachedSecondPos, cachedThirdPos};
    for (int i = 0; i < 3; ++i) {
        engine::Image* h = Holder(i);
        if (!h) continue;
        engine::DoKill(h->transform());
        // An earlier run left the holders at the mixing point with scale 0, so both are restored.
        // The first two rest at 0.4, the third at full size.
        h->transform()->SetPosition(cached[i]);
        float s = i < 2 ? 0.4f : 1.f;
        h->transform()->localScale = engine::Vec3{s, s, s};
    }
    Activate(imgFirstAnimalHolder, true);
    Activate(imgSecondAnimalHolder, true);
    if (mixType == MixType::Mix3) Activate(imgThirdAnimalHolder, true);
    Sound(AudioType::Merge);
    co_await engine::WaitForSeconds(0.5);

    // Step 1: the animals shrink into the mixing point.
    engine::Vec3 target = fxResult ? fxResult->transform()->position() : engine::Vec3{};
    // The shrink waits 0.5 and lasts 1, the move lasts 1.5, so both end together. The waits of 1.0
    // and 0.5 add up to the same 1.5 seconds before step 3 switches the holders off.
    for (int i = 0; i < 3; ++i)
        if (engine::Image* h = Holder(i))
            engine::DoScale(h->transform(), 0.f, 1.f).SetEase(engine::Ease::InQuad).SetDelay(0.5f);
    for (int i = 0; i < 3; ++i)
        if (engine::Image* h = Holder(i))
            engine::DoMove(h->transform(), target, 1.5f, false).SetEase(engine::Ease::InQuad);
    co_await engine::WaitForSeconds(1.0);

    // Step 2: the mixing effect grows.
    if (fxMixing) {
        fxMixing->gameObject->SetActive(true);
        // Growing takes 1 second of the 3.5 waited before step 4, so the effect stays at full size
        // for 2.5 seconds.
        engine::DoScale(fxMixing->transform(), fxMixingScale, 1.f).SetEase(engine::Ease::InQuart);
    }
    co_await engine::WaitForSeconds(0.5);

    // Step 3.
    for (int i = 0; i < 3; ++i) Activate(Holder(i), false);
    co_await engine::WaitForSeconds(3.0);

    // Step 4: the mixing effect goes.
    if (fxMixing) {
        engine::ParticleEffect* fx = fxMixing;
        // The effect is switched off in the completion callback, so the shrink plays to its end
        // first.
        engine::DoScale(fx->transform(), 0.f, 0.5f).OnComplete([fx] {
            fx->gameObject->SetActive(false);
        });
    }
    co_await engine::WaitForSeconds(0.5);

    // Step 5.
    if (fxResult) {
        fxResult->gameObject->SetActive(true);
        fxResult->Play();
    }
    co_await engine::WaitForSeconds(0.2);

    // Step 6: the reveal sound and buzz; the first content pops out.
    DataUser* user = User();
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomCreatureReveal();
    if (user && user->DataSave().isVibrationOn) engine().Get<engine::HapticsService>().Vibrate(500);
    for (engine::Transform* t : tfShowFirstList) {
        if (!t) continue;
        engine::DoKill(t);
        engine::DoScale(t, 0.f, 0.5f);
    }
    co_await engine::WaitForSeconds(0.5);

    // Step 7: the creature pops out.
    if (imgCreatureHolder) {
        engine::Transform* holder = imgCreatureHolder->transform();
        holder->localScale = engine::Vec3{0, 0, 0};
        imgCreatureHolder->gameObject->SetActive(true);
        engine::DoScale(holder, 1.f, 0.5f);
    }
    co_await engine::WaitForSeconds(0.5);

    // Step 8: the stars.
    if (fxResult) {
        fxResult->Stop();
        fxResult->gameObject->SetActive(false);
    }
    // ShowRarity returns a time in seconds that the wait below extends by half a second: 1.5 makes
    // it 2. With no rarity item the wait is just 0.5.
    float d = rarityUIItem ? rarityUIItem->ShowRarity() : 0.f;
    Activate(goShowFirstContent, false);
    co_await engine::WaitForSeconds(double(d) + 0.5);

    // Step 9: the action area.
    Activate(goShowLaterContent, true);
    for (engine::Transform* t : tfShowLaterList) {
        if (!t) continue;
        // Pausing holds the pulses already on the transform so they do not fight the pop-in. The
        // new DoScale is created after the pause and so still runs; DoPlay in step 10 releases the
        // pulses.
        engine::DoPause(t);
        t->localScale = engine::Vec3{0, 0, 0};
        engine::DoScale(t, 1.f, 0.5f);
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomCongrats();
    if (fxWin) {
        fxWin->gameObject->SetActive(true);
        fxWin->Play();
    }
    co_await engine::WaitForSeconds(0.5);

    // Step 10: the pulses go on; the three-animal offer while it has never been answered.
    for (engine::Transform* t : tfShowLaterList)
        if (t) engine::DoPlay(t);
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    if (prefs.GetInt(kFirstTimeMix3, 0) != 0) co_return;
    user = User();
    // Players short of step 4 get no offer yet. A player at 4 moves to 5; one already further sees
    // the popup with no change of step.
    if (!user || int(user->DataSave().TutorialStep) < 4) co_return;
    AdvanceStep(user, 4);
    auto* ui = UIManager::Instance();
    if (ui) ui->ShowPopup<PopupMix3>();
    AdsDone();
    if (!prefs.HasKey(kDoneRate)) {
        // The flag is set before the popup opens, so this routine asks for a rating once, however
        // the player answers.
        prefs.SetInt(kDoneRate, 1);
        if (ui) ui->ShowPopup<RateUs>();
    }
}

void ScreenResult::OnBtnSaveClick() {
    if (!HasCreature("Save")) return;
    Sound(AudioType::Save);
    Interstitial(
        [this] {
            // One tap, one write: the tutorial step moves on in memory and goes out with the
            // saved creature (the popup reads the step only when it closes).
            DataUser* user = User();
            bool advanced = AdvanceStep(user, 1, false);
            bool added = user && user->AddCurrentToSaved(currentCreature->Index, mixType);
            // When no creature was added, the step that moved on in memory still needs a write of
            // its own.
            if (advanced && !added) user->SaveData();
            if (auto* ui = UIManager::Instance()) ui->ShowPopup<PopupSaved>();
            // Applies the gates again at the new step: going from 1 to 2 brings out Create beside
            // Save.
            if (advanced && tutorial) tutorial->ScreenResultCheckStep();
            HideHand();
        },
        "save_click");
}

void ScreenResult::OnBtnFavoriteClick() {
    if (!HasCreature("Favourite")) return;
    Sound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    user->AddCurrentToFavorite(currentCreature->Index, mixType);
    // The mark is read back from the user data, so it shows the state AddCurrentToFavorite
    // actually left.
    Activate(goAddedFavorite, user->IsAddedToFavorite(currentCreature->Index, mixType));
}

void ScreenResult::OnBtnInfoClick() {
    if (!HasCreature("Information")) return;
    Sound(AudioType::Click);
    auto* ui = UIManager::Instance();
    if (!ui) return;
    if (auto* popup = ui->ShowPopup<PopupInformation>()) popup->SetData(currentCreature, false);
}

void ScreenResult::OnBtnMix3Click() {
    Sound(AudioType::Click);
    if (auto* ui = UIManager::Instance()) ui->ShowPopup<PopupMix3>();
}

void ScreenResult::OnBtnSettingClick() {
    if (auto* ui = UIManager::Instance()) ui->ShowPopup<PopupSetting>();
}

void ScreenResult::OnBtnHomeClick() {
    Sound(AudioType::Click);
    OnHide();
    if (auto* ui = UIManager::Instance()) ui->ShowScreen<ScreenHome>();
}

void ScreenResult::OnBtnCreateMoreClick() {
    Sound(AudioType::Click);
    Interstitial(
        [this] {
            OnHide();
            AdsDone();
            if (auto* ui = UIManager::Instance()) ui->ShowScreen<ScreenInGame>();
            // The step goes from 2 to 3 only after ShowScreen, which therefore runs with the step
            // still at 2. HideHand then puts away the shared pointer, whichever target it was on.
            if (AdvanceStep(User(), 2)) HideHand();
        },
        "create_more");
}

void ScreenResult::OnBtnBattleClick() {
    Sound(AudioType::Click);
    Interstitial(
        [this] {
            OnHide();
            if (auto* ui = UIManager::Instance()) ui->ShowScreen<ScreenHomeBattle>();
            // Same order as in OnBtnCreateMoreClick, with step 3 becoming 4; from then on
            // ScreenResultCheckStep leaves the whole set of buttons visible.
            if (AdvanceStep(User(), 3)) HideHand();
        },
        "battle_click");
}

// Placing the hand does not move the step; OnBtnCreateMoreClick does that once its continuation
// runs.
void ScreenResult::ShowTutorialAtCreate() {
    ShowHandAt(tfBtnCreate);
}

void ScreenResult::ShowTutorialAtBattle() {
    ShowHandAt(tfBtnBattle);
}
