#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The "Matching..." indicator of the opponent search: a ring that swings round and a text
// whose dots count up.
class MatchingEffectController : public engine::Component {
public:
    static constexpr float kSpinDegrees = 720.f;
    static constexpr float kSpinSeconds = 4.f;
    static constexpr double kTextSeconds = 0.2;

    engine::Text* txtMatching = nullptr;
    engine::Transform* tfImage = nullptr;
    std::vector<std::string> textList;

    void Awake() override;
    // Shown, spinning, and the text cycle from "Matching".
    void ShowEffect();
    // Safe on an indicator that never showed.
    void HideEffect();
    engine::Routine IEChangeText();
    bool IsCycling() const { return bool(changeText_); }

private:
    engine::RoutineHandle changeText_;
};
