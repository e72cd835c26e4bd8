#pragma once
#include "game/base/MonoSingleton.h"
#include "game/data/TutorialStepEnum.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

// The first-run tutorial: hides the buttons that lead off the path on the home, two-animal
// and result screens, and owns the one hand pointer the screens place on the next control.
class MainTutorialController : public MonoSingleton<MainTutorialController> {
public:
    engine::GameObject* SHbtnSetting = nullptr;
    engine::GameObject* SHbtnCollection = nullptr;
    engine::GameObject* SHbtnMix3 = nullptr;
    engine::GameObject* SHbtnBattle = nullptr;
    engine::GameObject* SHbtnMix3Lock = nullptr;
    engine::GameObject* SHbtnBattleLock = nullptr;
    engine::GameObject* SIGbtnHome = nullptr;
    engine::GameObject* SIGbtnSetting = nullptr;
    engine::GameObject* SRbtnHome = nullptr;
    engine::GameObject* SRbtnFavorite = nullptr;
    engine::GameObject* SRbtnSetting = nullptr;
    engine::GameObject* SRbtnInfo = nullptr;
    engine::GameObject* SRbtnMix3 = nullptr;
    engine::GameObject* SRbtnBattle = nullptr;
    engine::GameObject* SRbtnCreate = nullptr;
    engine::GameObject* SRbtnSave = nullptr;
    engine::Transform* tfHandTutorial = nullptr;
    engine::Canvas* canvasHandTutorial = nullptr;

    void ScreenHomeCheckStep();
    void ScreenInGameCheckStep();
    void ScreenResultCheckStep();

    // Makes the pointer a child of target at its origin, drawn at the given sorting order.
    void ShowHandTutorialAt(engine::Transform* target, int canvasSortingOrder);
    // Hides the pointer; it stays a child of its last target.
    void HideHandTutorial();

    // The user's stored step (0 when there is no record).
    TutorialStepEnum CurrentStep() const;

    // Keeps the pointer out of sight while the point it marks is scrolled out of its view.
    void LateUpdate() override;
};
