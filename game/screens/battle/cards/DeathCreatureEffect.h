#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class UIDissolve;
}  // namespace engine

// The dissolve of a card whose creature dies: the power plate fades out, then background and
// picture dissolve together. At most once per fight.
class DeathCreatureEffect : public engine::Component {
public:
    static constexpr float kPlateFadeSeconds = 1.f;

    engine::UIDissolve* effectBG = nullptr;
    engine::UIDissolve* effectCreature = nullptr;
    engine::GameObject* goCardBack = nullptr;
    engine::Image* imgCardPower = nullptr;
    bool hided = false;

    // Ready for a fight with the card whole; isHided means the effect never plays (empty slot).
    void Setup(bool isHided);
    void ShowEffect();
};
