#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"

namespace {

DragableBattleUIItem* HandleOf(BattleUIItem* card) {
    return card ? card->gameObject->GetComponentInChildren<DragableBattleUIItem>() : nullptr;
}

engine::Vec2 CentreOf(const engine::GameObject* g) {
    return g->transform.WorldCenter();
}

}  // namespace

DragableBattleUIItem* ScreenHomeBattle::KeyCarry() const {
    return keyCarry_ && keyCarry_->IsHolding() ? keyCarry_ : nullptr;
}

void ScreenHomeBattle::UseKeys(engine::FocusScope& scope) {
    // The cards that exist, in grid order.
    scope.mainActionsFrom = [this](std::vector<engine::GameObject*>& out) {
        const GridWindow w = Window();
        for (int place = w.first; place < w.end; ++place) {
            BattleUIItem* card = CardOf(shown_[size_t(place)]);
            if (card && card->CanShow()) out.push_back(card->gameObject);
        }
    };

    // While a card is carried, focus goes only to where it can be dropped.
    scope.targets = [this](std::vector<engine::GameObject*>& out) {
        if (!KeyCarry()) return;
        for (engine::Transform* slot : creatureSlotList) out.push_back(slot->gameObject);
        if (scrollInventory) out.push_back(scrollInventory->gameObject);
    };

    // The floating card follows the focus, so it shows where it would land.
    scope.onFocus = [this](engine::GameObject* g) {
        if (DragableBattleUIItem* carry = KeyCarry()) carry->KeyMoveTo(CentreOf(g));
    };

    scope.onSubmit = [this](engine::GameObject* focused, engine::KeyCode key) {
        auto& nav = engine().Get<engine::FocusNavigator>();
        if (DragableBattleUIItem* carry = KeyCarry()) {
            // The drop itself decides, as for the pointer: slots take it (a locked one refuses),
            // the inventory takes back a slot's card, anywhere else nothing changes.
            carry->KeyDropAt(CentreOf(focused));
            keyCarry_ = nullptr;
            const int slot = SlotAt(CentreOf(focused));
            BattleUIItem* card = slot >= 0 ? usingCreatureList[size_t(slot)] : nullptr;
            if (card && card->gameObject->activeInHierarchy())
                nav.SetFocus(card->gameObject);
            else
                nav.SetFocus(nullptr);
            return true;
        }
        // Space taps as the pointer does (the profile); Enter picks the card up.
        if (key != engine::KeyCode::Return) return false;
        BattleUIItem* card = nullptr;
        for (BattleUIItem* c : battleUIItemList)
            if (c && c->gameObject == focused && c->CanShow()) card = c;
        for (BattleUIItem* c : usingCreatureList)
            if (c && c->gameObject == focused && c->gameObject->activeInHierarchy()) card = c;
        if (!card) return false;
        DragableBattleUIItem* handle = HandleOf(card);
        if (!handle || !handle->KeyPickUp()) return true;  // another drag runs: refused
        keyCarry_ = handle;
        const int from = SlotOfCard(card);
        engine::Transform* first = creatureSlotList[size_t(std::max(from, 0))];
        nav.SetFocus(first->gameObject);
        return true;
    };

    scope.onCancel = [this]() {
        DragableBattleUIItem* carry = KeyCarry();
        if (!carry) return false;
        BattleUIItem* card = carry->cachedData;
        carry->CancelDrag();
        keyCarry_ = nullptr;
        engine().Get<engine::FocusNavigator>().SetFocus(card ? card->gameObject : nullptr);
        return true;
    };
}
