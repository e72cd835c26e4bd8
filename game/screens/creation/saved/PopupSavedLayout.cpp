/*
 * Builds the confirmation board with its message and OK button, whose click goes to the popup's
 * handler.
 */
#include "game/screens/creation/saved/PopupSaved.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

void Layout(PopupSaved* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_small", {0, 60}, {900, 640},
                                          "SAVED!", 68, {640, 134});
    // The show and hide animations work on this transform, so it has to be set before the popup is
    // first shown.
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    ui::Image(b, "icon", "icon_check", {0, 120}, {150, 150});
    ui::Label(b, "txtMessage", "Your creature is in your collection.", {0, -30}, {780, 130}, 50,
              engine::Color::Hex(0x5a3a28));
    engine::Button* ok = ui::Button(b, "btnOk", "button_green", "OK", {0, -200}, {380, 140}, 62);
    ok->onClick.AddListener([self] { self->OnBtnOkClick(); });
}

void MountPopupSaved(UiMount& mount) {
    mount.Popup<PopupSaved>(Layout);
}
