#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/UiBuild.h"
#include "game/screens/creation/MainTutorialController.h"
#include "game/screens/creation/ScreenHome.h"
#include "game/screens/creation/ScreenInGame.h"
#include "game/screens/creation/ScreenResult.h"

namespace {

// Depth first, so the screens may group their buttons as they like.
engine::GameObject* FindNamed(engine::GameObject* root, std::string_view name) {
    // A null root is how an absent screen arrives here, and it counts as not found.
    if (!root) return nullptr;
    // The root's own name is not tested. Each child's subtree is searched before the next sibling,
    // so of two objects with the same name the first in that order wins.
    for (engine::GameObject* ch : root->children()) {
        if (ch->name == name) return ch;
        if (engine::GameObject* g = FindNamed(ch, name)) return g;
    }
    return nullptr;
}

engine::GameObject* Need(engine::GameObject* screen, std::string_view name, engine::Log& log) {
    engine::GameObject* g = FindNamed(screen, name);
    // Warns only when the screen exists but lacks the name, so one absent screen does not log a
    // line for each of its buttons.
    if (!g && screen)
        log.Warning("The tutorial finds no " + std::string(name) + " on " + screen->name + ".");
    return g;
}

// The pointer: its own drawing layer, the fingertip at the object's origin, bobbing gently.
// It points in from the right, so it lies over its own target rather than over the control
// below it or the banner at the foot.
void BuildHand(MainTutorialController* self) {
    engine::GameObject* hand = ui::Rect(self->gameObject, "tfHandTutorial", {0, 0}, {10, 10});
    auto* canvas = hand->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    engine::Image* img = ui::Image(hand, "imgHand", "hand_pointer", {112, 24}, {160, 200});
    img->raycastTarget = false;
    // Turned to point left and mirrored, so the thumb stays on top.
    img->transform()->localEulerAngles = {0, 0, 90};
    img->transform()->localScale = {-1, 1, 1};
    engine::DoLocalMove(img->transform(), {136, 34, 0}, 0.45f)
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
    self->tfHandTutorial = &hand->transform;
    self->canvasHandTutorial = canvas;
    hand->SetActive(false);
}

}  // namespace

void Layout(MainTutorialController* self, const SceneRefs& refs) {
    engine::Log& log = self->engine().log();
    BuildHand(self);

    ScreenHome* home = refs.Find<ScreenHome>();
    engine::GameObject* h = home ? home->gameObject : nullptr;
    self->SHbtnSetting = Need(h, "btnSetting", log);
    self->SHbtnCollection = Need(h, "btnCollection", log);
    self->SHbtnMix3 = Need(h, "btnMix3", log);
    self->SHbtnBattle = Need(h, "btnBattle", log);
    self->SHbtnMix3Lock = Need(h, "SHbtnMix3Lock", log);
    self->SHbtnBattleLock = Need(h, "SHbtnBattleLock", log);

    ScreenInGame* mixing = refs.Find<ScreenInGame>();
    engine::GameObject* m = mixing ? mixing->gameObject : nullptr;
    self->SIGbtnHome = Need(m, "btnHome", log);
    self->SIGbtnSetting = Need(m, "btnSetting", log);

    ScreenResult* result = refs.Find<ScreenResult>();
    engine::GameObject* r = result ? result->gameObject : nullptr;
    self->SRbtnHome = Need(r, "btnHome", log);
    self->SRbtnFavorite = Need(r, "btnFavorite", log);
    self->SRbtnSetting = Need(r, "btnSetting", log);
    self->SRbtnInfo = Need(r, "btnInfo", log);
    self->SRbtnMix3 = Need(r, "btnMix3", log);
    // These three come from the screen's own fields instead of a name search, so an unset one
    // becomes null with no warning.
    if (result) {
        self->SRbtnBattle = result->tfBtnBattle ? result->tfBtnBattle->gameObject : nullptr;
        self->SRbtnCreate = result->tfBtnCreate ? result->tfBtnCreate->gameObject : nullptr;
        self->SRbtnSave = result->tfBtnSave ? result->tfBtnSave->gameObject : nullptr;
    }
}
