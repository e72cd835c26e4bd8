/*
 * Builds the settings popup in code: a board with three switch rows, then the export, import,
 * statistics and OK buttons. MountPopupSetting gives the mount the popup type together with
 * Layout, which creates the objects and stores in PopupSetting the ones its methods use later.
 * Each press goes through a listener to the matching OnBtn method, so no setting is read or
 * changed here.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/screens/prompts/setting/PopupSetting.h"
#include "game/shell/ToggleController.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

// One row: the name and a switch button whose child shows the on or the off picture.
engine::Button* SwitchRow(engine::GameObject* board, const char* buttonName, const char* toggleName,
                          const char* label, float y, ToggleController** toggle) {
    ui::Label(board, std::string("label") + label, label, {-140, y}, {400, 100}, 60,
              engine::Color::Hex(0x5a3a28), engine::Text::Alignment::MiddleLeft)
        ->bold = true;
    engine::Button* button = ui::Button(board, buttonName, "", "", {230, y}, {220, 110});
    // The button's own graphic is made clear because the switch picture is drawn by its children;
    // it remains the press area, 220 by 110 around a 200 by 100 picture.
    button->targetGraphic->color = engine::Color::Clear();
    auto* look = ui::Rect(button->gameObject, toggleName, {0, 0}, {220, 110});
    *toggle = look->AddComponent<ToggleController>();
    // Both pictures share one spot and the toggle gets them as goOn and goOff. The row starts as
    // on, whatever was saved, until the popup applies the stored settings.
    engine::Image* on = ui::Image(look, "on", "switch_on", {0, 0}, {200, 100});
    engine::Image* off = ui::Image(look, "off", "switch_off", {0, 0}, {200, 100});
    // The pictures lie over the button, so they are kept out of raycasts and the press lands on
    // the button itself.
    on->raycastTarget = off->raycastTarget = false;
    (*toggle)->goOn = on->gameObject;
    (*toggle)->goOff = off->gameObject;
    (*toggle)->ChangeState(true);
    return button;
}

}  // namespace

void Layout(PopupSetting* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    // Its own input layer, switched on only while the popup is up.
    root->AddComponent<engine::Canvas>();
    self->graphicRaycaster = root->AddComponent<engine::GraphicRaycaster>();
    engine::Image* board =
        ui::PopupBoard(self->canvasGroup, "panel_board", {0, 40}, {900, 1200}, "SETTINGS", 64);
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;

    // Rows go down in steps of 170 (330, 160, -10), which leaves 60 between buttons 110 high.
    // SwitchRow returns the button and fills the toggle through its last argument.
    self->btnMusic = SwitchRow(b, "btnMusic", "musicToggle", "Music", 330, &self->musicToggle);
    // The listeners hold the popup as a plain pointer, so these buttons must not outlive it; they
    // are built on its own board.
    self->btnMusic->onClick.AddListener([self] { self->OnBtnMusicClick(); });
    self->btnSound = SwitchRow(b, "btnSound", "soundToggle", "Sound", 160, &self->soundToggle);
    self->btnSound->onClick.AddListener([self] { self->OnBtnSoundClick(); });
    self->btnVibration =
        SwitchRow(b, "btnVibration", "vibrateToggle", "Vibration", -10, &self->vibrateToggle);
    self->btnVibration->onClick.AddListener([self] { self->OnBtnVibrationClick(); });

    // The whole progress out to a file, and the way back in.
    engine::Button* exportButton =
        ui::Button(b, "btnExport", "button_blue", "Export", {-190, -200}, {340, 120}, 52);
    exportButton->onClick.AddListener([self] { self->OnBtnExportClick(); });
    engine::Button* importButton =
        ui::Button(b, "btnImport", "button_purple", "Import", {190, -200}, {340, 120}, 52);
    importButton->onClick.AddListener([self] { self->OnBtnImportClick(); });

    // Like export and import, this button has no field in PopupSetting: its listener is the only
    // link back to the popup.
    engine::Button* stats =
        ui::Button(b, "btnStatistics", "button_blue", "STATISTICS", {0, -320}, {420, 100}, 44);
    stats->onClick.AddListener([self] { self->OnBtnStatisticsClick(); });
    self->btnExit = ui::Button(b, "btnExit", "button_green", "OK", {0, -432}, {360, 112}, 58);
    self->btnExit->onClick.AddListener([self] { self->OnBtnExitClick(); });
}

void MountPopupSetting(UiMount& mount) {
    mount.Popup<PopupSetting>(Layout);
}
