/*
 * Passes pointer events on to the control's own events, checking at each one whether the control
 * is interactable. pressed_ links an accepted left press to its release.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Invoke(eventData);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Cleared before the event fires, so listeners already see isPressed() as false. An
    // interactable control also reports a release without a recorded press.
    bool was = pressed_;
    pressed_ = false;
    // A press that began while interactable is always released, so press effects never stick.
    if (was || IsInteractable()) onPointerUp.Invoke(eventData);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    if (IsInteractable()) onPointerEnter.Invoke(eventData);
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    if (IsInteractable()) onPointerExit.Invoke(eventData);
}

}  // namespace engine
