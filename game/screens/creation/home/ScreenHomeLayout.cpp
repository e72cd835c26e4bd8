#include "engine/ui/ParticleEffect.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/screens/creation/home/LockedButtonHints.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/effects/ButtonEffectV2.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

// Returns the effect and not the button, because ScreenHome keeps the effects to start their pulse
// on each show. The click callback is moved into the button's listener.
ButtonEffectV2* PulsingButton(engine::GameObject* parent, const char* name, const char* sprite,
                              const char* label, engine::Vec2 pos, engine::Vec2 size,
                              float fontSize, std::function<void()> onClick) {
    engine::Button* b = ui::Button(parent, name, sprite, label, pos, size, fontSize);
    b->onClick.AddListener(std::move(onClick));
    auto* effect = b->gameObject->AddComponent<ButtonEffectV2>();
    effect->isScale = true;
    return effect;
}

// What the tutorial shows in place of a mode that is not open yet; a tap says what opens it.
engine::GameObject* LockedButton(engine::GameObject* parent, const char* name, const char* label,
                                 engine::Vec2 pos, engine::Vec2 size, LockedControl control) {
    engine::Image* plate = ui::Image(parent, name, "button_grey", pos, size);
    // The label takes the face right of the lock, with a margin at its end.
    const float lockRight = -size.x / 2 + 115;
    // For a plate 460 wide, lockRight is -230 + 115 = -115 and the label is 230 - 40 + 115 = 305
    // wide, centred at 37.5. It therefore ends at 190, 40 short of the plate's edge.
    const float labelWidth = size.x / 2 - 40 - lockRight;
    engine::Text* text =
        ui::Label(plate->gameObject, "label", label, {lockRight + labelWidth / 2, 6},
                  {labelWidth, size.y}, 52, engine::Color::Hex(0x5d6475));
    text->bold = true;
    // Lets a long label such as COLLECTION shrink from 52 down to 30 to fit the narrowed face.
    text->autoSize = true;
    text->fontSizeMin = 30;
    text->fontSizeMax = 52;
    // The lock ignores raycasts so that a tap on it reaches the plate, which carries the hint.
    ui::Image(plate->gameObject, "lock", "icon_lock", {-size.x / 2 + 70, 4}, {80, 80})
        ->raycastTarget = false;
    plate->gameObject->AddComponent<LockedButtonHint>()->control = control;
    // Starts hidden, since the real button sits in the same place and both must not show at once.
    plate->gameObject->SetActive(false);
    return plate->gameObject;
}

// The settings icon greyed under a lock, in the place of the hidden one.
engine::GameObject* LockedIcon(engine::GameObject* parent, const char* name, engine::Vec2 pos,
                               engine::Vec2 size) {
    engine::Image* icon = ui::Image(parent, name, "icon_settings", pos, size,
                                    engine::Color{0.55f, 0.57f, 0.62f, 0.8f});
    // At 140 by 140 the lock is 70 by 70 with its centre at (35, -35), so it fills the lower right
    // quarter of the icon.
    ui::Image(icon->gameObject, "lock", "icon_lock", {size.x * 0.25f, -size.y * 0.25f},
              {size.x * 0.5f, size.y * 0.5f})
        ->raycastTarget = false;
    icon->gameObject->AddComponent<LockedButtonHint>()->control = LockedControl::Settings;
    icon->gameObject->SetActive(false);
    return icon->gameObject;
}

// Gives the showcase a picture for its first second, before IEShowcase makes its first random
// choice. Without a catalogue, or with an empty one, the name is empty.
std::string FirstCreatureIcon() {
    auto* dm = DataManager::Instance();
    auto* catalog = dm ? dm->GetAsset<Mix2AnimalAsset>() : nullptr;
    return catalog && !catalog->dataList.empty() ? catalog->dataList.front().Icon : std::string();
}

}  // namespace

void Layout(ScreenHome* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    ui::Image(root, "bg", "bg_home", {0, 0}, {1080, 1920});
    ui::Image(root, "logo", "logo", {0, 720}, {840, 300});

    ui::Image(root, "showcasePlate", "plate_purple", {0, 180}, {660, 660});
    auto* fx = root->CreateChild("fxShowcase");
    fx->transform.localPosition = {0, 180, 0};
    auto* sparkle = fx->AddComponent<engine::ParticleEffect>();
    // The particle texture comes from the shared sprite registry by name, whereas the images here
    // are given a name directly.
    sparkle->sprite = root->engine().Get<engine::SpriteRegistry>().Get("particle_sparkle");
    sparkle->loop = true;
    sparkle->playOnAwake = true;
    sparkle->duration = 2.f;
    sparkle->burstCount = 6;
    sparkle->emissionRate = 6.f;
    sparkle->lifetimeMin = 1.2f;
    sparkle->lifetimeMax = 2.f;
    sparkle->speedMin = 60.f;
    sparkle->speedMax = 140.f;
    sparkle->sizeStart = 46.f;
    sparkle->sizeEnd = 6.f;
    self->imgCreature = ui::Image(root, "imgCreature", FirstCreatureIcon(), {0, 180}, {540, 540});
    self->imgCreature->preserveAspect = true;
    // The picture is decoration and must not take taps.
    self->imgCreature->raycastTarget = false;

    // The listeners capture self as a bare pointer, so they rely on the screen living as long as
    // its buttons, which are created under its own object.
    self->btnCreate = PulsingButton(root, "btnCreate", "button_green", "CREATE", {0, -300},
                                    {600, 200}, 84, [self] { self->OnBtnCreateClick(); });
    self->btnCollection =
        PulsingButton(root, ScreenHome::kBtnCollection, "button_blue", "COLLECTION", {-250, -530},
                      {460, 170}, 50, [self] { self->OnBtnCollectionClick(); });
    self->btnBattle =
        PulsingButton(root, ScreenHome::kBtnBattle, "button_orange", "BATTLE", {250, -530},
                      {460, 170}, 50, [self] { self->OnBtnBattleClick(); });
    // Same position and size as btnBattle; a change to one must be made to the other. The returned
    // object is dropped because it is looked up by name.
    LockedButton(root, ScreenHome::kBattleLock, "BATTLE", {250, -530}, {460, 170},
                 LockedControl::Battle);
    // Kept in a variable because the hints component below needs the pointer for its pair.
    engine::GameObject* collectionLock = LockedButton(
        root, "lockCollection", "COLLECTION", {-250, -530}, {460, 170}, LockedControl::Collection);
    self->btnMix3 = PulsingButton(root, ScreenHome::kBtnMix3, "button_purple", "MIX 3", {0, -740},
                                  {460, 170}, 50, [self] { self->OnBtnMix3Click(); });
    LockedButton(root, ScreenHome::kMix3Lock, "MIX 3", {0, -740}, {460, 170}, LockedControl::Mix3);

    engine::Button* setting =
        ui::Button(root, ui::kBtnSetting, "icon_settings", "", {440, 860}, {140, 140});
    setting->onClick.AddListener([self] { self->OnBtnSettingClick(); });
    engine::GameObject* settingLock = LockedIcon(root, "lockSetting", {440, 860}, {140, 140});

    // Sits on the root and not on a button, because it has to keep running while the buttons it
    // watches are inactive.
    auto* hints = root->AddComponent<LockedButtonHints>();
    hints->standIns = {{self->btnCollection->gameObject, collectionLock},
                       {setting->gameObject, settingLock}};
}

void MountScreenHome(UiMount& mount) {
    mount.Screen<ScreenHome>(Layout);
}
