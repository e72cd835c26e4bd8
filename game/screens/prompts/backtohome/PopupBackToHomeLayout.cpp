/*
 * Builds the leave-battle question: a board with an icon, a message and two answers wired to the
 * popup's click handlers. Everything hangs from the board, so the scaling in OnShow and PopOut
 * carries it all along.
 */
#include "game/screens/prompts/backtohome/PopupBackToHome.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

void Layout(PopupBackToHome* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_small", {0, 60}, {900, 640},
                                          "LEAVE BATTLE?", 60, {660, 134});
    // Without this pointer OnShow skips its pop-in and PopOut hides the popup at once.
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    ui::Image(b, "icon", "icon_home", {0, 130}, {140, 140})->raycastTarget = false;
    ui::Label(b, "txtMessage", "This fight will not count if you go home now.", {0, -20},
              {780, 130}, 48, engine::Color::Hex(0x5a3a28));
    // One size for both answers, the one the longer label fits with a margin.
    engine::Button* cancel =
        ui::Button(b, "btnCancel", "button_green", "Keep fighting", {-200, -200}, {380, 140}, 42);
    // The two centres are 400 apart and each button is 380 wide, which leaves a gap of 20 between
    // them.
    engine::Button* confirm =
        ui::Button(b, "btnConfirm", "button_red", "Go home", {200, -200}, {380, 140}, 42);
    cancel->gameObject->AddComponent<ButtonEffect>();
    confirm->gameObject->AddComponent<ButtonEffect>();
    // The listeners hold a plain pointer to the popup, so it must live as long as its buttons.
    cancel->onClick.AddListener([self] { self->OnBtnCancelClick(); });
    confirm->onClick.AddListener([self] { self->OnBtnConfirmClick(); });
}

void MountPopupBackToHome(UiMount& mount) {
    mount.Popup<PopupBackToHome>(Layout);
}
