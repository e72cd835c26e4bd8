/*
 * Builds the notice popup: a dark cover, a board with ribbon, title and message text, and an OK
 * button that calls back into the popup.
 */
#include "game/scenes/Layouts.h"
#include "game/scenes/UiBuild.h"
#include "game/screens/creation/PopupMessage.h"

void Layout(PopupMessage* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    // Authored hidden: the start-up hide only finishes after its pop-out.
    self->canvasGroup->alpha = 0.f;
    // Zero alpha alone would still leave the full-screen cover catching touches meant for the
    // screen below.
    self->canvasGroup->blocksRaycasts = false;
    ui::Image(root, "cover", "cover_dark", {0, 0}, {1080, 1920}, engine::Color{1, 1, 1, 0.75f});
    engine::Image* board = ui::Image(root, "board", "panel_small", {0, 60}, {900, 640});
    self->board = board->transform();
    // Parts below are placed relative to the board's centre at y 60, so the button's -200 lands at
    // -140.
    engine::GameObject* b = board->gameObject;
    ui::Image(b, "ribbon", "panel_ribbon", {0, 300}, {640, 134});
    ui::Label(b, "txtTitle", "NOTICE", {0, 308}, {600, 110}, 64)->bold = true;
    self->txtMessage =
        ui::Label(b, "txtMessage", "", {0, 40}, {780, 300}, 54, engine::Color::Hex(0x5a3a28));
    engine::Button* close =
        ui::Button(b, "btnClose", "button_green", "OK", {0, -200}, {380, 140}, 62);
    close->onClick.AddListener([self] { self->OnBtnCloseClick(); });
}
