/*
 * Turns pointer events on a card's handle into one pick-up and one drop report for the listener.
 * BeginDrag ties the handle to a pointer id and borrows the shared floating card, OnDrag moves the
 * handle with that card as its child, and OnEndDrag or CancelDrag puts both back. dragPointerId_
 * is -1 while nothing is held, and an active floating card tells the other handles that a drag is
 * running.
 */
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/shell/AudioManager.h"

void DragableBattleUIItem::OnBeginDrag(engine::PointerEventData& eventData) {
    if (isInventoryHandle)
        OnBeginDrag_Inventory(eventData);
    else
        OnBeginDrag_Battle(eventData);
}

void DragableBattleUIItem::OnBeginDrag_Inventory(engine::PointerEventData& eventData) {
    BeginDrag(eventData, true);
}

void DragableBattleUIItem::OnBeginDrag_Battle(engine::PointerEventData& eventData) {
    BeginDrag(eventData, false);
}

void DragableBattleUIItem::BeginDrag(engine::PointerEventData& eventData, bool fromInventory) {
    if (!holdingItem || !cachedData) return;
    // One floating card for all handles: while it is up, another drag is running.
    if (holdingItem->gameObject->activeSelf()) {
        // A second finger on the card already being dragged leaves that drag alone.
        if (!IsHolding()) canDrag = false;
        return;
    }
    canDrag = true;
    // From here on only this finger can move or drop the card; events with another id are ignored.
    dragPointerId_ = eventData.pointerId;
    pointerEventData = eventData;
    engine::Transform* floating = holdingItem->transform();
    // As a child of the handle the floating card follows each move by itself; the zeroed offset
    // centres it there.
    floating->SetParent(transform(), false);
    floating->localPosition = {0, 0, 0};
    holdingItem->SetData(&cachedData->InfoData(), &cachedData->PowerData());
    holdingItem->gameObject->SetActive(true);
    isFromInventory = fromInventory;
    if (listener) listener->OnCardPickedUp(cachedData, fromInventory);
}

void DragableBattleUIItem::OnDrag(engine::PointerEventData& eventData) {
    if (!canDrag || eventData.pointerId != dragPointerId_) return;
    pointerEventData = eventData;
    if (moveArea) {
        // Goes into the area's own coordinates and back, so position holds the local point while
        // the handle is set in world space with z at 0.
        position = moveArea->InverseTransformPoint(eventData.position);
        const engine::Vec2 world = moveArea->TransformPoint(position);
        transform()->SetPosition({world.x, world.y, 0});
    } else {
        transform()->SetPosition({eventData.position.x, eventData.position.y, 0});
    }
    if (cachedData) cachedData->SetDragging(true);
}

void DragableBattleUIItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (!canDrag || eventData.pointerId != dragPointerId_) return;
    // Cleared before the listener is called, so IsHolding is already false while the listener
    // handles the drop.
    dragPointerId_ = -1;
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomAnimalClick();
    // Read before ReturnToRest, which puts the handle back on its card and would lose the drop
    // point.
    const engine::Vec3 at = transform()->position();
    if (listener && cachedData) listener->OnCardDropped(cachedData, isFromInventory, {at.x, at.y});
    ReturnToRest();
}

void DragableBattleUIItem::OnPointerUp(engine::PointerEventData& data) {
    // With no drag running the id is -1 and a plain release gets through; during a drag another
    // finger's release must not end the dragging mark.
    if (dragPointerId_ >= 0 && data.pointerId != dragPointerId_) return;
    if (cachedData) cachedData->SetDragging(false);
}

// The listener hears nothing of a cancelled drag, so the card is enabled here, as no drop will
// come to do it.
void DragableBattleUIItem::CancelDrag() {
    if (!IsHolding()) return;
    dragPointerId_ = -1;
    canDrag = false;
    if (cachedData) {
        cachedData->Enable();
        cachedData->SetDragging(false);
    }
    ReturnToRest();
}

void DragableBattleUIItem::ReturnToRest() {
    transform()->localPosition = {0, 0, 0};
    // Hiding the floating card is also what frees it: BeginDrag refuses other handles as long as
    // it is active.
    if (holdingItem) holdingItem->gameObject->SetActive(false);
}
