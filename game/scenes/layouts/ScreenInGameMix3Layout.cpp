/*
 * Lays out the screen where three animals are picked: a scrolling grid of cells, bands that mask
 * it, three plates for the picks, and the buttons. Later siblings are drawn over earlier ones, so
 * the order of creation is part of the layout. The function fills the screen's public references
 * and gives it a cell factory, while taps on cells and buttons go back to the screen's own
 * handlers. Plates and buttons that share a spot start hidden until they are switched on.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/UiBuild.h"
#include "game/screens/creation/AnimalUIItem.h"
#include "game/screens/creation/ScreenInGameMix3.h"
#include "game/shell/ButtonEffect.h"

namespace {

constexpr engine::Vec2 kCellSize{230, 230};
constexpr float kSlotY = 560.f;

// The animal cell: background, picture, selection ring and the video badge of a locked animal.
AnimalUIItem* BuildCell(ScreenInGameMix3* screen, engine::GameObject* parent,
                        const std::string& name) {
    engine::Image* bg = ui::Image(parent, name, "cell_bg_legendary", {0, 0}, kCellSize);
    auto* button = bg->gameObject->AddComponent<engine::Button>();
    // The background is the button's target; picture, ring and badge ignore raycasts so that a tap
    // anywhere on the cell reaches it.
    button->targetGraphic = bg;
    bg->gameObject->AddComponent<ButtonEffect>();
    auto* cell = bg->gameObject->AddComponent<AnimalUIItem>();
    cell->button = button;
    cell->imgBG = bg;
    cell->imgIcon = ui::Image(bg->gameObject, "imgIcon", "", {0, 0}, {180, 180});
    cell->imgIcon->preserveAspect = true;
    cell->imgIcon->raycastTarget = false;
    engine::Image* ring = ui::Image(bg->gameObject, "goSelected", "cell_select", {0, 0}, kCellSize);
    ring->raycastTarget = false;
    cell->goSelected = ring->gameObject;
    cell->goSelected->SetActive(false);
    engine::Image* badge =
        ui::Image(bg->gameObject, "goWatchAds", "badge_watch_ad", {70, 70}, {90, 90});
    badge->raycastTarget = false;
    cell->goWatchAds = badge->gameObject;
    cell->goWatchAds->SetActive(false);
    // Each cell passes itself to the screen, so one handler serves the whole grid.
    button->onClick.AddListener([screen, cell] { screen->OnItemClick(cell); });
    return cell;
}

// An empty rectangle that draws nothing and only gives the screen a position to read.
engine::Transform* Marker(engine::GameObject* root, const char* name, engine::Vec2 pos) {
    return &ui::Rect(root, name, pos, {10, 10})->transform;
}

// Returns the plate and hands its picture back through the last argument, which is written without
// a null check and so must point to a real field.
engine::Image* Slot(engine::GameObject* root, const char* holderName, const char* pictureName,
                    engine::Vec2 pos, engine::Image** picture) {
    engine::Image* holder = ui::Image(root, holderName, "plate_purple", pos, {360, 360});
    holder->raycastTarget = false;
    *picture = ui::Image(holder->gameObject, pictureName, "slot_empty", {0, 0}, {250, 250});
    (*picture)->preserveAspect = true;
    (*picture)->raycastTarget = false;
    return holder;
}

}  // namespace

// The two-animal screen's frame with a third plate: the first two picks move to the upper
// corners as small green plates, the third takes the middle.
void Layout(ScreenInGameMix3* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    auto& sprites = root->engine().Get<engine::SpriteRegistry>();
    ui::Image(root, "bg", "bg_home", {0, 0}, {1080, 1920});

    // The grid scrolls behind the header and footer bands, which cover what leaves its view.
    auto* view = ui::Rect(root, "scrollContent", {0, -380}, {1060, 900});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = ui::Rect(view, "content", {0, 450}, {1060, 900});
    // With the pivot on its top edge and y at half the view's height of 900, the content hangs
    // from the view's top, and added rows extend downwards.
    content->transform.pivot = {0.5f, 1.f};
    scroll->content = &content->transform;
    self->scrollContent = scroll;
    // A clear image that still takes raycasts, moved behind the content: touches in the gaps
    // between cells land on the view, while the cells keep their own.
    ui::Image(view, "viewHit", "", {0, 0}, {1060, 900}, engine::Color::Clear())
        ->gameObject->SetSiblingIndex(0);

    self->cellItem = BuildCell(self, content, "cellItem");
    // Cells made later run through the same builder, so each gets its own click listener, bound to
    // its own pointer.
    self->cloneCell = [self](engine::GameObject* parent, const std::string& name) {
        return BuildCell(self, parent, name);
    };
    self->gridShape = {4, kCellSize, {22, 22}, 24};

    // The view spans y 70 down to -830. This band reaches from 960 to 60 and the footer from -840
    // to -960, so rows scrolled past either end slide under them.
    ui::Image(root, "header", "", {0, 510}, {1080, 900}, engine::Color::Hex(0xf0b9d8));
    ui::Image(root, "headerEdge", "", {0, 64}, {1080, 8}, engine::Color::Hex(0xc2488c));
    ui::Image(root, "footer", "", {0, -900}, {1080, 120}, engine::Color::Hex(0xf0b9d8));
    ui::Label(root, "txtMode", "3 ANIMALS", {0, 860}, {600, 100}, 60, engine::Color::Hex(0x7a1f55))
        ->bold = true;

    self->tfFirstAnimal1 = Marker(root, "tfFirstAnimal1", {0, kSlotY});
    // The corner spots lie at y 560 + 130 = 690. Even a full 360-wide plate centred at x -350 ends
    // at -530, inside the canvas edge at -540.
    self->tfFirstAnimal2 = Marker(root, "tfFirstAnimal2", {-350, kSlotY + 130});
    self->tfSecondAnimal1 = Marker(root, "tfSecondAnimal1", {0, kSlotY});
    self->tfSecondAnimal2 = Marker(root, "tfSecondAnimal2", {350, kSlotY + 130});
    self->imgFirstAnimalHolder =
        Slot(root, "imgFirstAnimalHolder", "imgFirstAnimal", {0, kSlotY}, &self->imgFirstAnimal);
    self->imgSecondAnimalHolder =
        Slot(root, "imgSecondAnimalHolder", "imgSecondAnimal", {0, kSlotY}, &self->imgSecondAnimal);
    self->imgThirdAnimalHolder =
        Slot(root, "imgThirdAnimalHolder", "imgThirdAnimal", {0, kSlotY}, &self->imgThirdAnimal);
    // All three plates are stacked on the middle spot, so only the first may be visible at the
    // start.
    self->imgSecondAnimalHolder->gameObject->SetActive(false);
    self->imgThirdAnimalHolder->gameObject->SetActive(false);
    self->defaultAnimalSprite = sprites.Get("slot_empty");
    self->sprPlatePurple = sprites.Get("plate_purple");
    self->sprPlateGreen = sprites.Get("plate_green");

    self->txtName = ui::Label(root, "txtName", ScreenInGameMix3::kPickText, {0, 300}, {900, 110},
                              72, engine::Color::Hex(0x5a1f45));
    self->txtName->bold = true;

    engine::Button* next =
        ui::Button(root, "goBtnNext", "button_green", "NEXT", {0, 160}, {440, 150}, 64);
    next->onClick.AddListener([self] { self->OnBtnNextClick(); });
    next->gameObject->AddComponent<ButtonEffect>();
    self->goBtnNext = next->gameObject;
    engine::Button* create =
        ui::Button(root, "goBtnCreate", "button_orange", "CREATE", {0, 160}, {440, 150}, 64);
    create->onClick.AddListener([self] { self->OnBtnCreateClick(); });
    create->gameObject->AddComponent<ButtonEffect>();
    self->goBtnCreate = create->gameObject;
    // NEXT and CREATE occupy the same place and would overlap if both were active.
    self->goBtnNext->SetActive(false);
    self->goBtnCreate->SetActive(false);

    engine::Button* home = ui::Button(root, "btnHome", "icon_home", "", {-440, 860}, {140, 140});
    home->onClick.AddListener([self] { self->OnBtnHomeClick(); });
    engine::Button* setting =
        ui::Button(root, "btnSetting", "icon_settings", "", {440, 860}, {140, 140});
    setting->onClick.AddListener([self] { self->OnBtnSettingClick(); });
}
