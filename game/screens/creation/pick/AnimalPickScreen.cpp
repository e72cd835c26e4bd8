/*
 * Runs the part of picking that the mixing screens share. A derived screen calls InitGrid, then
 * for each step fills currentAnimalList and calls FillGrid. A tap enters OnItemClick and reaches
 * the derived screen through PickUnlocked, or through PickUnlockedByVideo once a video has been
 * rewarded. gridFills_ ties such a late reward to the grid it was asked from, and the static
 * helpers pose the slots between steps.
 */
#include "game/screens/creation/pick/AnimalPickScreen.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalItem.h"
#include "game/content/AnimalNameEnum.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/screens/creation/pick/FoundMarks.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"

// Clearing the lists forgets the cells without destroying them, so this belongs in one-time setup,
// before the first FillGrid.
void AnimalPickScreen::InitGrid() {
    ScreenBase::OnInit();
    if (cellItem && cellItem->gameObject->activeSelf()) cellItem->gameObject->SetActive(false);
    animalUIItemList.clear();
    currentAnimalList.clear();
}

void AnimalPickScreen::FillGrid(bool hideThreeAnimalOnes, const char* owner) {
    // Raised at each fill, so a reward still pending from an earlier grid no longer matches.
    ++gridFills_;
    if (!CellGrid::GrowPool(animalUIItemList, cellItem, cloneCell, currentAnimalList.size()))
        if (auto* e = engine::Engine::Current())
            e->log().Error(std::string(owner) + ": the animal cell cannot be cloned");
    // Runs over the cells, not the animals: with 12 cells and 8 animals, cells 8 to 11 get null.
    // If the pool could not grow, the animals beyond the last cell are left out.
    for (size_t i = 0; i < animalUIItemList.size(); ++i) {
        AnimalUIItem* cell = animalUIItemList[i];
        cell->SetData(i < currentAnimalList.size() ? currentAnimalList[i] : nullptr);
        if (i < currentAnimalList.size() && hideThreeAnimalOnes) cell->CheckShow();
    }
    FoundMarks::Apply(animalUIItemList, PickMode(), PickedSoFar());
    // Comes after the hiding above, as the arrangement is meant for shown cells.
    gridShape.Arrange(scrollContent, animalUIItemList);
    shell::PlaySound(AudioType::View_list);
    if (scrollContent) scrollContent->SetVerticalNormalizedPosition(1.f);
}

// The item and its animal are used unchecked; OnItemClick has already ruled out null for both.
const AnimalItem* AnimalPickScreen::ShowPick(AnimalUIItem* item) {
    const AnimalItem* animal = item->Item();
    RefreshUI();
    item->Select();
    SetActive(goBtnCreate, false);
    SetActive(goBtnNext, false);
    if (txtName) txtName->text = animal->Name;
    return animal;
}

void AnimalPickScreen::SetSlot(engine::Image* picture, engine::Image* holder,
                               const engine::Sprite& plate) {
    if (picture) picture->sprite = defaultAnimalSprite;
    if (holder) holder->sprite = plate;
}

void AnimalPickScreen::OnItemClick(AnimalUIItem* item) {
    if (!item || item->IsDestroyed() || !item->Item()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomAnimalClick();
    DataUser* user = shell::User();
    if (!user) return;
    if (user->IsUnlockedAnimal(int(item->Item()->AnimalId))) {
        PickUnlocked(item, user);
        return;
    }
    // The reward acts on the step it was earned in: the animal is the player's in any case,
    // and it is picked only while that step's grid is still on show.
    auto handle = item->GetHandleAs(item);
    // Copied now, because by the time the video ends the cell may hold another animal or be gone.
    const AnimalNameEnum animal = item->Item()->AnimalId;
    const std::string name = item->Item()->Name;
    // If the video is asked for at fill 3 and the next step makes it 4, the reward unlocks the
    // animal but does not pick it.
    const int fill = gridFills_;
    shell::AfterRewardVideo("", [this, handle, animal, name, fill] {
        DataUser* u = shell::User();
        if (!u) return;
        u->UnlockAnimal(int(animal));
        AnimalUIItem* cell = handle.Get();
        if (!isShowing || fill != gridFills_ || !cell || !cell->Item() ||
            cell->Item()->AnimalId != animal) {
            engine().log().Info(GetName() + ": " + name +
                                " unlocked; its step is no longer on show, so it is not picked");
            if (isShowing) RefreshUI();
            return;
        }
        PickUnlockedByVideo(cell, u);
    });
}

void AnimalPickScreen::RefreshUI() {
    for (AnimalUIItem* cell : animalUIItemList) cell->Refresh();
}

// The picks live in the user data, not in the screen, so they outlast it until cleared here.
void AnimalPickScreen::ResetTempData() {
    if (DataUser* user = shell::User()) {
        user->firstAnimal = AnimalNameEnum::None;
        user->secondAnimal = AnimalNameEnum::None;
        user->thirdAnimal = AnimalNameEnum::None;
    }
}

void AnimalPickScreen::SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

engine::Transform* AnimalPickScreen::TransformOf(engine::Image* img) {
    return img ? img->transform() : nullptr;
}

void AnimalPickScreen::Stow(engine::Transform* slot) {
    if (!slot) return;
    // A tween left running would go on changing the scale after it is set to zero.
    engine::DoKill(slot);
    slot->gameObject->SetActive(false);
    slot->localScale = engine::Vec3{0, 0, 0};
}

// Leaves the slot's visibility alone, and without a place leaves its position too.
void AnimalPickScreen::PlaceAt(engine::Transform* slot, engine::Transform* place) {
    if (!slot) return;
    engine::DoKill(slot);
    if (place) slot->SetPosition(place->position());
    slot->localScale = engine::Vec3::One();
}

// Grows from the current scale: from nothing after Stow, but with no visible growth after PlaceAt,
// which has already set full size.
void AnimalPickScreen::GrowIn(engine::Transform* slot) {
    if (!slot) return;
    slot->gameObject->SetActive(true);
    engine::DoScale(slot, 1.f, kPoseSeconds).SetEase(engine::Ease::Linear);
}

// Both tweens last kPoseSeconds, so a continuation on the returned one runs as the move ends. At
// 0.4 a 360-wide plate shows 144 wide.
engine::Tween AnimalPickScreen::MoveAside(engine::Transform* slot, engine::Transform* place) {
    if (!slot) return {};
    if (place) engine::DoMove(slot, place->position(), kPoseSeconds).SetEase(engine::Ease::Linear);
    return engine::DoScale(slot, kSmallScale, kPoseSeconds).SetEase(engine::Ease::Linear);
}
