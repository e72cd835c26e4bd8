#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

// Base of the shader-like effects on the graphic of the same object. They are data for the
// renderer: enabled (the component's own flag), effectFactor 0..1, and Play() which runs the
// factor from 0 to 1 over duration seconds of game time (real time when realTime is set).
class UIEffect : public Component {
public:
    float effectFactor = 0.f;
    float duration = 1.f;
    bool realTime = false;

    // Runs the factor from 0; a duration of 0 or less reaches 1 at the next step.
    void Play();
    // Stops where it is.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // Advances a running play; Update calls it with the frame's time.
    void Step(Ticks delta);
    void Update() override;

protected:
    // Looping effects start over, the given seconds after reaching the end.
    virtual bool Loops() const { return false; }
    virtual float LoopDelay() const { return 0.f; }

private:
    bool playing_ = false;
    Ticks elapsed_ = 0;
};

}  // namespace engine
