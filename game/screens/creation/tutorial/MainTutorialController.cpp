/*
 * Decides which buttons a new player sees from the stored tutorial step, and places the hand
 * pointer. The screen checks work visibility out afresh on each call and keep nothing between
 * calls, so they must run again once the step has moved on. Steps are compared by order, which
 * makes the order of the enum's values part of the logic.
 */
#include "game/screens/creation/tutorial/MainTutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/DataUser.h"
#include "game/shell/ScreenCalls.h"

namespace {
// Skips null, so a check can run while some of its buttons are not set.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Without a user the answer is the very first step, which gives the most restricted set of
// buttons.
TutorialStepEnum MainTutorialController::CurrentStep() const {
    DataUser* user = shell::User();
    return user ? user->TutorialStep() : TutorialStepEnum::isNotDoneAnyTutorial;
}

void MainTutorialController::ScreenHomeCheckStep() {
    Show(SHbtnMix3, true);
    Show(SHbtnBattle, true);
    Show(SHbtnMix3Lock, false);
    Show(SHbtnBattleLock, false);
    Show(SHbtnCollection, true);
    Show(SHbtnSetting, true);

    const TutorialStepEnum step = CurrentStep();
    // Covers every step up to this one: Mix3 and Battle show their locks, and the very first step
    // also loses Collection and Settings. The next step keeps only the Mix3 lock, and later ones
    // have none.
    if (step <= TutorialStepEnum::isDone3CreateMoreTutorial) {
        Show(SHbtnMix3, false);
        Show(SHbtnBattle, false);
        Show(SHbtnMix3Lock, true);
        Show(SHbtnBattleLock, true);
        if (step == TutorialStepEnum::isNotDoneAnyTutorial) {
            Show(SHbtnCollection, false);
            Show(SHbtnSetting, false);
        }
    } else if (step == TutorialStepEnum::isDone4BattleTutorial) {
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

    const TutorialStepEnum step = CurrentStep();
    if (step >= TutorialStepEnum::isDone4BattleTutorial) return;
    // Save stays on at every step. After the save step Create joins it; after the create step
    // Battle does, and Create is hidden again.
    for (engine::GameObject* go : all)
        if (go != SRbtnSave) Show(go, false);
    if (step == TutorialStepEnum::isDone2SaveTutorial) Show(SRbtnCreate, true);
    if (step == TutorialStepEnum::isDone3CreateMoreTutorial) Show(SRbtnBattle, true);
}

void MainTutorialController::ShowHandTutorialAt(engine::Transform* target, int canvasSortingOrder) {
    if (!tfHandTutorial) return;
    if (!target) {
        engine().log().Warning("The hand pointer has no target.");
        return;
    }
    // The pointer keeps its own size whatever the target's scale.
    tfHandTutorial->SetParent(target, false);
    tfHandTutorial->localPosition = engine::Vec3{0, 0, 0};
    tfHandTutorial->localScale = engine::Vec3{1, 1, 1};
    tfHandTutorial->localEulerAngles = engine::Vec3{0, 0, 0};
    if (canvasHandTutorial) canvasHandTutorial->sortingOrder = canvasSortingOrder;
    tfHandTutorial->gameObject->SetActive(true);
}

void MainTutorialController::HideHandTutorial() {
    if (tfHandTutorial) tfHandTutorial->gameObject->SetActive(false);
}

// The pointer draws on its own layer, above whatever covers a scroll view's overflow, so over
// a cell scrolled out of the view it would point at the header. Its picture shows only while
// the marked point is inside the view; the pointer itself stays where the tutorial put it.
void MainTutorialController::LateUpdate() {
    if (!tfHandTutorial || !tfHandTutorial->gameObject->activeSelf()) return;
    engine::Transform* target = tfHandTutorial->parent();
    auto* scroll =
        target ? target->gameObject->GetComponentInParent<engine::ScrollRect>() : nullptr;
    bool inView = true;
    if (scroll) {
        engine::Transform* view = scroll->viewport ? scroll->viewport : scroll->transform();
        // Tests only the target's origin, so a cell cut by the edge counts as in view while that
        // point is inside.
        inView = view->ContainsWorldPoint(target->TransformPoint({0, 0}));
    }
    // Switches the children and not the pointer itself: its own active flag means "the tutorial
    // wants a hand", and with that off the early return above would keep the picture from ever
    // coming back.
    for (engine::GameObject* child : tfHandTutorial->gameObject->children())
        if (child->activeSelf() != inView) child->SetActive(inView);
}
