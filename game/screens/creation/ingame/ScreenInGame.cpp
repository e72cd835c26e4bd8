/*
 * Runs two-animal mixing in two steps on one grid. The first step offers the whole animal
 * catalogue, and Next swaps the grid for the partners of the chosen animal. Picks are written to
 * the user record, and the second step reads the first animal back from there. isFirstStep decides
 * which slot a pick fills, how the slots are posed and which button appears. Create plays a
 * closing move and then switches to the result screen.
 */
#include "game/screens/creation/ingame/ScreenInGame.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/MixType.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

// Without a user record this is false, so no tutorial hand appears.
bool TutorialNotStarted() {
    DataUser* user = shell::User();
    return user && user->IsTutorialAt(TutorialStepEnum::isNotDoneAnyTutorial);
}

// Takes the animal out and puts it back at the position in the shortened list (at its end
// when the list is shorter); an animal not in the list is left alone.
void MoveTo(std::vector<AnimalNameEnum>& list, AnimalNameEnum animal, size_t position) {
    auto it = std::find(list.begin(), list.end(), animal);
    if (it == list.end()) return;
    list.erase(it);
    // The clamp keeps the insertion valid: with three animals left, position 4 becomes 3, the end
    // of the list.
    list.insert(list.begin() + std::ptrdiff_t(std::min(position, list.size())), animal);
}

}  // namespace

std::vector<AnimalNameEnum> ScreenInGame::PartnerOrder(AnimalNameEnum first,
                                                       const Mix2AnimalAsset& catalog) {
    std::vector<AnimalNameEnum> partners;
    for (const Mix2AnimalItem* creature : catalog.GetListCreatureContains(first))
        for (AnimalNameEnum id : creature->AnimalIds)
            if (id != first && std::find(partners.begin(), partners.end(), id) == partners.end())
                partners.push_back(id);
    std::sort(partners.begin(), partners.end(),
              [](AnimalNameEnum a, AnimalNameEnum b) { return int(a) < int(b); });
    // Positions count from zero and depend on the first animal's number: 10 gives 1, 4 and 6, 15
    // gives 2, 4 and 6, and 20 gives 2, 5 and 7. Each move works on the list left by the one
    // before, so their order matters.
    const int f = int(first);
    MoveTo(partners, AnimalNameEnum::ROBOT, f < 14 ? 1 : 2);
    MoveTo(partners, AnimalNameEnum::ROBOT2, f < 16 ? 4 : 5);
    MoveTo(partners, AnimalNameEnum::GRIMACE, f <= 16 ? 6 : 7);
    return partners;
}

std::vector<AnimalNameEnum> ScreenInGame::PickedSoFar() const {
    DataUser* user = shell::User();
    // The record may still hold an animal from an earlier visit, so in the first step nothing
    // counts as picked.
    if (isFirstStep || !user) return {};
    return {user->firstAnimal};
}

void ScreenInGame::OnInit() {
    tutorial = MainTutorialController::Instance();
    InitGrid();
}

void ScreenInGame::OnShow() {
    ScreenBase::OnShow();
    // The same screen object is shown again on later visits, so the step is reset here. It must
    // happen before SetupUIPose, which chooses its branch by this flag.
    isFirstStep = true;
    canShowBtnCreate = true;
    SetActive(goBtnNext, false);
    SetActive(goBtnCreate, false);
    LoadFirstStepAnimal();
    SetupUIPose();
    if (tutorial) tutorial->ScreenInGameCheckStep();
    // Comes after the grid is filled, because the hand points at its first cell.
    ShowHandAtFirstCell();
}

void ScreenInGame::OnHide() {
    ScreenBase::OnHide();
    if (tutorial) tutorial->HideHandTutorial();
}

void ScreenInGame::ShowHandAtFirstCell() {
    if (tutorial && TutorialNotStarted() && !animalUIItemList.empty())
        tutorial->ShowHandTutorialAt(animalUIItemList[0]->transform(), 3);
}

void ScreenInGame::LoadFirstStepAnimal() {
    currentAnimalList.clear();
    auto* dm = DataManager::Instance();
    // The list holds pointers to the catalogue's own records, not copies.
    if (auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr)
        for (const AnimalItem& a : animals->dataList) currentAnimalList.push_back(&a);
    else
        engine().log().Error("ScreenInGame: no animal catalogue");
    FillGrid(true, "ScreenInGame");
}

void ScreenInGame::LoadSecondStepAnimal() {
    currentAnimalList.clear();
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    auto* creatures = dm ? dm->GetAsset<Mix2AnimalAsset>() : nullptr;
    DataUser* user = shell::User();
    if (animals && creatures && user) {
        // Relies on UnlockHandle having stored the first pick, since Next is only shown after one.
        for (AnimalNameEnum id : PartnerOrder(user->firstAnimal, *creatures))
            currentAnimalList.push_back(animals->GetData(id));
    } else {
        engine().log().Error("ScreenInGame: no catalogue or user record for the partners");
    }
    // Also runs after a failure, with an empty list, so the first step's animals do not stay on
    // offer.
    FillGrid(false, "ScreenInGame");
}

void ScreenInGame::SetupUIPose() {
    engine::Transform* first = TransformOf(imgFirstAnimalHolder);
    engine::Transform* second = TransformOf(imgSecondAnimalHolder);
    if (isFirstStep) {
        // The second slot is put away and set at its starting place now, so that in the next step
        // it only has to grow in there.
        Stow(second);
        if (second && tfSecondAnimal1) second->SetPosition(tfSecondAnimal1->position());
        PlaceAt(first, tfFirstAnimal1);
        SetSlot(imgFirstAnimal, imgFirstAnimalHolder, sprPlatePurple);
    } else {
        SetSlot(imgSecondAnimal, imgSecondAnimalHolder, sprPlatePurple);
        GrowIn(second);
        // Green marks a slot whose choice is settled, purple the one being filled.
        if (imgFirstAnimalHolder) imgFirstAnimalHolder->sprite = sprPlateGreen;
        MoveAside(first, tfFirstAnimal2);
    }
    if (txtName) txtName->text = kPickText;
}

// Here a free pick and one unlocked by video are handled alike; neither adds an interstitial.
void ScreenInGame::PickUnlocked(AnimalUIItem* item, DataUser* user) {
    UnlockHandle(item, user);
}

void ScreenInGame::PickUnlockedByVideo(AnimalUIItem* item, DataUser* user) {
    UnlockHandle(item, user);
}

void ScreenInGame::UnlockHandle(AnimalUIItem* item, DataUser* user) {
    const AnimalItem* animal = ShowPick(item);
    engine::GameObject* button = nullptr;
    if (isFirstStep) {
        if (imgFirstAnimal) imgFirstAnimal->SetSprite(animal->Icon);
        // Picking again before Next overwrites both picture and record, so the last pick counts.
        user->firstAnimal = animal->AnimalId;
        button = goBtnNext;
    } else {
        if (imgSecondAnimal) imgSecondAnimal->SetSprite(animal->Icon);
        user->secondAnimal = animal->AnimalId;
        // Once Create has gone through, a late pick must not bring the button back during the
        // closing move.
        if (!canShowBtnCreate) return;
        button = goBtnCreate;
    }
    SetActive(button, true);
    if (button && tutorial && TutorialNotStarted())
        tutorial->ShowHandTutorialAt(&button->transform, 0);
}

void ScreenInGame::OnBtnNextClick() {
    // A second press that arrives after the step has changed is ignored.
    if (!isFirstStep) return;
    shell::PlaySound(AudioType::Next);
    SetActive(goBtnNext, false);
    // The flag changes before SetupUIPose so that the pose is the second step's.
    isFirstStep = false;
    LoadSecondStepAnimal();
    SetupUIPose();
    ShowHandAtFirstCell();
}

void ScreenInGame::OnBtnCreateClick() {
    shell::PlaySound(AudioType::Click);
    // Runs after the interstitial: it locks the Create button away first, then moves the second
    // slot aside, and only the end of that move switches screens.
    auto close = [this] {
        canShowBtnCreate = false;
        if (imgSecondAnimalHolder) imgSecondAnimalHolder->sprite = sprPlateGreen;
        SetActive(goBtnCreate, false);
        engine::Transform* second = TransformOf(imgSecondAnimalHolder);
        auto handOver = [this] {
            if (!isShowing) return;  // the player went home during the closing animation
            auto* ui = UIManager::Instance();
            ui->SwitchScreen(this, ScreenId::Result, handover::MadeBy{MixType::Mix2});
        };
        // With no slot there is no move to wait for, so the switch happens at once.
        if (!second) {
            handOver();
            return;
        }
        MoveAside(second, tfSecondAnimal2).OnComplete(handOver);
    };
    shell::AfterInterstitial("create_click", close);
}

void ScreenInGame::OnBtnHomeClick() {
    shell::PlaySound(AudioType::Click);
    shell::AfterInterstitial("back_home", [this] {
        shell::AdsDone();
        UIManager::Instance()->SwitchScreen(this, ScreenId::Home);
    });
}

void ScreenInGame::OnBtnSettingClick() {
    shell::PlaySound(AudioType::Click);
    UIManager::Instance()->ShowPopup(PopupId::Setting);
}
