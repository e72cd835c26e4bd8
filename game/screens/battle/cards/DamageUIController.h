#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The floating "-200" of a blow: it starts where the struck card stands and rises out of the
// card, above its top edge, fading as it goes.
class DamageUIController : public engine::Component {
public:
    static constexpr float kStartScale = 0.8f;
    static constexpr float kGrowSeconds = 0.2f;     // to 1.1, linear
    static constexpr float kSettleSeconds = 0.05f;  // to 1.0, linear
    static constexpr float kHoldSeconds = 0.3f;
    // Where the number's centre ends: this far above the struck card's top edge (canvas units),
    // so the whole number stands clear of the card by the time it goes.
    static constexpr float kRiseAboveTop = 90.f;

    engine::Transform* tfTxtHolder = nullptr;
    engine::Text* txtDamage = nullptr;

    // A second number while one is up starts over at the new place with the new value.
    void ShowDamage(engine::Transform* at, int value);

private:
    engine::Sequence sequence_;
};
