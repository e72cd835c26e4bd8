#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/data/TutorialStepEnum.h"

namespace engine {
class GameObject;
}

// A control of the home screen the first-run tutorial still holds back.
enum class LockedControl { Battle, Mix3, Collection, Settings };

// Says, on a tap, what opens a control the tutorial still holds back: a short toast and the
// click; the tutorial's state stays as it is.
class LockedButtonHint : public engine::Component, public engine::IPointerClickHandler {
public:
    LockedControl control = LockedControl::Battle;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

// Keeps a locked stand-in in the place of each home button the tutorial hides outright
// (Collection and Settings on a first run), so the screen keeps its shape and the tap says why.
class LockedButtonHints : public engine::Component {
public:
    struct StandIn {
        engine::GameObject* button = nullptr;
        engine::GameObject* lock = nullptr;
    };
    std::vector<StandIn> standIns;

    void LateUpdate() override;

    // What opens the control, at this step of the tutorial.
    static std::string MessageFor(LockedControl control, TutorialStepEnum step);
};
