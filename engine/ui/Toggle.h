#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control; a click flips it. graphic, when set, is enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state and tells the listeners when it changed.
    void SetIsOn(bool on);
    // Sets the state without telling anyone (for loading a saved state).
    void SetIsOnWithoutNotify(bool on);

    void Awake() override { ApplyGraphic(); }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ApplyGraphic();
    bool isOn_ = true;
};

}  // namespace engine
