#pragma once
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

class ScreenResult;

// The full-screen catcher over a reveal of a creature already discovered: a tap anywhere ends
// the reveal at once in the state its timeline reaches at its end. A first reveal never arms
// it. Its child hint says so while it is armed.
class RevealSkip : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* kHint = "Tap to skip";

    ScreenResult* screen = nullptr;

    // Shown (taking taps) while a skippable reveal runs; hidden otherwise.
    void Arm(bool on);
    bool Armed() const;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Ends the screen's running reveal in its end state: no sound or buzz of the skipped steps
    // plays, and the end's offers and one-time marks follow as after the last step.
    static void FinishReveal(ScreenResult& screen);
};
