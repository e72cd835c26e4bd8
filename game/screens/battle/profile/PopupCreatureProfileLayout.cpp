/*
 * Builds the widget tree of the creature profile popup and stores each widget the popup later
 * writes to in its fields. The texts start empty or at a placeholder and the picture without a
 * sprite name, since SetData supplies the real content on every show. Widgets are added from back
 * to front, and the two buttons call back into the popup through the captured self pointer.
 */
#include <string>

#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/profile/PopupCreatureProfile.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/RarityTagBuild.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

BattleStarController* StarRow(engine::GameObject* board, engine::Vec2 pos) {
    engine::GameObject* row = ui::Rect(board, "battleStarController", pos, {600, 90});
    auto* stars = row->AddComponent<BattleStarController>();
    // A step of 86 leaves 2 units between stars 84 wide, and five of them span 4 * 86 + 84 = 428
    // of the row's 600.
    stars->spacing = 86.f;
    auto place = [&](std::vector<engine::GameObject*>& list, const char* prefix,
                     const char* sprite) {
        for (int i = 0; i < 5; ++i) {
            engine::Image* img =
                ui::Image(row, prefix + std::to_string(i), sprite, {0, 0}, {84, 84});
            img->raycastTarget = false;
            // All ten stars start hidden and stacked at the row's middle; switching them on and
            // spacing them out is left to the controller.
            img->gameObject->SetActive(false);
            list.push_back(img->gameObject);
        }
    };
    place(stars->yellowStarList, "yellowStar", "star_yellow");
    place(stars->redStarList, "redStar", "star_red");
    return stars;
}

}  // namespace

void Layout(PopupCreatureProfile* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_board", {0, 40}, {880, 1140},
                                          "PROFILE", 64, {620, 140});
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    ui::Image(b, "plate", "plate_purple", {0, 200}, {540, 540})->raycastTarget = false;
    self->imgCreature = ui::Image(b, "imgCreature", "", {0, 200}, {440, 440});
    self->imgCreature->preserveAspect = true;
    self->imgCreature->raycastTarget = false;
    self->txtName =
        ui::Label(b, "txtName", "", {0, -130}, {780, 100}, 64, engine::Color::Hex(0x3a2470));
    self->txtName->bold = true;
    // A long name shrinks from 64 down to 36 at the least to stay within the 780 wide label.
    self->txtName->autoSize = true;
    self->txtName->fontSizeMin = 36;
    self->txtName->fontSizeMax = 64;
    self->battleStarController = StarRow(b, {0, -218});
    // The tag covers y -60 to 0 and so overlaps the plate, which reaches down to -70, and the
    // picture, which ends at -20. It has to be added after both to be drawn over them.
    self->txtRarity = ui::RarityTag(b, {0, -30}, {360, 60});
    ui::Label(b, "labelPower", "POWER", {-110, -296}, {240, 80}, 48, engine::Color::Hex(0x8a5a3a));
    self->txtPower =
        ui::Label(b, "txtPower", "0", {110, -296}, {240, 90}, 68, engine::Color::Hex(0xc8541e));
    self->txtPower->bold = true;

    engine::Button* info =
        ui::Button(b, "btnInfo", "button_blue", "INFO", {0, -430}, {380, 130}, 56);
    info->onClick.AddListener([self] { self->OnBtnInfoClick(); });
    info->gameObject->AddComponent<ButtonEffect>();
    engine::Button* close = ui::Button(b, "btnClose", "icon_close", "", {380, 510}, {110, 110});
    close->onClick.AddListener([self] { self->OnBtnCloseClick(); });
}

void MountPopupCreatureProfile(UiMount& mount) {
    mount.Popup<PopupCreatureProfile>(Layout);
}
