#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// A looping demonstration of dragging a card into a team slot: the hand presses at the first
// point, a card fades in, the hand carries it to the second point and lets go.
class TutorialHomeBattle : public engine::Component {
public:
    engine::Transform* tfHand = nullptr;
    engine::Image* imgCard = nullptr;
    engine::Transform* tutorialFirstPos = nullptr;
    engine::Transform* tutorialSecondPos = nullptr;
    // Units per second of the hand's moves.
    float moveSpeed = 2.f;
    bool isShowTutorial = false;
    engine::Sequence sequence;

    // Starts the loop unless it is already running.
    void ShowTutorial();
    // Stops the loop, if it is running.
    void HideTutorial();
};
