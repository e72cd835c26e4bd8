#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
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

    // The dead card, lying in the slot under the card: the rarity background greyed, the
    // picture dimmed under a veil, a cross and the creature's name, so it reads apart from an
    // empty slot's back. It comes up as the dissolve starts (the card dissolves into it) and goes
    // with Setup. Any part may be absent.
    engine::GameObject* goDeadLook = nullptr;
    engine::Image* imgDeadBG = nullptr;
    engine::Image* imgDeadCreature = nullptr;
    engine::Text* txtDeadName = nullptr;

    // Ready for a fight with the card whole; isHided means the effect never plays (empty slot).
    void Setup(bool isHided);
    void ShowEffect();

private:
    void ShowDeadLook();
};
