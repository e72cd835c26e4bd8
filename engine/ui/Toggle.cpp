/*
 * Keeps an on/off flag and mirrors it into an optional graphic, which is updated before listeners
 * hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    ApplyGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    // No early return: the graphic is brought in line even when the flag already matches.
    isOn_ = on;
    ApplyGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ApplyGraphic() {
    if (graphic && !graphic->IsDestroyed()) graphic->SetEnabled(isOn_);
}

}  // namespace engine
