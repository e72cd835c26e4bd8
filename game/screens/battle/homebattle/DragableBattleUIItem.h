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
namespace engine {
class Transform;
}

// What a drag handle reports to its screen, which decides what a pick-up and a drop mean.
class BattleCardDragListener {
public:
    virtual ~BattleCardDragListener() = default;
    // The card's creature is picked up, from the inventory or from a team slot.
    virtual void OnCardPickedUp(BattleUIItem* card, bool fromInventory) = 0;
    // ...and dropped at this point of the canvas.
    virtual void OnCardDropped(BattleUIItem* card, bool fromInventory, engine::Vec2 at) = 0;
};

// The drag handle of a card on the team setup screen: a child of the card at its origin,
// which follows the pointer carrying the one floating card and reports where the card's
// creature was picked up and dropped.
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
    BattleCardDragListener* listener = nullptr;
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
