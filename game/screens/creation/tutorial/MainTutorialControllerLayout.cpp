/*
 * Builds the tutorial's hand pointer and fills the controller's button fields from the home,
 * in-game and result screens. Layout makes the hand first, then searches each screen by object
 * name and keeps plain pointers to what it finds. The search runs once, so the screens must have
 * built their buttons before it. A name missing from a present screen is logged and leaves its
 * field null; a missing screen leaves its fields null without a word.
 */
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/result/ScreenResult.h"
#include "game/screens/creation/tutorial/MainTutorialController.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

// Depth first, so the screens may group their buttons as they like.
engine::GameObject* FindNamed(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    // Each child is tested before its own subtree, and that subtree before the next sibling. With
    // children A (holding X) and X, the X inside A is returned, so a name used twice on a screen
    // yields the first in this order. The root's own name is not tested.
    for (engine::GameObject* ch : root->children()) {
        if (ch->name == name) return ch;
        if (engine::GameObject* g = FindNamed(ch, name)) return g;
    }
    return nullptr;
}

engine::GameObject* Need(engine::GameObject* screen, std::string_view name, engine::Log& log) {
    engine::GameObject* g = FindNamed(screen, name);
    // A null screen is not reported here; otherwise each of its buttons would add a warning for
    // the same cause.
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
    // Lets the canvas use its own sorting order instead of its parent's, which ShowHandTutorialAt
    // relies on when it moves the pointer under a target.
    canvas->overrideSorting = true;
    engine::Image* img = ui::Image(hand, "imgHand", "hand_pointer", {112, 24}, {160, 200});
    // The picture lies over the control it marks, so it must let taps through.
    img->raycastTarget = false;
    // Turned to point left and mirrored, so the thumb stays on top.
    img->transform()->localEulerAngles = {0, 0, 90};
    img->transform()->localScale = {-1, 1, 1};
    // Only the picture moves, from (112, 24) to (136, 34) and back, 0.45 s each way, without end.
    // The parent object stays still, so it can be placed on a target without disturbing the
    // bobbing.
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

    ScreenBase* home = refs.Screen(ScreenId::Home);
    engine::GameObject* h = home ? home->gameObject : nullptr;
    self->SHbtnSetting = Need(h, ui::kBtnSetting, log);
    self->SHbtnCollection = Need(h, ScreenHome::kBtnCollection, log);
    self->SHbtnMix3 = Need(h, ScreenHome::kBtnMix3, log);
    self->SHbtnBattle = Need(h, ScreenHome::kBtnBattle, log);
    self->SHbtnMix3Lock = Need(h, ScreenHome::kMix3Lock, log);
    self->SHbtnBattleLock = Need(h, ScreenHome::kBattleLock, log);

    ScreenBase* mixing = refs.Screen(ScreenId::InGame);
    engine::GameObject* m = mixing ? mixing->gameObject : nullptr;
    self->SIGbtnHome = Need(m, ui::kBtnHome, log);
    self->SIGbtnSetting = Need(m, ui::kBtnSetting, log);

    // Fetched by type, not by ScreenId, because the fields read below belong to ScreenResult and
    // not to ScreenBase.
    ScreenResult* result = refs.Find<ScreenResult>();
    engine::GameObject* r = result ? result->gameObject : nullptr;
    self->SRbtnHome = Need(r, ui::kBtnHome, log);
    self->SRbtnFavorite = Need(r, ScreenResult::kBtnFavorite, log);
    self->SRbtnSetting = Need(r, ui::kBtnSetting, log);
    self->SRbtnInfo = Need(r, ScreenResult::kBtnInfo, log);
    self->SRbtnMix3 = Need(r, ScreenResult::kBtnMix3, log);
    // These three come from the screen's own fields instead of a name search, so an unset one
    // gives null with no warning.
    if (result) {
        self->SRbtnBattle = result->tfBtnBattle ? result->tfBtnBattle->gameObject : nullptr;
        self->SRbtnCreate = result->tfBtnCreate ? result->tfBtnCreate->gameObject : nullptr;
        self->SRbtnSave = result->tfBtnSave ? result->tfBtnSave->gameObject : nullptr;
    }
}

void MountMainTutorialController(UiMount& mount) {
    mount.Part<MainTutorialController>(Layout);
}
