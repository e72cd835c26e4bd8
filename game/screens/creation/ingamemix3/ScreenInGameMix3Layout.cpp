#include "game/screens/creation/ingamemix3/ScreenInGameMix3.h"
#include "game/screens/creation/pick/AnimalPickBuild.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// The two-animal screen's frame with a third plate: the first two picks move to the upper
// corners as small green plates, the third takes the middle.
void Layout(ScreenInGameMix3* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    ui::AnimalPickGrid(self);
    ui::AnimalPickBands(self, engine::Color::Hex(0xf0b9d8), engine::Color::Hex(0xc2488c));
    ui::Label(root, "txtMode", "MIX 3", {0, 860}, {600, 100}, 60, engine::Color::Hex(0x7a1f55))
        ->bold = true;

    ui::AnimalPickSlots(self, {-350, 130});
    self->imgThirdAnimalHolder =
        ui::AnimalSlot(root, "imgThirdAnimalHolder", "imgThirdAnimal", &self->imgThirdAnimal);
    self->imgThirdAnimalHolder->gameObject->SetActive(false);

    ui::AnimalPickButtons(self, engine::Color::Hex(0x5a1f45));
}

void MountScreenInGameMix3(UiMount& mount) {
    mount.Screen<ScreenInGameMix3>(Layout);
}
