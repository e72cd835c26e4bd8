/*
 * Runs the result screen after a mix: the animals merge, the creature appears with its stars, and
 * the action buttons follow. OnShow loads the picked animals and their creature, starts the
 * timeline routine and sets up the tutorial hand. The timeline works through the IE steps in order
 * and ends in ShowOffers, which may open popups. It keeps running when the screen is hidden, so
 * the parts that record a discovery or make an offer check isShowing. The button handlers act on
 * currentCreature, and several run their work as a callback of AfterInterstitial.
 */
#include "game/screens/creation/result/ScreenResult.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/HapticsService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/result/RarityUIItem.h"
#include "game/screens/creation/result/RevealSkip.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/ShareCalls.h"
#include "game/shell/UIManager.h"

namespace {

// Keys into the stored preferences. Changing either string would orphan values already stored
// under it, so an offer dealt with before could appear again.
constexpr const char* kFirstTimeMix3 = "FirstTimeMix3";
constexpr const char* kDoneRate = "done_rate";

// The plain overload wins for a GameObject pointer; the template below serves components and
// switches the object they sit on. Both accept null, so callers can pass unassigned members
// directly.
void Activate(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Activate(C* component, bool on) {
    if (component) component->gameObject->SetActive(on);
}

// A popup that takes input in an active hierarchy; its fade-in completes on the next tween
// update.
bool OnScreen(PopupBase* popup) {
    return popup && popup->canvasGroup && popup->canvasGroup->blocksRaycasts &&
           popup->gameObject->activeInHierarchy();
}

void SetIcon(engine::Image* img, const std::string& sprite) {
    if (img) img->SetSprite(sprite);
}

}  // namespace

// i must be 0, 1 or 2, in the order first, second, third. The result is null when that holder is
// unassigned.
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

// Guards the handlers that dereference or pass on currentCreature: without one the tap is logged
// under the action's name and the handler returns.
bool ScreenResult::HasCreature(const char* action) {
    if (currentCreature) return true;
    engine().log().Warning(std::string(action) +
                           " on the result screen with no creature loaded; ignored.");
    return false;
}

void ScreenResult::OnInit() {
    tutorial = MainTutorialController::Instance();
    ScreenBase::OnInit();
    // Positions are taken here, before a reveal moves the holders to the mixing point;
    // IEShowAnimals puts them back from these copies at the start of a run.
    if (imgFirstAnimalHolder) cachedFirstPos = imgFirstAnimalHolder->transform()->position();
    if (imgSecondAnimalHolder) cachedSecondPos = imgSecondAnimalHolder->transform()->position();
    if (imgThirdAnimalHolder) cachedThirdPos = imgThirdAnimalHolder->transform()->position();
    if (fxMixing) {
        // The authored size has to be read before it is zeroed, as IEGrowMixing scales back up to
        // it. Just x is kept, so the effect is treated as evenly scaled.
        fxMixingScale = fxMixing->transform()->localScale.x;
        fxMixing->transform()->localScale = engine::Vec3{0, 0, 0};
    }
}

void ScreenResult::OnShow() {
    ScreenBase::OnShow();
    // Comes before the reveal and the catcher, which depend on the creature and the two flags it
    // sets.
    LoadAnimalData();
    // A reveal left half-way runs on while the screen is hidden; a new one replaces it, so two
    // timelines never act on the same screen.
    if (revealRoutine) StopRoutine(revealRoutine);
    revealRoutine = StartRoutine(IEShowResult());
    // Skipping is offered for a loaded creature that was already discovered; a first discovery
    // plays through, because RecordDiscovery runs in step 7 and FinishReveal does not call it.
    if (revealSkip) revealSkip->Arm(revealLoaded && revealOfKnown);
    if (revealLoaded)
        if (auto* stats = DataStatistics::Get()) stats->CountCreation();
    if (tutorial) tutorial->ScreenResultCheckStep();

    DataUser* user = shell::User();
    if (!user) return;
    // The step is read once: a player on isNotDoneAnyTutorial is moved to isDone1CreateTutorial
    // and sees the hand at Save. Steps other than these three show no hand from here.
    switch (user->TutorialStep()) {
        case TutorialStepEnum::isDone3CreateMoreTutorial:
            ShowHandAt(tfBtnBattle);
            break;
        case TutorialStepEnum::isDone2SaveTutorial:
            ShowHandAt(tfBtnCreate);
            break;
        case TutorialStepEnum::isNotDoneAnyTutorial:
            user->AdvanceTutorial(TutorialStepEnum::isNotDoneAnyTutorial,
                                  TutorialStepEnum::isDone1CreateTutorial);
            ShowHandAt(tfBtnSave);
            break;
        default:
            break;
    }
}

void ScreenResult::OnHide() {
    ScreenBase::OnHide();
    if (revealSkip) revealSkip->Arm(false);
    // IEShowStars switches the rarity row on again through ShowRarity, which activates its own
    // object.
    Activate(rarityUIItem, false);
    if (fxWin) {
        fxWin->Stop();
        fxWin->gameObject->SetActive(false);
    }
    HideHand();
}

void ScreenResult::LoadAnimalData() {
    // Both flags are cleared first, so the early returns below leave the reveal without a skip and
    // the creation uncounted.
    revealLoaded = false;
    revealOfKnown = false;
    DataUser* user = shell::User();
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
    // third is null by design in a two-animal mix, so its absence counts as an error for Mix3
    // alone.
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

    Activate(goNewCreature, false);
    revealed_ = nullptr;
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
    // A three-animal mix takes 5 off the sum: rarities 3, 4 and 5 give 12 - 5 = 7, while 3 and 4
    // in a two-animal mix give 7 unchanged.
    if (mix3) rarity = rarity + third->Rarity - 5.f;
    if (rarityUIItem) {
        rarityUIItem->SetRarity(rarity);
        rarityUIItem->SetStarColor(!mix3);
    }
    // currentCreature serves the buttons; revealed_ serves RecordDiscovery and is emptied before
    // the lookup, so a creature that is not found records nothing.
    currentCreature = creature;
    revealed_ = creature;
    Activate(goAddedFavorite, user->IsAddedToFavorite(creature->Index, mixType));
    auto* discovery = data->GetData<DataDiscovery>();
    revealLoaded = true;
    // Asked before the reveal reaches RecordDiscovery, which would make a new creature look known.
    revealOfKnown = discovery && discovery->IsDiscovered(creature->Index, mixType);
}

// The creature counts as discovered when the player sees it: a reveal quit or left before
// then (it runs on unseen) keeps its "New!" for the next one.
void ScreenResult::RecordDiscovery() {
    if (!isShowing) return;
    auto* data = DataManager::Instance();
    auto* discovery = data ? data->GetData<DataDiscovery>() : nullptr;
    // One call both records and answers: its result switches the new-creature mark, and the &&
    // order keeps it from running without a creature or discovery data.
    Activate(goNewCreature,
             revealed_ && discovery && discovery->RecordDiscovered(revealed_->Index, mixType));
}

// The reveal's timeline: each step acts, then waits its own time, so the steps follow one
// another to the frame.
engine::Routine ScreenResult::IEShowResult() {
    // The waits of steps 0 to 7 add up to 6.7 s; three stars add 2.3 + 0.5 s and the last step 0.5
    // s, so the offers come about 10 s in.
    co_await IEShowAnimals();
    co_await IEMergeAnimals();
    co_await IEGrowMixing();
    co_await IEHideAnimals();
    co_await IEShrinkMixing();
    co_await IEFlash();
    co_await IERevealSound();
    co_await IEPopCreature();
    co_await IEShowStars();
    co_await IEShowActions();
    ShowOffers();
}

// Step 0: the animals on their plates, the first content popping in.
engine::Routine ScreenResult::IEShowAnimals() {
    Activate(fxResult, false);
    Activate(fxWin, false);
    Activate(goShowFirstContent, true);
    Activate(goShowLaterContent, false);
    Activate(imgCreatureHolder, false);
    for (engine::Transform* t : tfShowFirstList) {
        if (!t) continue;
        // A tween left over from a stopped reveal would fight the new pop-in, so it is killed
        // before the scale is reset.
        engine::DoKill(t);
        t->localScale = engine::Vec3{0, 0, 0};
        engine::DoScale(t, 1.f, 0.5f);
    }
    const engine::Vec3 cached[] = {cachedFirstPos, cachedSecondPos, cachedThirdPos};
    for (int i = 0; i < 3; ++i) {
        engine::Image* h = Holder(i);
        if (!h) continue;
        engine::DoKill(h->transform());
        h->transform()->SetPosition(cached[i]);
        float s = i < 2 ? 0.4f : 1.f;
        h->transform()->localScale = engine::Vec3{s, s, s};
    }
    Activate(imgFirstAnimalHolder, true);
    Activate(imgSecondAnimalHolder, true);
    if (mixType == MixType::Mix3) Activate(imgThirdAnimalHolder, true);
    shell::PlaySound(AudioType::Merge);
    co_await engine::WaitForSeconds(0.5);
}

// Step 1: the animals shrink into the mixing point.
engine::Routine ScreenResult::IEMergeAnimals() {
    engine::Vec3 target = fxResult ? fxResult->transform()->position() : engine::Vec3{};
    // The shrink starts 0.5 s late and lasts 1 s, so it ends together with the 1.5 s move started
    // below. The step waits just 1 s: the last half second overlaps IEGrowMixing, and
    // IEHideAnimals switches the holders off as both tweens end.
    for (int i = 0; i < 3; ++i)
        if (engine::Image* h = Holder(i))
            engine::DoScale(h->transform(), 0.f, 1.f).SetEase(engine::Ease::InQuad).SetDelay(0.5f);
    for (int i = 0; i < 3; ++i)
        if (engine::Image* h = Holder(i))
            engine::DoMove(h->transform(), target, 1.5f, false).SetEase(engine::Ease::InQuad);
    co_await engine::WaitForSeconds(1.0);
}

// Step 2: the mixing effect grows.
engine::Routine ScreenResult::IEGrowMixing() {
    if (fxMixing) {
        fxMixing->gameObject->SetActive(true);
        // This 1 s growth outlasts the step's 0.5 s wait and finishes during IEHideAnimals.
        engine::DoScale(fxMixing->transform(), fxMixingScale, 1.f).SetEase(engine::Ease::InQuart);
    }
    co_await engine::WaitForSeconds(0.5);
}

// Step 3: the plates go while the mixing effect turns.
engine::Routine ScreenResult::IEHideAnimals() {
    for (int i = 0; i < 3; ++i) Activate(Holder(i), false);
    co_await engine::WaitForSeconds(3.0);
}

// Step 4: the mixing effect goes.
engine::Routine ScreenResult::IEShrinkMixing() {
    if (fxMixing) {
        engine::ParticleEffect* fx = fxMixing;
        engine::DoScale(fx->transform(), 0.f, 0.5f).OnComplete([fx] {
            fx->gameObject->SetActive(false);
        });
    }
    co_await engine::WaitForSeconds(0.5);
}

// Step 5: the result flash.
engine::Routine ScreenResult::IEFlash() {
    if (fxResult) {
        fxResult->gameObject->SetActive(true);
        fxResult->Play();
    }
    co_await engine::WaitForSeconds(0.2);
}

// Step 6: the reveal sound and buzz; the first content pops out.
engine::Routine ScreenResult::IERevealSound() {
    DataUser* user = shell::User();
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomCreatureReveal();
    if (user && user->HasVibration()) engine().Get<engine::HapticsService>().Vibrate(500);
    for (engine::Transform* t : tfShowFirstList) {
        if (!t) continue;
        engine::DoKill(t);
        // The shrink lasts as long as this step's wait, so the content is already at zero size
        // when IEShowStars deactivates it two steps later.
        engine::DoScale(t, 0.f, 0.5f);
    }
    co_await engine::WaitForSeconds(0.5);
}

// Step 7: the creature pops out.
engine::Routine ScreenResult::IEPopCreature() {
    if (imgCreatureHolder) {
        engine::Transform* holder = imgCreatureHolder->transform();
        holder->localScale = engine::Vec3{0, 0, 0};
        imgCreatureHolder->gameObject->SetActive(true);
        engine::DoScale(holder, 1.f, 0.5f);
    }
    RecordDiscovery();
    co_await engine::WaitForSeconds(0.5);
}

// Step 8: the stars, then half a second more.
engine::Routine ScreenResult::IEShowStars() {
    if (fxResult) {
        fxResult->Stop();
        fxResult->gameObject->SetActive(false);
    }
    // ShowRarity returns at once while stars and label run on alongside, so the step waits by the
    // returned length: 2.3 s for three stars makes 2.8 s here. Without a rarity row the wait is
    // 0.5 s.
    float d = rarityUIItem ? rarityUIItem->ShowRarity() : 0.f;
    Activate(goShowFirstContent, false);
    co_await engine::WaitForSeconds(double(d) + 0.5);
}

// Step 9: the action area pops in, its pulses held back until it is in.
engine::Routine ScreenResult::IEShowActions() {
    // The actions take the taps from here on.
    if (revealSkip) revealSkip->Arm(false);
    Activate(goShowLaterContent, true);
    for (engine::Transform* t : tfShowLaterList) {
        if (!t) continue;
        // The pause must precede DoScale: it holds the tweens already on the transform, and the
        // pop-in created after it still runs.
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
}

// Step 10: the pulses go on; the three-animal offer while it has never been answered, and
// with its first showing the rating prompt. The one-time marks are written only once their
// popup is really on screen, and nothing comes over a screen the player has already moved on to.
void ScreenResult::ShowOffers() {
    // Done before the isShowing check, so pulses paused in step 9 do not stay frozen when the
    // reveal ends on a hidden screen.
    for (engine::Transform* t : tfShowLaterList)
        if (t) engine::DoPlay(t);
    if (!isShowing) return;
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    if (prefs.GetInt(kFirstTimeMix3, 0) != 0) return;
    DataUser* user = shell::User();
    // Relies on the enum's order: a player below isDone4BattleTutorial gets no offer yet.
    if (!user || user->TutorialStep() < TutorialStepEnum::isDone4BattleTutorial) return;
    auto* ui = UIManager::Instance();
    const bool offered = OnScreen(ui ? ui->ShowPopup(PopupId::Mix3) : nullptr);
    if (offered)
        user->AdvanceTutorial(TutorialStepEnum::isDone4BattleTutorial,
                              TutorialStepEnum::isDone5UnlockModeMix3);
    else
        engine().log().Error("The three-animal offer could not be shown");
    shell::AdsDone();
    // The rating prompt depends on the three-animal offer being shown; once done_rate exists,
    // whatever its value, the prompt is not opened here again.
    if (!offered || prefs.HasKey(kDoneRate)) return;
    // ui cannot be null here, because offered is true.
    if (OnScreen(ui->ShowPopup(PopupId::RateUs)))
        prefs.SetInt(kDoneRate, 1);
    else
        engine().log().Error("The rating prompt could not be shown");
}

void ScreenResult::OnBtnSaveClick() {
    if (!HasCreature("Save")) return;
    shell::PlaySound(AudioType::Save);
    // The callback reads currentCreature and mixType when it runs, not at the tap.
    shell::AfterInterstitial("save_click", [this] {
        // One tap, one write: the tutorial step moves on in memory and goes out with the saved
        // creature (the popup reads the step only when it closes).
        DataUser* user = shell::User();
        const bool advanced =
            user && user->AdvanceTutorial(TutorialStepEnum::isDone1CreateTutorial,
                                          TutorialStepEnum::isDone2SaveTutorial, false);
        const bool added = user && user->AddCurrentToSaved(currentCreature->Index, mixType);
        // With nothing new to add, a change still pending from a failed save goes out now.
        if (user && !added && (advanced || !user->LastSave().ok)) user->SaveData();
        // A failed save has told the player why instead; "Saved" would be a lie.
        const bool saved = !user || user->LastSave().ok;
        if (auto* ui = UIManager::Instance(); ui && saved) ui->ShowPopup(PopupId::Saved);
        if (advanced && tutorial) tutorial->ScreenResultCheckStep();
        HideHand();
    });
}

void ScreenResult::OnBtnFavoriteClick() {
    if (!HasCreature("Favourite")) return;
    shell::PlaySound(AudioType::Click);
    DataUser* user = shell::User();
    if (!user) return;
    user->AddCurrentToFavorite(currentCreature->Index, mixType);
    // Read back from the user data instead of switched on directly, so the mark shows what the
    // data holds.
    Activate(goAddedFavorite, user->IsAddedToFavorite(currentCreature->Index, mixType));
}

void ScreenResult::OnBtnInfoClick() {
    if (!HasCreature("Information")) return;
    shell::PlaySound(AudioType::Click);
    auto* ui = UIManager::Instance();
    if (!ui) return;
    ui->ShowPopup(PopupId::Information, handover::CreatureTexts{currentCreature, false});
}

void ScreenResult::OnBtnShareClick() {
    if (!HasCreature("Share")) return;
    shell::PlaySound(AudioType::Click);
    shell::ShareCreature(currentCreature, mixType);
}

void ScreenResult::OnBtnMix3Click() {
    shell::PlaySound(AudioType::Click);
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Mix3);
}

void ScreenResult::OnBtnSettingClick() {
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Setting);
}

void ScreenResult::OnBtnHomeClick() {
    shell::PlaySound(AudioType::Click);
    UIManager::Instance()->SwitchScreen(this, ScreenId::Home);
}

void ScreenResult::OnBtnCreateMoreClick() {
    shell::PlaySound(AudioType::Click);
    shell::AfterInterstitial("create_more", [this] {
        // Guards against a callback that arrives after the screen was left, which would otherwise
        // switch screens from a hidden one.
        if (!isShowing) return;
        shell::AdsDone();
        UIManager::Instance()->SwitchScreen(this, ScreenId::InGame);
        DataUser* user = shell::User();
        if (user && user->AdvanceTutorial(TutorialStepEnum::isDone2SaveTutorial,
                                          TutorialStepEnum::isDone3CreateMoreTutorial))
            HideHand();
    });
}

void ScreenResult::OnBtnBattleClick() {
    shell::PlaySound(AudioType::Click);
    shell::AfterInterstitial("battle_click", [this] {
        if (!isShowing) return;
        UIManager::Instance()->SwitchScreen(this, ScreenId::HomeBattle);
        DataUser* user = shell::User();
        // Reaching isDone4BattleTutorial is what ShowOffers requires, so the three-animal offer
        // becomes possible at the end of a later reveal.
        if (user && user->AdvanceTutorial(TutorialStepEnum::isDone3CreateMoreTutorial,
                                          TutorialStepEnum::isDone4BattleTutorial))
            HideHand();
    });
}

void ScreenResult::Receive(const HandOver& what) {
    // LoadAnimalData reads mixType during OnShow to choose the two- or three-animal lookup, so
    // this handover has to arrive before the screen is shown.
    if (auto* made = std::get_if<handover::MadeBy>(&what)) mixType = made->mixType;
    // The hide that the screen manager runs at start-up closes the saved popup too; the
    // hidden result screen's buttons get no pointer then.
    if (!std::holds_alternative<handover::TutorialAfterSave>(what) || !isShowing) return;
    DataUser* user = shell::User();
    if (!user) return;
    // The hand goes to the button that fits the step now reached: create after a save, battle
    // after creating more.
    switch (user->TutorialStep()) {
        case TutorialStepEnum::isDone3CreateMoreTutorial:
            ShowTutorialAtBattle();
            break;
        case TutorialStepEnum::isDone2SaveTutorial:
            ShowTutorialAtCreate();
            break;
        default:
            break;
    }
}

void ScreenResult::ShowTutorialAtCreate() {
    ShowHandAt(tfBtnCreate);
}

void ScreenResult::ShowTutorialAtBattle() {
    ShowHandAt(tfBtnBattle);
}
