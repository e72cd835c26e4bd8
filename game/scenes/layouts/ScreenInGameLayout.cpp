/*
 * Builds the two-animal picking screen from the shared grid, bands, slots and buttons, fixing only
 * colours and the slot position.
 */
#include "game/scenes/AnimalPickBuild.h"
#include "game/scenes/Layouts.h"
#include "game/screens/creation/ScreenInGame.h"

void Layout(ScreenInGame* self, const SceneRefs& /*refs*/) {
    ui::AnimalPickGrid(self);
    ui::AnimalPickBands(self, engine::Color::Hex(0xb9a4f5), engine::Color::Hex(0x7a5ad8));
    ui::AnimalPickSlots(self, {-330, 120});
    ui::AnimalPickButtons(self, engine::Color::Hex(0x3a2470));
}
