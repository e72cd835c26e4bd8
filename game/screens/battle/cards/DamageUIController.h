#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The floating "-200" of a blow, shown where the struck card stands.
class DamageUIController : public engine::Component {
public:
    static constexpr float kStartScale = 0.8f;
    static constexpr float kGrowSeconds = 0.2f;     // to 1.1, linear
    static constexpr float kSettleSeconds = 0.05f;  // to 1.0, linear
    static constexpr float kHoldSeconds = 0.3f;

    engine::Transform* tfTxtHolder = nullptr;
    engine::Text* txtDamage = nullptr;

    // A second number while one is up starts over at the new place with the new value.
    void ShowDamage(engine::Transform* at, int value);

private:
    engine::Sequence sequence_;
};
