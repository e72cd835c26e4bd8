/*
 * Runs three-animal mixing on one grid in three steps, each narrowing the choice to animals that
 * still complete a known creature. Picks go to the user record; the creatures holding the first
 * animal are kept in currentCreatureList between the second and third steps. Exactly one step flag
 * is set at a time, and it decides the slot, the pose and the button. Unlocked picks, Next, Create
 * and Home act in continuations after an interstitial, so several check again that the screen is
 * still showing.
 */
#include "game/screens/creation/ingamemix3/ScreenInGameMix3.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/content/MixType.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

// Null when either the data manager or the catalogue is absent; callers test for it and log.
AnimalAsset* Animals() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetAsset<AnimalAsset>() : nullptr;
}

Mix3AnimalAsset* Creatures() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetAsset<Mix3AnimalAsset>() : nullptr;
}

}  // namespace

// Keeps the order of first appearance and does not sort: creatures {5, 2, 9} and {2, 7, 5} give 5,
// 2, 9, 7. Only animals that occur in some creature are offered.
std::vector<AnimalNameEnum> ScreenInGameMix3::FirstStepOrder(const Mix3AnimalAsset& catalog) {
    std::vector<AnimalNameEnum> order;
    for (const Mix3AnimalItem& creature : catalog.dataList)
        for (AnimalNameEnum id : creature.AnimalIds)
            if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    return order;
}

// Collects every animal of the given creatures that is not yet picked, once each, sorted by
// identifier. With creatures {1, 5, 3} and {1, 3, 2} and 1 picked, the result is 2, 3, 5; with 1
// and 3 picked it is 2, 5. The caller must already have limited the creatures to those holding all
// the picks.
std::vector<AnimalNameEnum> ScreenInGameMix3::PartnersOf(
    const std::vector<const Mix3AnimalItem*>& creatures,
    const std::vector<AnimalNameEnum>& picked) {
    std::vector<AnimalNameEnum> partners;
    for (const Mix3AnimalItem* creature : creatures)
        for (AnimalNameEnum id : creature->AnimalIds)
            if (std::find(picked.begin(), picked.end(), id) == picked.end() &&
                std::find(partners.begin(), partners.end(), id) == partners.end())
                partners.push_back(id);
    std::sort(partners.begin(), partners.end(),
              [](AnimalNameEnum a, AnimalNameEnum b) { return int(a) < int(b); });
    return partners;
}

std::vector<AnimalNameEnum> ScreenInGameMix3::PickedSoFar() const {
    DataUser* user = shell::User();
    // Later picks in the record can be left over from an earlier visit, so only those settled
    // before the current step are reported.
    if (isFirstStep || !user) return {};
    if (isSecondStep) return {user->firstAnimal};
    return {user->firstAnimal, user->secondAnimal};
}

void ScreenInGameMix3::OnInit() {
    InitGrid();
    currentCreatureList.clear();
}

void ScreenInGameMix3::OnShow() {
    ScreenBase::OnShow();
    // All three flags are reset together, because a visit may have ended at any step.
    isFirstStep = true;
    isSecondStep = false;
    isThirdStep = false;
    canShowBtnCreate = true;
    SetActive(goBtnNext, false);
    SetActive(goBtnCreate, false);
    LoadFirstStepAnimal();
    SetupUIPose();
}

void ScreenInGameMix3::LoadFirstStepAnimal() {
    currentAnimalList.clear();
    AnimalAsset* animals = Animals();
    Mix3AnimalAsset* creatures = Creatures();
    if (animals && creatures) {
        // An identifier the animal catalogue lacks leaves no cell.
        for (AnimalNameEnum id : FirstStepOrder(*creatures))
            if (const AnimalItem* a = animals->GetData(id)) currentAnimalList.push_back(a);
    } else {
        engine().log().Error("ScreenInGameMix3: no animal or three-animal catalogue");
    }
    FillGrid(false, "ScreenInGameMix3");
}

void ScreenInGameMix3::LoadSecondStepAnimal() {
    currentAnimalList.clear();
    AnimalAsset* animals = Animals();
    Mix3AnimalAsset* creatures = Creatures();
    DataUser* user = shell::User();
    if (animals && creatures && user) {
        const AnimalNameEnum first = user->firstAnimal;
        // Stored in the member because the third step narrows this same list; LoadThirdStepAnimal
        // therefore depends on this step having run for the current first animal.
        currentCreatureList = creatures->GetListCreatureContains(first);
        // A partner the animal catalogue lacks keeps its place as a hidden cell.
        for (AnimalNameEnum id : PartnersOf(currentCreatureList, {first}))
            currentAnimalList.push_back(animals->GetData(id));
    } else {
        engine().log().Error("ScreenInGameMix3: no catalogue or user record for the partners");
    }
    FillGrid(false, "ScreenInGameMix3");
}

void ScreenInGameMix3::LoadThirdStepAnimal() {
    currentAnimalList.clear();
    AnimalAsset* animals = Animals();
    DataUser* user = shell::User();
    if (animals && user) {
        const AnimalNameEnum first = user->firstAnimal, second = user->secondAnimal;
        // The list already holds only creatures with the first animal, so filtering by the second
        // leaves those with both.
        auto withBoth = Mix3AnimalAsset::GetSubListFromList(currentCreatureList, second);
        for (AnimalNameEnum id : PartnersOf(withBoth, {first, second}))
            currentAnimalList.push_back(animals->GetData(id));
    } else {
        engine().log().Error("ScreenInGameMix3: no catalogue or user record for the third pick");
    }
    FillGrid(false, "ScreenInGameMix3");
}

// Must run after the step flags have changed. Each branch readies the slot about to be filled, and
// from the second step on it also turns the previous slot green and moves it aside.
void ScreenInGameMix3::SetupUIPose() {
    engine::Transform* first = TransformOf(imgFirstAnimalHolder);
    engine::Transform* second = TransformOf(imgSecondAnimalHolder);
    engine::Transform* third = TransformOf(imgThirdAnimalHolder);
    if (isFirstStep) {
        // The third slot is switched off directly here and stowed only when the second step
        // begins.
        if (third) third->gameObject->SetActive(false);
        Stow(second);
        PlaceAt(first, tfFirstAnimal1);
        SetSlot(imgFirstAnimal, imgFirstAnimalHolder, sprPlatePurple);
    } else if (isSecondStep) {
        Stow(third);
        if (second) {
            // A move still running on the slot would pull it away from the place set on the next
            // line.
            engine::DoKill(second);
            if (tfSecondAnimal1) second->SetPosition(tfSecondAnimal1->position());
        }
        GrowIn(second);
        SetSlot(imgSecondAnimal, imgSecondAnimalHolder, sprPlatePurple);
        if (imgFirstAnimalHolder) imgFirstAnimalHolder->sprite = sprPlateGreen;
        MoveAside(first, tfFirstAnimal2);
    } else if (isThirdStep) {
        if (third) engine::DoKill(third);
        GrowIn(third);
        SetSlot(imgThirdAnimal, imgThirdAnimalHolder, sprPlatePurple);
        if (imgSecondAnimalHolder) imgSecondAnimalHolder->sprite = sprPlateGreen;
        MoveAside(second, tfSecondAnimal2);
    }
    if (txtName) txtName->text = kPickText;
}

// Every unlocked pick goes through an interstitial.
void ScreenInGameMix3::PickUnlocked(AnimalUIItem* item, DataUser* /*user*/) {
    // The grid cell may be gone by the time the advertisement ends, so a handle is captured and
    // not the raw pointer.
    auto handle = item->GetHandleAs(item);
    shell::AfterInterstitial("select_mix3", [this, handle] {
        AnimalUIItem* cell = handle.Get();
        DataUser* u = shell::User();
        // Everything is checked afresh: the cell must exist and still carry an animal, there must
        // be a user record, and the player must still be here. Otherwise the pick is dropped.
        if (!cell || !cell->Item() || !u || !isShowing) return;
        HandleSelect(cell, u);
    });
}

void ScreenInGameMix3::PickUnlockedByVideo(AnimalUIItem* item, DataUser* user) {
    // The reward is kept even when the player has left the screen meanwhile.
    if (isShowing) HandleSelect(item, user);
}

void ScreenInGameMix3::HandleSelect(AnimalUIItem* item, DataUser* dataUser) {
    // The shared part of a pick comes first; the step flags then route the animal to its slot and
    // its field in the record.
    const AnimalItem* animal = ShowPick(item);
    if (isFirstStep) {
        if (imgFirstAnimal) imgFirstAnimal->SetSprite(animal->Icon);
        dataUser->firstAnimal = animal->AnimalId;
        SetActive(goBtnNext, true);
    } else if (isSecondStep) {
        if (imgSecondAnimal) imgSecondAnimal->SetSprite(animal->Icon);
        dataUser->secondAnimal = animal->AnimalId;
        SetActive(goBtnNext, true);
    } else if (isThirdStep) {
        if (imgThirdAnimal) imgThirdAnimal->SetSprite(animal->Icon);
        dataUser->thirdAnimal = animal->AnimalId;
        // After Create has been accepted the button stays hidden, even if another pick arrives.
        if (canShowBtnCreate) SetActive(goBtnCreate, true);
    }
}

void ScreenInGameMix3::OnBtnNextClick() {
    shell::PlaySound(AudioType::Next);
    shell::AfterInterstitial("next_mix3", [this] {
        // The whole step change waits for the advertisement, so a player who went home meanwhile
        // leaves the steps untouched.
        if (!isShowing) return;
        SetActive(goBtnNext, false);
        // The else matters: the first branch sets isSecondStep, so two separate tests would jump
        // from the first step to the third in one press.
        if (isFirstStep) {
            isFirstStep = false;
            isSecondStep = true;
            LoadSecondStepAnimal();
        } else if (isSecondStep) {
            isSecondStep = false;
            isThirdStep = true;
            LoadThirdStepAnimal();
        }
        // Comes last, since it reads the flags set above.
        SetupUIPose();
    });
}

void ScreenInGameMix3::OnBtnCreateClick() {
    shell::PlaySound(AudioType::Click);
    shell::AfterInterstitial("done_mix3", [this] {
        // Leaving during the advertisement cancels the creation, so the result screen does not
        // open over another one.
        if (!isShowing) return;
        canShowBtnCreate = false;
        auto* ui = UIManager::Instance();
        // The mix type travels with the switch; the animals themselves are in the user record.
        ui->SwitchScreen(this, ScreenId::Result, handover::MadeBy{MixType::Mix3});
    });
}

void ScreenInGameMix3::OnBtnHomeClick() {
    shell::PlaySound(AudioType::Click);
    shell::AfterInterstitial("back_home_mix3",
                             [this] { UIManager::Instance()->SwitchScreen(this, ScreenId::Home); });
}

void ScreenInGameMix3::OnBtnSettingClick() {
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Setting);
}
