/*
 * Runs the team setup screen: creatures are dragged from the inventory into slots, between slots
 * and back out, and the fight starts with the result. cachedCreatureList is the team itself and
 * points at inventory cards, while usingCreatureList holds the slot cards that show copies of
 * their data. Drag handles report to OnCardPickedUp and OnCardDropped, and the drop point selects
 * filling, swapping or removing. Changes go into the team first and are then shown by Refresh or
 * RefreshSlotCards.
 */
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"
#include "game/screens/battle/homebattle/TutorialHomeBattle.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

constexpr float kPanelBottomMargin = 150.f;  // under the inventory, above the banner

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

void ScreenHomeBattle::OnInit() {
    ScreenBase::OnInit();
    if (cellItem && cellItem->gameObject->activeSelf()) cellItem->gameObject->SetActive(false);
    // Must hold kSlotCount entries from the start, because the slot methods index it after
    // checking only against kSlotCount.
    cachedCreatureList.assign(kSlotCount, nullptr);
    FitInventoryPanel();
}

// The window keeps the canvas's aspect, so the screen is the canvas.
ScreenHomeBattle::Panel ScreenHomeBattle::InventoryPanel(float fightY, float fightHeight,
                                                         float extra) {
    // Half the screen height in units of a 1080 wide layout, so a taller canvas gives a taller
    // panel.
    const float half = engine::Canvas::kHeight * 1080.f / engine::Canvas::kWidth * 0.5f;
    Panel p;
    // The panel's top is fightY - fightHeight - extra and its bottom is kPanelBottomMargin above
    // the screen's lower edge. With half 960, fightY -100, fightHeight 150 and extra 0 the height
    // is 560 and the centre -530, so it spans -810 to -250.
    p.height = half + fightY - fightHeight - extra - kPanelBottomMargin;
    p.centerY = p.height * 0.5f + kPanelBottomMargin - half;
    return p;
}

void ScreenHomeBattle::FitInventoryPanel() {
    if (!bottomRect || !goBtnFight) return;
    const Panel p = InventoryPanel(goBtnFight->transform.localPosition.y,
                                   goBtnFight->transform.sizeDelta.y, extraDecreaseHeight);
    bottomRect->sizeDelta = {1080.f, p.height};
    bottomRect->localPosition = {0, p.centerY, 0};
}

// Each visit starts with an empty team and a locked third slot. The resets stand before LoadData,
// so that it fills a clean screen, and the tutorial comes after the data.
void ScreenHomeBattle::OnShow() {
    ScreenBase::OnShow();
    // Makes a reward callback left over from an earlier visit recognisable as stale.
    ++visit_;
    if (auto* audio = AudioManager::Instance())
        audio->PlayMusic(AudioType::Battle_BGM, kMusicVolume, true);
    CancelDrags();
    isLockSlot3 = true;
    SetActive(goLockSlot3, true);
    cachedCreatureList.assign(kSlotCount, nullptr);
    for (BattleUIItem* slot : usingCreatureList)
        if (slot) slot->gameObject->SetActive(false);
    SetActive(goCreatureHolder, false);
    if (txtPowerTotal) txtPowerTotal->text = "0";
    SetActive(goBtnFight, false);
    LoadData();
    if (tutorialController) tutorialController->ShowTutorial();
}

void ScreenHomeBattle::OnHide() {
    ScreenBase::OnHide();
    // A drag still held when the screen goes would keep the floating card up and refuse every
    // later drag.
    CancelDrags();
    SetActive(goCreatureHolder, false);
    if (tutorialController) tutorialController->HideTutorial();
}

void ScreenHomeBattle::CancelDrags() {
    auto cancel = [](BattleUIItem* card) {
        if (!card) return;
        // The true also finds handles on inactive objects, which matters for slot cards that have
        // been switched off.
        if (auto* handle = card->gameObject->GetComponentInChildren<DragableBattleUIItem>(true))
            handle->CancelDrag();
    };
    for (BattleUIItem* card : battleUIItemList) cancel(card);
    for (BattleUIItem* card : usingCreatureList) cancel(card);
}

// Covers range and lock together, so a caller that gets false may index cachedCreatureList with
// this slot.
bool ScreenHomeBattle::SlotRefused(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= kSlotCount) return true;
    if (slotIndex == 2 && isLockSlot3) {
        engine().log().Error("show popup unlock slot");
        return true;
    }
    return false;
}

// Where slots overlap the lowest index wins; -1 means that the point is on none of them.
int ScreenHomeBattle::SlotAt(engine::Vec2 point) const {
    for (int i = 0; i < int(creatureSlotList.size()) && i < kSlotCount; ++i)
        if (creatureSlotList[size_t(i)] && creatureSlotList[size_t(i)]->ContainsWorldPoint(point))
            return i;
    return -1;
}

// Compares card pointers, not creatures, so it finds slot cards only; an inventory card gives -1
// even when its creature is in the team.
int ScreenHomeBattle::SlotOfCard(const BattleUIItem* slotCard) const {
    for (int i = 0; i < int(usingCreatureList.size()) && i < kSlotCount; ++i)
        if (usingCreatureList[size_t(i)] == slotCard) return i;
    return -1;
}

// Takes an inventory card, where SwapCreatureSlot and RemoveCreature take a slot card.
void ScreenHomeBattle::UpdateCreatureSlot(BattleUIItem* item, int slotIndex) {
    if (!item || SlotRefused(slotIndex)) return;
    // The replaced creature returns to the inventory before the new one is hidden. In this order,
    // dropping the card already held there still ends with it hidden.
    if (BattleUIItem* previous = cachedCreatureList[size_t(slotIndex)]) previous->SetCanShow(true);
    cachedCreatureList[size_t(slotIndex)] = item;
    item->SetCanShow(false);
    if (size_t(slotIndex) < usingCreatureList.size())
        usingCreatureList[size_t(slotIndex)]->SetData(&item->InfoData(), &item->PowerData());
    // Has to follow SetData, because the total is summed from the slot cards.
    Refresh();
    if (tutorialController) tutorialController->HideTutorial();
}

void ScreenHomeBattle::SwapCreatureSlot(BattleUIItem* item, int slotIndex) {
    if (!item || SlotRefused(slotIndex)) return;
    // The dragged slot card names its own slot; the team holds no creature twice.
    const int from = SlotOfCard(item);
    if (from < 0 || !cachedCreatureList[size_t(from)]) {
        engine().log().Warning("ScreenHomeBattle: the moved card is in no slot");
        return;
    }
    // An empty target simply trades its null, which makes this a move: with A, B, empty, dragging
    // A to the third slot gives empty, B, A. Dropping on its own slot changes nothing.
    std::swap(cachedCreatureList[size_t(from)], cachedCreatureList[size_t(slotIndex)]);
    // The same creatures remain in the team, so the inventory, the total and the fight button need
    // no update.
    RefreshSlotCards();
}

void ScreenHomeBattle::RemoveCreature(BattleUIItem* item) {
    const int from = SlotOfCard(item);
    if (from < 0 || !cachedCreatureList[size_t(from)]) {
        engine().log().Warning("ScreenHomeBattle: the card taken out is in no slot");
        return;
    }
    // The slot card was only a copy; the inventory card it stands for becomes available again
    // before the slot forgets it.
    cachedCreatureList[size_t(from)]->SetCanShow(true);
    cachedCreatureList[size_t(from)] = nullptr;
    Refresh();
}

void ScreenHomeBattle::OnCardPickedUp(BattleUIItem* card, bool /*fromInventory*/) {
    if (!card) return;
    // The floating card is drawn under the card's handle: the card must show.
    reveal.ShowNow(card->gameObject->GetComponent<engine::CanvasGroup>());
    card->Disable();
}

void ScreenHomeBattle::OnCardDropped(BattleUIItem* card, bool fromInventory, engine::Vec2 at) {
    if (!card) return;
    // Undoes the Disable of the pick-up whatever the drop leads to, including a drop on nothing.
    card->Enable();
    // With -1 an inventory card changes nothing, and a slot card leaves the team only if it was
    // dropped over the scroll view; elsewhere it keeps its slot.
    const int slot = SlotAt(at);
    if (fromInventory) {
        if (slot >= 0) UpdateCreatureSlot(card, slot);
    } else if (slot >= 0) {
        SwapCreatureSlot(card, slot);
    } else if (rectScrollview && rectScrollview->ContainsWorldPoint(at)) {
        RemoveCreature(card);
    }
    // The card was kept while it was carried, even out of the window; now it may go.
    BindWindow();
}

void ScreenHomeBattle::RefreshSlotCards() {
    for (size_t i = 0; i < usingCreatureList.size() && i < size_t(kSlotCount); ++i) {
        BattleUIItem* slot = usingCreatureList[i];
        if (!slot) continue;
        if (BattleUIItem* held = cachedCreatureList[i])
            slot->SetData(&held->InfoData(), &held->PowerData());
        else
            slot->gameObject->SetActive(false);
    }
}

void ScreenHomeBattle::Refresh() {
    // A card into or out of a slot: the grid closes up or opens a place for it.
    ArrangeInventory();
    for (size_t i = 0; i < usingCreatureList.size() && i < size_t(kSlotCount); ++i)
        if (usingCreatureList[i])
            usingCreatureList[i]->gameObject->SetActive(cachedCreatureList[i] != nullptr);
    const int total = TotalPower();
    if (txtPowerTotal) txtPowerTotal->text = std::to_string(total);
    // An empty team has a total of 0, so the fight cannot be started without a creature that has
    // power.
    SetActive(goBtnFight, total != 0);
}

// A slot counts only if the team holds a creature there, since a switched-off slot card may still
// carry the data of the last one.
int ScreenHomeBattle::TotalPower() const {
    int total = 0;
    for (size_t i = 0; i < usingCreatureList.size() && i < size_t(kSlotCount); ++i)
        if (cachedCreatureList[i] && usingCreatureList[i])
            total += usingCreatureList[i]->PowerData().Power;
    return total;
}

// Keeps one entry per slot in slot order, null for an empty one, so positions survive the
// handover. The pointers lead into the inventory cards' own data.
std::vector<const CreatureDataInfo*> ScreenHomeBattle::Team() const {
    std::vector<const CreatureDataInfo*> team;
    for (BattleUIItem* card : cachedCreatureList)
        team.push_back(card ? &card->InfoData() : nullptr);
    return team;
}

void ScreenHomeBattle::ShowProfile(BattleUIItem* card) {
    shell::PlayClick();
    UIManager::Instance()->ShowPopup(PopupId::CreatureProfile,
                                     handover::Profile{&card->InfoData(), &card->PowerData()});
}

void ScreenHomeBattle::OnUsingItemClick(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= kSlotCount || size_t(slotIndex) >= usingCreatureList.size())
        return;
    BattleUIItem* slot = usingCreatureList[size_t(slotIndex)];
    // The team list decides whether the slot is filled; the dragging test keeps the end of a drag
    // from also opening the profile.
    if (!cachedCreatureList[size_t(slotIndex)] || !slot || slot->IsDragging()) return;
    if (goCreatureHolder && goCreatureHolder->activeSelf()) return;
    ShowProfile(slot);
}

void ScreenHomeBattle::OnMyCreatureClick(BattleUIItem* item) {
    // An inventory card whose creature is already in a slot has CanShow false and does not react.
    if (!item || !item->CanShow() || item->IsDragging()) return;
    if (goCreatureHolder && goCreatureHolder->activeSelf()) return;
    ShowProfile(item);
}

void ScreenHomeBattle::OnUnlockSlot3Click() {
    shell::PlayClick();
    engine().log().Error("Show reward ads here");
    // The video may end long after this call, so the callback holds a handle that can come back
    // empty instead of a bare pointer to the screen.
    auto handle = GetHandleAs(this);
    // Copied now, because visit_ itself will have moved on if the player leaves and returns during
    // the video.
    const int visit = visit_;
    shell::AfterRewardVideo("", [handle, visit] {
        ScreenHomeBattle* self = handle.Get();
        // The slot opens for the visit the reward was earned in; once the player left it, even
        // to come straight back, the next visit keeps its lock.
        if (!self || !self->isShowing || self->visit_ != visit) return;
        SetActive(self->goLockSlot3, false);
        self->isLockSlot3 = false;
    });
}

void ScreenHomeBattle::OnBtnHomeClick() {
    shell::PlayClick();
    shell::AfterInterstitial("back_home",
                             [this] { UIManager::Instance()->SwitchScreen(this, ScreenId::Home); });
}

void ScreenHomeBattle::OnBtnSettingClick() {
    UIManager::Instance()->ShowPopup(PopupId::Setting);
}

void ScreenHomeBattle::OnBtnFightClick() {
    shell::PlayClick();
    // The team is stored before the switch, while this screen and its cards are still in place and
    // the next screen has not yet started.
    if (auto* dm = DataManager::Instance()) dm->SetCreatureInBattle(Team());
    UIManager::Instance()->SwitchScreen(this, ScreenId::FindOpponent);
}
