/*
 * Builds the message popup's board, its text and the OK button, and leaves the board and text in
 * the popup, which animates the one and rewrites the other.
 */
#include "game/screens/creation/message/PopupMessage.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

void Layout(PopupMessage* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_small", {0, 60}, {900, 640},
                                          "NOTICE", 64, {640, 134});
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    // SetMessage skips a null txtMessage, so a message set before this assignment is dropped.
    self->txtMessage =
        ui::Label(b, "txtMessage", "", {0, 40}, {780, 300}, 54, engine::Color::Hex(0x5a3a28));
    engine::Button* close =
        ui::Button(b, "btnClose", "button_green", "OK", {0, -200}, {380, 140}, 62);
    close->onClick.AddListener([self] { self->OnBtnCloseClick(); });
}

void MountPopupMessage(UiMount& mount) {
    mount.Popup<PopupMessage>(Layout);
}
