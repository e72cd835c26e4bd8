#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

// Press-and-breathe feel of a button: shrinks while pressed and, when isScale is set,
// breathes gently around its resting scale.
class ButtonEffect : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    bool isScale = false;
    engine::Vec3 baseScale{1, 1, 1};

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    virtual void StartScale();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    // The breathing begins once: at the first activation when the settings are made, else at Start.
    void BeginBreathing();
    bool breathingBegun_ = false;
};
