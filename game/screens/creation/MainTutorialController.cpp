/*
 * Switches buttons on and off by the tutorial step kept in the user's save, and moves one shared
 * hand pointer between targets. The three check methods read the step afresh through CurrentStep
 * and write nothing back, so a screen calls them again once the step has changed. They treat the
 * step as a number, so the order of the enum's values matters.
 */
#include "game/screens/creation/MainTutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Without a data manager or user data this falls back to the very first step, so the gates take
// their strictest form.
TutorialStepEnum MainTutorialController::CurrentStep() const {
    auto* data = DataManager::Instance();
    DataUser* user = data ? data->GetData<DataUser>() : nullptr;
    return user ? user->DataSave().TutorialStep : TutorialStepEnum::isNotDoneAnyTutorial;
}

void MainTutorialController::ScreenHomeCheckStep() {
    Show(SHbtnMix3, true);
    Show(SHbtnBattle, true);
    Show(SHbtnMix3Lock, false);
    Show(SHbtnBattleLock, false);
    Show(SHbtnCollection, true);
    Show(SHbtnSetting, true);

    // Steps 0 to 3 lock both modes, and 0 also hides collection and settings; step 4 opens battle
    // only; from 5 on the reset above stands.
    int step = int(CurrentStep());
    if (step <= 3) {
        Show(SHbtnMix3, false);
        Show(SHbtnBattle, false);
        Show(SHbtnMix3Lock, true);
        Show(SHbtnBattleLock, true);
        if (step == 0) {
            Show(SHbtnCollection, false);
            Show(SHbtnSetting, false);
        }
    } else if (step == 4) {
        Show(SHbtnMix3, false);
        Show(SHbtnMix3Lock, true);
    }
}

void MainTutorialController::ScreenInGameCheckStep() {
    bool on = CurrentStep() != TutorialStepEnum::isNotDoneAnyTutorial;
    Show(SIGbtnHome, on);
    Show(SIGbtnSetting, on);
}

void MainTutorialController::ScreenResultCheckStep() {
    engine::GameObject* all[] = {SRbtnHome, SRbtnFavorite, SRbtnSetting, SRbtnInfo,
                                 SRbtnMix3, SRbtnBattle,   SRbtnCreate,  SRbtnSave};
    for (engine::GameObject* go : all) Show(go, true);

    int step = int(CurrentStep());
    if (step >= 4) return;
    // Steps 0 and 1 leave only Save; step 2 adds Create, step 3 adds Battle.
    for (engine::GameObject* go : all)
        if (go != SRbtnSave) Show(go, false);
    if (step == 2) Show(SRbtnCreate, true);
    if (step == 3) Show(SRbtnBattle, true);
}

void MainTutorialController::ShowHandTutorialAt(engine::Transform* target, int canvasSortingOrder) {
    if (!tfHandTutorial) return;
    if (!target) {
        engine().log().Warning("The hand pointer has no target.");
        return;
    }
    // The pointer keeps its own size whatever the target's scale.
    tfHandTutorial->SetParent(target, false);
    // SetParent with false keeps the old local values, so the offset has to be cleared for the new
    // target.
    tfHandTutorial->localPosition = engine::Vec3{0, 0, 0};
    tfHandTutorial->localScale = engine::Vec3{1, 1, 1};
    tfHandTutorial->localEulerAngles = engine::Vec3{0, 0, 0};
    if (canvasHandTutorial) canvasHandTutorial->sortingOrder = canvasSortingOrder;
    tfHandTutorial->gameObject->SetActive(true);
}

void MainTutorialController::HideHandTutorial() {
    if (tfHandTutorial) tfHandTutorial->gameObject->SetActive(false);
}
