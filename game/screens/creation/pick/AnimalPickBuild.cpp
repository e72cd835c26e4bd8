/*
 * Creates the objects of the mixing screens under the screen's root and stores pointers to them in
 * the screen's fields, which AnimalPickScreen then works with. The parts depend on call order: the
 * grid comes first and the bands after it, so that the bands are drawn over scrolled cells, then
 * the slots and buttons on top of the bands. The template cell and its clones come from the same
 * builder, and the buttons call back into the screen through a plain pointer, so the screen must
 * outlive them.
 */
#include "game/screens/creation/pick/AnimalPickBuild.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/creation/pick/AnimalPickScreen.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/GridCellBuild.h"
#include "game/shell/ui/UiBuild.h"

namespace ui {

namespace {

// Used both to build a cell and to arrange the grid, so the two must stay one value or cells would
// overlap or drift apart.
constexpr engine::Vec2 kCellSize{230, 230};
// Shared by the slots and their markers, so a new slot already stands on its first marker.
constexpr float kSlotY = 560.f;

// The animal cell: background, picture, selection ring and the video badge of a locked animal.
AnimalUIItem* BuildCell(AnimalPickScreen* screen, engine::GameObject* parent,
                        const std::string& name) {
    auto* cell = GridCell<AnimalUIItem>(parent, name, "cell_bg_legendary", kCellSize, {180, 180});
    engine::Image* badge =
        Image(cell->gameObject, "goWatchAds", "badge_watch_ad", {70, 70}, {90, 90});
    badge->raycastTarget = false;
    cell->goWatchAds = badge->gameObject;
    cell->goWatchAds->SetActive(false);
    // The check sits in the corner away from the video badge, on a plate of its own, so it
    // reads on every background.
    engine::Image* found =
        Image(cell->gameObject, "goFound", "button_round_green", {-78, 78}, {70, 70});
    found->raycastTarget = false;
    Image(found->gameObject, "check", "icon_check", {0, 0}, {50, 50})->raycastTarget = false;
    cell->goFound = found->gameObject;
    cell->goFound->SetActive(false);
    engine::Image* countPlate = Image(cell->gameObject, "foundCount", "panel_dark", {0, -88},
                                      {130, 48}, engine::Color{1, 1, 1, 0.8f});
    countPlate->raycastTarget = false;
    cell->txtFound = Label(countPlate->gameObject, "txtFound", "", {0, 0}, {126, 46}, 32);
    cell->txtFound->bold = true;
    // The label is a child of the plate, so switching goFoundCount hides or shows both.
    cell->goFoundCount = countPlate->gameObject;
    cell->goFoundCount->SetActive(false);
    // The cell passes itself, not an animal: cells are refilled from step to step, and OnItemClick
    // reads what the cell holds at the tap.
    cell->button->onClick.AddListener([screen, cell] { screen->OnItemClick(cell); });
    return cell;
}

// A marker just holds a position for PlaceAt and MoveAside to read. The returned address points
// into the new object and is good as long as that object lives.
engine::Transform* Marker(engine::GameObject* root, const char* name, engine::Vec2 pos) {
    return &Rect(root, name, pos, {10, 10})->transform;
}

}  // namespace

void AnimalPickGrid(AnimalPickScreen* self) {
    engine::GameObject* root = self->gameObject;
    Image(root, "bg", "bg_home", {0, 0}, {1080, 1920});

    // The grid scrolls behind the header and footer bands, which cover what leaves its view.
    engine::ScrollRect* scroll = ScrollView(root, "scrollContent", {0, -380}, {1060, 900});
    self->scrollContent = scroll;
    self->cellItem = BuildCell(self, scroll->content->gameObject, "cellItem");
    // A clone is built afresh, which gives it a listener bound to itself and not to the template.
    self->cloneCell = [self](engine::GameObject* parent, const std::string& name) {
        return BuildCell(self, parent, name);
    };
    self->gridShape = {4, kCellSize, {22, 22}, 24};
}

void AnimalPickBands(AnimalPickScreen* self, engine::Color band, engine::Color edge) {
    engine::GameObject* root = self->gameObject;
    // Measured from the screen's centre, the header spans y = 60 to 960 and the footer -960 to
    // -840. The grid's view spans -830 to 70, so its top 10 units lie under the header.
    Image(root, "header", "", {0, 510}, {1080, 900}, band);
    Image(root, "headerEdge", "", {0, 64}, {1080, 8}, edge);
    Image(root, "footer", "", {0, -900}, {1080, 120}, band);
}

// Writes the new picture through `picture` without a check, so the caller must pass a valid
// address.
engine::Image* AnimalSlot(engine::GameObject* root, const char* holderName, const char* pictureName,
                          engine::Image** picture) {
    engine::Image* holder = Image(root, holderName, "plate_purple", {0, kSlotY}, {360, 360});
    holder->raycastTarget = false;
    *picture = Image(holder->gameObject, pictureName, "slot_empty", {0, 0}, {250, 250});
    (*picture)->preserveAspect = true;
    (*picture)->raycastTarget = false;
    return holder;
}

void AnimalPickSlots(AnimalPickScreen* self, engine::Vec2 aside) {
    engine::GameObject* root = self->gameObject;
    self->tfFirstAnimal1 = Marker(root, "tfFirstAnimal1", {0, kSlotY});
    // With `aside` {-350, 130} the first pick's second place is (-350, 690), and the second
    // pick's, mirrored in x alone, is (350, 690).
    self->tfFirstAnimal2 = Marker(root, "tfFirstAnimal2", {aside.x, kSlotY + aside.y});
    // Same spot as the first pick's marker: the first slot has to move aside before the second
    // grows in, or they would overlap.
    self->tfSecondAnimal1 = Marker(root, "tfSecondAnimal1", {0, kSlotY});
    self->tfSecondAnimal2 = Marker(root, "tfSecondAnimal2", {-aside.x, kSlotY + aside.y});
    self->imgFirstAnimalHolder =
        AnimalSlot(root, "imgFirstAnimalHolder", "imgFirstAnimal", &self->imgFirstAnimal);
    self->imgSecondAnimalHolder =
        AnimalSlot(root, "imgSecondAnimalHolder", "imgSecondAnimal", &self->imgSecondAnimal);
    self->imgSecondAnimalHolder->gameObject->SetActive(false);
    auto& sprites = root->engine().Get<engine::SpriteRegistry>();
    // The same sprite name AnimalSlot starts with, so a slot reset by SetSlot looks like a new
    // one.
    self->defaultAnimalSprite = sprites.Get("slot_empty");
    self->sprPlatePurple = sprites.Get("plate_purple");
    self->sprPlateGreen = sprites.Get("plate_green");
}

void AnimalPickButtons(AnimalPickScreen* self, engine::Color nameColor) {
    engine::GameObject* root = self->gameObject;
    self->txtName =
        Label(root, "txtName", AnimalPickScreen::kPickText, {0, 300}, {900, 110}, 72, nameColor);
    self->txtName->bold = true;

    engine::Button* next =
        Button(root, "goBtnNext", "button_green", "NEXT", {0, 160}, {440, 150}, 64);
    next->onClick.AddListener([self] { self->OnBtnNextClick(); });
    next->gameObject->AddComponent<ButtonEffect>();
    self->goBtnNext = next->gameObject;
    // Create takes exactly the place of Next, so a step should show at most one of them.
    engine::Button* create =
        Button(root, "goBtnCreate", "button_orange", "CREATE", {0, 160}, {440, 150}, 64);
    create->onClick.AddListener([self] { self->OnBtnCreateClick(); });
    create->gameObject->AddComponent<ButtonEffect>();
    self->goBtnCreate = create->gameObject;
    self->goBtnNext->SetActive(false);
    self->goBtnCreate->SetActive(false);

    HomeAndSettingButtons(self, root);
}

}  // namespace ui
