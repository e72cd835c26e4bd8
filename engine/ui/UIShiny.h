#pragma once
#include "engine/ui/UIEffect.h"

namespace engine {

// A band of light that sweeps across its graphic: effectFactor is the band's position, 0 before
// the start edge, 1 past the end. With loop set a play repeats forever, loopDelay seconds apart.
class UIShiny : public UIEffect {
public:
    float width = 0.25f;
    float rotation = 135.f;  // degrees
    float softness = 1.f;
    float brightness = 1.f;
    float gloss = 1.f;
    bool loop = false;
    float loopDelay = 0.f;

protected:
    bool Loops() const override { return loop; }
    float LoopDelay() const override { return loopDelay; }
};

}  // namespace engine
