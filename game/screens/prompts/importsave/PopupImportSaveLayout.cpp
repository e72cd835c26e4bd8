/*
 * Builds the import question: a board with a message and two answers wired to the popup's click
 * handlers. The message starts empty because PopupImportSave::Offer writes it before each showing.
 */
#include "game/screens/prompts/importsave/PopupImportSave.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

void Layout(PopupImportSave* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_small", {0, 60}, {900, 640},
                                          "IMPORT SAVE?", 60, {660, 134});
    // OnShow and OnHide animate this transform, and the message and buttons move with it as its
    // children.
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    self->txtMessage =
        ui::Label(b, "txtMessage", "", {0, 50}, {800, 260}, 46, engine::Color::Hex(0x5a3a28));
    // The text names what the file holds, so its length varies; it may shrink from 46 down to 28
    // to fit the 800 by 260 box.
    self->txtMessage->autoSize = true;
    self->txtMessage->fontSizeMin = 28;
    self->txtMessage->fontSizeMax = 46;
    engine::Button* cancel =
        ui::Button(b, "btnCancel", "button_green", "Keep mine", {-200, -200}, {380, 140}, 48);
    engine::Button* confirm =
        ui::Button(b, "btnConfirm", "button_red", "Replace", {200, -200}, {380, 140}, 52);
    cancel->gameObject->AddComponent<ButtonEffect>();
    confirm->gameObject->AddComponent<ButtonEffect>();
    // Both listeners keep a plain pointer to the popup, which must therefore outlive the buttons.
    cancel->onClick.AddListener([self] { self->OnBtnCancelClick(); });
    confirm->onClick.AddListener([self] { self->OnBtnConfirmClick(); });
}

void MountPopupImportSave(UiMount& mount) {
    mount.Popup<PopupImportSave>(Layout);
}
