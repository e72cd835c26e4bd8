/*
 * Builds the confirmation popup shown for a saved creature, with fixed texts, a check mark and an
 * OK button that calls back into the popup.
 */
#include "game/scenes/Layouts.h"
#include "game/scenes/UiBuild.h"
#include "game/screens/creation/PopupSaved.h"

void Layout(PopupSaved* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    // Authored hidden: the start-up hide only finishes after its pop-out.
    self->canvasGroup->alpha = 0.f;
    // The cover fills the whole canvas, so while invisible it must not take touches either.
    self->canvasGroup->blocksRaycasts = false;
    ui::Image(root, "cover", "cover_dark", {0, 0}, {1080, 1920}, engine::Color{1, 1, 1, 0.75f});
    engine::Image* board = ui::Image(root, "board", "panel_small", {0, 60}, {900, 640});
    // The popup keeps the board's transform apart from the root, so the board can be moved or
    // scaled without the cover.
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    ui::Image(b, "ribbon", "panel_ribbon", {0, 300}, {640, 134});
    ui::Label(b, "txtTitle", "SAVED!", {0, 308}, {600, 110}, 68)->bold = true;
    ui::Image(b, "icon", "icon_check", {0, 120}, {150, 150});
    ui::Label(b, "txtMessage", "Your creature is in your collection.", {0, -30}, {780, 130}, 50,
              engine::Color::Hex(0x5a3a28));
    engine::Button* ok = ui::Button(b, "btnOk", "button_green", "OK", {0, -200}, {380, 140}, 62);
    ok->onClick.AddListener([self] { self->OnBtnOkClick(); });
}
