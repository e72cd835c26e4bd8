#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
class UIShiny;
}  // namespace engine

// The "ready" badge of the opponent search: pops in, then a shine sweeps across it.
class MatchReadyController : public engine::Component {
public:
    static constexpr float kPeakScale = 1.2f;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kSettleSeconds = 0.15f;

    engine::UIShiny* uiShiny = nullptr;
    engine::Transform* tfImage = nullptr;

    void ShowEffect();
    void HideEffect();
};
