/*
 * Builds the widget tree of the result reveal in code and leaves the pieces that the screen later
 * animates in its public fields. Layout runs one builder per block on the same root, and later
 * siblings lie over earlier ones, so the order of those calls is also the stacking order. What
 * belongs to a later stage of the reveal is built complete and then switched off, so showing it
 * takes only an activation. Buttons hold no logic of their own: each click goes straight to a
 * handler of the screen.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/creation/result/ActionRows.h"
#include "game/screens/creation/result/RarityUIItem.h"
#include "game/screens/creation/result/RevealSkip.h"
#include "game/screens/creation/result/ScreenResult.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// The reveal happens in the upper half (animals, mixing swirl, the creature on its plate);
// the name, the star row and its label sit below it and the action area fills the rest.
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Shared by the mixing swirl, the result burst and the creature's plate, which must coincide for
// one to turn into the next. The animal plates and the star row have coordinates of their own and
// don't follow a change here.
constexpr Vec2 kRevealPoint{0, 330};
constexpr int kStarSlots = 5;
// Centre to centre: lit stars are 120 wide, so a step of 140 leaves 20 between them, and five of
// them span 680 of the row's 800.
constexpr float kStarStep = 140.f;

// Sets only the picture; timing, speeds, sizes and colours are left for the caller to fill in on
// the returned effect.
engine::ParticleEffect* Particles(GameObject* parent, std::string name, Vec2 pos,
                                  std::string_view sprite) {
    GameObject* go = ui::Rect(parent, std::move(name), pos, {100, 100});
    auto* fx = go->AddComponent<engine::ParticleEffect>();
    // The name only, as the particles are drawn at their own size; the registry keeps the text.
    fx->sprite.name = go->engine().Get<engine::SpriteRegistry>().Get(sprite).name;
    return fx;
}

// Returns the plate and hands the picture inside it back through icon, which is written
// unconditionally and so must not be null. The picture takes 0.78 of the plate, about 437 on a
// plate of 560. Neither part takes taps.
engine::Image* AnimalHolder(GameObject* parent, std::string holder, std::string animal, Vec2 pos,
                            float size, engine::Image** icon) {
    engine::Image* plate = ui::Image(parent, std::move(holder), "plate_purple", pos, {size, size});
    plate->raycastTarget = false;
    *icon =
        ui::Image(plate->gameObject, std::move(animal), "", {0, 0}, {size * 0.78f, size * 0.78f});
    (*icon)->preserveAspect = true;
    (*icon)->raycastTarget = false;
    return plate;
}

// The icon is a child at 0.72 of the button, 108 on the default 150. It ignores raycasts so that a
// tap on it lands on the button's own plate.
engine::Button* RoundButton(GameObject* parent, std::string name, std::string_view plate,
                            std::string_view icon, Vec2 pos, float size = 150) {
    engine::Button* b = ui::Button(parent, std::move(name), plate, "", pos, {size, size});
    ui::Image(b->gameObject, "icon", icon, {0, 0}, {size * 0.72f, size * 0.72f})->raycastTarget =
        false;
    b->gameObject->AddComponent<ButtonEffect>();
    return b;
}

// At 420 wide, two of these centred on x -230 and 230 cover -440 to -20 and 20 to 440, which
// leaves a gap of 40 between the columns.
engine::Button* WideButton(GameObject* parent, std::string name, std::string_view sprite,
                           std::string label, Vec2 pos, bool pulse) {
    engine::Button* b =
        ui::Button(parent, std::move(name), sprite, std::move(label), pos, {420, 150}, 44);
    b->gameObject->AddComponent<ButtonEffect>()->isScale = pulse;
    return b;
}

void BuildRarity(ScreenResult* self, GameObject* root) {
    GameObject* row = ui::Rect(root, "rarityUIItem", {0, -235}, {800, 260});
    auto* rarity = row->AddComponent<RarityUIItem>();
    rarity->sprYellowStar = row->engine().Get<engine::SpriteRegistry>().Get("star_yellow");
    rarity->sprRedStar = row->engine().Get<engine::SpriteRegistry>().Get("star_red");
    for (int i = 0; i < kStarSlots; ++i) {
        // Centres the row on x 0: with five slots the offsets run -280, -140, 0, 140, 280.
        // Dividing by 2.f rather than 2 keeps the row centred for an even count too, where the
        // middle falls between two slots.
        float x = (i - (kStarSlots - 1) / 2.f) * kStarStep;
        // The dim slot stays; the lit star and its effect pop in over it.
        engine::Image* slot = ui::Image(row, "slot#" + std::to_string(i), "star_silver", {x, 45},
                                        {112, 112}, Color{1, 1, 1, 0.45f});
        slot->raycastTarget = false;
        GameObject* star = ui::Rect(row, "starList#" + std::to_string(i), {x, 45}, {120, 120});
        // Created before the gold star so that it lies behind it; at 150 against 120 it shows as a
        // rim of 15 all round.
        engine::Image* fx = ui::Image(star, "starEffectList#" + std::to_string(i), "star_yellow",
                                      {0, 0}, {150, 150}, Color{1, 1, 1, 0.8f});
        fx->raycastTarget = false;
        ui::Image(star, "imgStar", "star_gold", {0, 0}, {120, 120})->raycastTarget = false;
        // Switching off the parent hides the star and its effect together, while the silver slot,
        // a sibling, stays visible.
        star->SetActive(false);
        // Both lists grow in the same pass, so index i means the same star in each; a slot skipped
        // in one would shift the pairing.
        rarity->starList.push_back(star);
        rarity->starEffectList.push_back(fx);
    }
    rarity->txtRarity =
        ui::Label(row, "txtRarity", "", {0, -80}, {760, 100}, 70, Color::Hex(0xc2410c));
    rarity->txtRarity->bold = true;
    self->rarityUIItem = rarity;
}

void BuildFirstContent(ScreenResult* self, GameObject* root) {
    GameObject* first = ui::Rect(root, "goShowFirstContent", {0, 0}, {1080, 1920});
    self->goShowFirstContent = first;
    engine::Text* title =
        ui::Label(first, "txtMixing", "Mixing...", {0, 760}, {900, 140}, 96, Color::Hex(0x3a1a6b));
    title->bold = true;
    self->txtAnimalName =
        ui::Label(first, "txtAnimalName", "", {0, -60}, {1000, 120}, 64, Color::Hex(0x3a1a6b));
    self->txtAnimalName->bold = true;
    // Lists only the two texts; the animal plates are reached through their own holder fields.
    self->tfShowFirstList = {title->transform(), self->txtAnimalName->transform()};

    // The first two start at 0.4 of their size and the third at full size, so the third is
    // authored at the size the others show.
    self->imgFirstAnimalHolder = AnimalHolder(first, "imgFirstAnimalHolder", "imgFirstAnimal",
                                              {-290, 380}, 560, &self->imgFirstAnimal);
    self->imgSecondAnimalHolder = AnimalHolder(first, "imgSecondAnimalHolder", "imgSecondAnimal",
                                               {290, 380}, 560, &self->imgSecondAnimal);
    // The 224 is 0.4 of the 560 used above, so a new size for the first two plates has to be
    // carried over here by hand.
    self->imgThirdAnimalHolder = AnimalHolder(first, "imgThirdAnimalHolder", "imgThirdAnimal",
                                              {0, 150}, 224, &self->imgThirdAnimal);
    // Only a three-animal reveal shows the third plate.
    self->imgThirdAnimalHolder->gameObject->SetActive(false);
}

void BuildEffects(ScreenResult* self, GameObject* root) {
    engine::ParticleEffect* mixing = Particles(root, "fxMixing", kRevealPoint, "particle_sparkle");
    // Loops because the swirl has to last as long as the mixing stage does; the effect ends when
    // its object is switched off, not by its own 0.6 duration.
    mixing->loop = true;
    mixing->duration = 0.6f;
    mixing->burstCount = 16;
    mixing->emissionRate = 40;
    mixing->lifetimeMin = 0.5f;
    mixing->lifetimeMax = 0.9f;
    mixing->speedMin = 120;
    mixing->speedMax = 320;
    mixing->sizeStart = 56;
    mixing->startColor = Color::Hex(0xf3c4ff);
    mixing->endColor = Color{0.6f, 0.4f, 1, 0};
    // A child of the effect, so it is shown, hidden and scaled along with the particles.
    engine::Image* swirl = ui::Image(mixing->gameObject, "swirl", "fx_swirl", {0, 0}, {440, 440});
    swirl->raycastTarget = false;
    // Each pass turns exactly 360 degrees, so a restart begins at the angle where the last pass
    // ended and no jump shows. The linear ease keeps the speed even across that seam; a curved one
    // would make the swirl stutter once per turn.
    engine::DoRotate(swirl->transform(), {0, 0, -360}, 1.2f, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    // Brings the swirl from 440 to 572 across, close to the 640 plate that takes its place.
    mixing->transform()->localScale = {1.3f, 1.3f, 1.3f};
    mixing->gameObject->SetActive(false);
    self->fxMixing = mixing;

    // A single burst at the creature's pop. With nothing slowing them, particles travel from 450 x
    // 0.6 = 270 up to 900 x 1.0 = 900 units, so the fast ones fly well clear of the plate, whose
    // half width is 320.
    engine::ParticleEffect* result = Particles(root, "fxResult", kRevealPoint, "particle_star");
    result->duration = 0.4f;
    result->burstCount = 60;
    result->lifetimeMin = 0.6f;
    result->lifetimeMax = 1.0f;
    result->speedMin = 450;
    result->speedMax = 900;
    result->sizeStart = 60;
    result->angularSpeedMin = -180;
    result->angularSpeedMax = 180;
    result->startColor = Color::Hex(0xfff2a0);
    result->endColor = Color{1, 0.7f, 0.2f, 0};
    result->gameObject->SetActive(false);
    self->fxResult = result;
}

// The picture, the name and the "New!" badge are all children of the plate, so scaling or hiding
// the plate carries them along.
void BuildCreature(ScreenResult* self, GameObject* root) {
    self->imgCreatureHolder =
        ui::Image(root, "imgCreatureHolder", "plate_green", kRevealPoint, {640, 640});
    self->imgCreatureHolder->raycastTarget = false;
    self->imgCreature =
        ui::Image(self->imgCreatureHolder->gameObject, "imgCreature", "", {0, 0}, {560, 560});
    self->imgCreature->preserveAspect = true;
    self->imgCreature->raycastTarget = false;
    // Relative to the plate at y 330, so the name sits at -70 on the root and reaches down to
    // -135, right where the star slots begin. Moving the reveal point or the rarity row alone
    // would make them overlap or drift apart.
    self->txtCreatureName = ui::Label(self->imgCreatureHolder->gameObject, "txtCreatureName", "",
                                      {0, -400}, {1040, 130}, 84, Color::Hex(0x3a1a6b));
    self->txtCreatureName->bold = true;
    engine::Image* badge = ui::Image(self->imgCreatureHolder->gameObject, "goNewCreature",
                                     "badge_new", {230, 260}, {260, 110});
    badge->raycastTarget = false;
    badge->transform()->localEulerAngles = {0, 0, -12};
    self->goNewCreature = badge->gameObject;
    // Has its own switch besides the plate's, so showing the plate doesn't bring up the badge;
    // RecordDiscovery decides that.
    self->goNewCreature->SetActive(false);
    self->imgCreatureHolder->gameObject->SetActive(false);
}

// Creates the buttons, stores those that the screen needs by field, then wires the clicks.
// Everything hangs under one parent, which stays off until the reveal is over.
void BuildActions(ScreenResult* self, GameObject* root) {
    GameObject* later = ui::Rect(root, "goShowLaterContent", {0, 0}, {1080, 1920});
    self->goShowLaterContent = later;

    engine::Button* home =
        RoundButton(later, ui::kBtnHome, "button_round_blue", "icon_home", {-430, 840});
    engine::Button* setting =
        RoundButton(later, ui::kBtnSetting, "button_round_blue", "icon_settings", {430, 840});
    engine::Button* favorite = RoundButton(later, ScreenResult::kBtnFavorite, "button_round_green",
                                           "heart_off", {-400, 650});
    // The lit heart covers the unlit icon exactly: 108 is the 0.72 of 150 that RoundButton gives
    // its icon. It ignores raycasts, so a second tap still reaches the button beneath.
    self->goAddedFavorite =
        ui::Image(favorite->gameObject, "goAddedFavorite", "heart_on", {0, 0}, {108, 108})
            ->gameObject;
    self->goAddedFavorite->GetComponent<engine::Image>()->raycastTarget = false;
    self->goAddedFavorite->SetActive(false);
    engine::Button* info =
        RoundButton(later, ScreenResult::kBtnInfo, "button_round_green", "icon_info", {400, 650});

    engine::Button* save =
        WideButton(later, "tfBtnSave", "button_green", "Save", {-230, -480}, true);
    engine::Button* create =
        WideButton(later, "tfBtnCreate", "button_orange", "Create more", {230, -480}, true);
    engine::Button* battle =
        WideButton(later, "tfBtnBattle", "button_red", "Battle", {-230, -660}, true);
    engine::Button* mix3 =
        WideButton(later, ScreenResult::kBtnMix3, "button_purple", "MIX 3", {230, -660}, false);
    engine::Button* share =
        ui::Button(later, "btnShare", "button_yellow", "Share", {410, 440}, {220, 104}, 46);
    share->gameObject->AddComponent<ButtonEffect>()->isScale = false;
    self->tfBtnSave = save->transform();
    self->tfBtnCreate = create->transform();
    self->tfBtnBattle = battle->transform();
    auto* rows = later->AddComponent<ActionRows>();
    // Reading order, left to right and top to bottom. The two row heights repeat the y values
    // given to the buttons above, so change both together.
    rows->buttons = {save->transform(), create->transform(), battle->transform(),
                     mix3->transform()};
    rows->rowY = {-480, -660};

    home->onClick.AddListener([self] { self->OnBtnHomeClick(); });
    setting->onClick.AddListener([self] { self->OnBtnSettingClick(); });
    favorite->onClick.AddListener([self] { self->OnBtnFavoriteClick(); });
    info->onClick.AddListener([self] { self->OnBtnInfoClick(); });
    save->onClick.AddListener([self] { self->OnBtnSaveClick(); });
    create->onClick.AddListener([self] { self->OnBtnCreateMoreClick(); });
    battle->onClick.AddListener([self] { self->OnBtnBattleClick(); });
    mix3->onClick.AddListener([self] { self->OnBtnMix3Click(); });
    share->onClick.AddListener([self] { self->OnBtnShareClick(); });

    // Takes in all nine buttons of this block, while ActionRows gets only the four wide ones; a
    // new button has to be added here separately.
    self->tfShowLaterList = {save->transform(), create->transform(),   battle->transform(),
                             mix3->transform(), favorite->transform(), info->transform(),
                             home->transform(), setting->transform(),  share->transform()};
    later->SetActive(false);
}

// Confetti from y 1000, just above the layout's top edge at 960. It is thrown downwards in a wide
// fan, and gravity pulls it on: even the slowest particle heading straight down covers about 150 x
// 2 + 380 x 2 = 1060 units in the shortest lifetime, past the middle of the screen.
void BuildWin(ScreenResult* self, GameObject* root) {
    engine::ParticleEffect* win = Particles(root, "fxWin", {0, 1000}, "particle_circle");
    win->loop = true;
    win->duration = 1.5f;
    win->burstCount = 70;
    win->emissionRate = 25;
    win->lifetimeMin = 2.0f;
    win->lifetimeMax = 3.2f;
    win->speedMin = 150;
    win->speedMax = 600;
    win->direction = -90;
    win->spread = 150;
    win->gravity = {0, -380};
    win->sizeStart = 30;
    win->sizeEnd = 18;
    win->angularSpeedMin = -240;
    win->angularSpeedMax = 240;
    win->startColor = Color::Hex(0xffd84a);
    win->endColor = Color{1, 0.45f, 0.7f, 0};
    win->gameObject->SetActive(false);
    self->fxWin = win;
}

// Over everything of the reveal; the action area appears only once it is gone.
void BuildSkip(ScreenResult* self, GameObject* root) {
    // Fully transparent yet a raycast target, so a tap anywhere lands here and not on what lies
    // below.
    engine::Image* catcher =
        ui::Image(root, "revealSkip", "", {0, 0}, {1080, 1920}, Color{1, 1, 1, 0});
    catcher->raycastTarget = true;
    auto* skip = catcher->gameObject->AddComponent<RevealSkip>();
    skip->screen = self;
    engine::Image* plate = ui::Image(catcher->gameObject, "hintPlate", "panel_dark", {0, -860},
                                     {420, 96}, Color{1, 1, 1, 0.7f});
    // Lets a tap on the hint itself fall through to the catcher.
    plate->raycastTarget = false;
    ui::Label(plate->gameObject, "txtHint", RevealSkip::kHint, {0, 0}, {400, 90}, 44)->bold = true;
    self->revealSkip = skip;
    // Starts off, because while active it would swallow the taps meant for the buttons.
    catcher->gameObject->SetActive(false);
}

}  // namespace

void Layout(ScreenResult* self, const SceneRefs& /*refs*/) {
    GameObject* root = self->gameObject;
    // Takes the taps that miss every button, so they don't reach anything behind this screen.
    ui::Image(root, "bg", "bg_home", {0, 0}, {1080, 1920})->raycastTarget = true;
    // First after the background, so the confetti falls behind the plates and buttons.
    BuildWin(self, root);
    BuildFirstContent(self, root);
    BuildEffects(self, root);
    BuildCreature(self, root);
    BuildRarity(self, root);
    BuildActions(self, root);
    BuildSkip(self, root);
}

void MountScreenResult(UiMount& mount) {
    mount.Screen<ScreenResult>(Layout);
}
