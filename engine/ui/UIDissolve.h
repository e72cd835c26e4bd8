#pragma once
#include "engine/ui/UIEffect.h"

namespace engine {

// Dissolves its graphic away: effectFactor 0 shows it whole, 1 has it gone. The edge of the
// dissolving area glows in edgeColor over edgeWidth (0..1 of the noise range).
class UIDissolve : public UIEffect {
public:
    float edgeWidth = 0.5f;
    float softness = 0.5f;
    Color edgeColor = Color::White();
};

}  // namespace engine
