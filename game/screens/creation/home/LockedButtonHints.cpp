#include "game/screens/creation/home/LockedButtonHints.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/data/DataUser.h"
#include "game/shell/ScreenCalls.h"

void LockedButtonHint::OnPointerClick(engine::PointerEventData&) {
    shell::PlayClick();
    DataUser* user = shell::User();
    // With no user record the step counts as the very start, so a tap on Battle answers "Create a
    // creature first".
    const TutorialStepEnum step =
        user ? user->TutorialStep() : TutorialStepEnum::isNotDoneAnyTutorial;
    engine().Get<engine::Services>().toast().ShowMessage(
        LockedButtonHints::MessageFor(control, step));
}

void LockedButtonHints::LateUpdate() {
    // Equal states mean both are shown or both hidden; only then is the lock flipped, so SetActive
    // is not called every frame.
    for (const StandIn& s : standIns)
        if (s.button && s.lock && s.lock->activeSelf() == s.button->activeSelf())
            s.lock->SetActive(!s.button->activeSelf());
}

std::string LockedButtonHints::MessageFor(LockedControl control, TutorialStepEnum step) {
    using S = TutorialStepEnum;
    switch (control) {
        case LockedControl::Collection:
        case LockedControl::Settings:
            return "Create a creature first";
        case LockedControl::Battle:
            switch (step) {
                case S::isNotDoneAnyTutorial:
                    return "Create a creature first";
                case S::isDone1CreateTutorial:
                    return "Save your creature first";
                case S::isDone2SaveTutorial:
                    return "Create one more creature first";
                default:
                    return "Press Battle after your next creation";
            }
        case LockedControl::Mix3:
            // Relies on the order of the enum's values: every step from isDone4BattleTutorial on
            // gets this text.
            if (step >= S::isDone4BattleTutorial) return "Create one more creature to unlock it";
            return "Open Battle first";
    }
    return {};
}
