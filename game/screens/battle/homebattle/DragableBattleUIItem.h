#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

class BattleUIItem;
class ScreenHomeBattle;
namespace engine {
class Transform;
}

// The drag handle of a card on the team setup screen: a child of the card at its origin,
// which follows the pointer carrying the one floating card, and drops the card's creature on
// a slot or, from a slot, back into the inventory.
class DragableBattleUIItem : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    engine::Transform* moveArea = nullptr;
    BattleUIItem* holdingItem = nullptr;
    BattleUIItem* cachedData = nullptr;
    ScreenHomeBattle* screenHomeBattle = nullptr;
    engine::Transform* rectScrollview = nullptr;
    engine::PointerEventData pointerEventData;
    engine::Vec2 position{};
    bool isFromInventory = false;
    bool canDrag = true;
    // Which begin-drag this handle is bound to: an inventory card's or a slot card's.
    bool isInventoryHandle = true;

    void OnBeginDrag_Inventory(engine::PointerEventData& eventData);
    void OnBeginDrag_Battle(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Taken so that the release comes back to the handle; the tap itself goes to the card.
    void OnPointerDown(engine::PointerEventData& /*data*/) override {}
    void OnBeginDrag(engine::PointerEventData& eventData) override;

    // Ends a drag at once, as if it never happened (the screen is leaving).
    void CancelDrag();
    bool IsHolding() const { return dragPointerId_ >= 0; }

private:
    void BeginDrag(engine::PointerEventData& eventData, bool fromInventory);
    void ReturnToRest();
    int dragPointerId_ = -1;
};
