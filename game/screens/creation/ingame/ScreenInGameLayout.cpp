/*
 * Assembles the two-animal mixing screen from the shared pick-screen builders, giving them its own
 * colours and slot position, and registers that layout with the mount.
 */
#include "game/screens/creation/ingame/ScreenInGame.h"
#include "game/screens/creation/pick/AnimalPickBuild.h"
#include "game/shell/ui/UiMount.h"

void Layout(ScreenInGame* self, const SceneRefs& /*refs*/) {
    ui::AnimalPickGrid(self);
    ui::AnimalPickBands(self, engine::Color::Hex(0xb9a4f5), engine::Color::Hex(0x7a5ad8));
    ui::AnimalPickSlots(self, {-330, 120});
    ui::AnimalPickButtons(self, engine::Color::Hex(0x3a2470));
}

void MountScreenInGame(UiMount& mount) {
    mount.Screen<ScreenInGame>(Layout);
}
