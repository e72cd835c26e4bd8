/*
 * Runs the countdown of a full-screen advertisement and builds the canvases, boxes, labels and
 * buttons of the desktop panels. The builder of a panel adds the component and fills in its
 * fields; Update then counts down and runs the end sequence once: hide the number, call back, show
 * the close button. The drawing helpers build on each other, from plain box to sprite box to
 * button.
 */
#include "engine/services/desktop/DesktopAdPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void DesktopAdPanel::Update() {
    if (done_) return;
    // Unscaled time keeps the count running when the game's time scale is 0.
    countdown -= engine().time().unscaledDeltaTime();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only at the end; max stops an
    // overshoot from showing a negative number.
    if (txtCountdown) txtCountdown->text = std::to_string(int(std::ceil(std::max(0.f, countdown))));
    if (countdown > 0) return;
    // Set before the callback, so the end sequence cannot start a second time.
    done_ = true;
    if (txtCountdown) txtCountdown->gameObject->SetActive(false);
    if (goCountdownBadge) goCountdownBadge->SetActive(false);
    if (onCountdownEnd) onCountdownEnd();
    // The callback may have destroyed the panel, so this is asked after it.
    if (btnClose && !IsDestroyed()) btnClose->gameObject->SetActive(true);
}

GameObject* DesktopAdPanel::MakeLayer(Engine& engine, std::string name, int sortingOrder) {
    GameObject* root = engine.CreateObject(std::move(name));
    // The layer outlives scene changes, so whoever makes it must destroy it.
    engine.DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->FitToScreen();
    canvas->sortingOrder = sortingOrder;
    root->AddComponent<CanvasGroup>();
    return root;
}

GameObject* DesktopAdPanel::MakeBox(GameObject* parent, std::string name, Vec2 pos, Vec2 size,
                                    Color color) {
    GameObject* go = parent->CreateChild(std::move(name));
    go->transform.localPosition = {pos.x, pos.y, 0};
    go->transform.sizeDelta = size;
    go->AddComponent<Image>()->color = color;
    return go;
}

Text* DesktopAdPanel::MakeLabel(GameObject* parent, std::string name, std::string text, Vec2 pos,
                                Vec2 size, float fontSize) {
    GameObject* go = parent->CreateChild(std::move(name));
    go->transform.localPosition = {pos.x, pos.y, 0};
    go->transform.sizeDelta = size;
    auto* label = go->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    // Lets a click on a button's words reach the image beneath.
    label->raycastTarget = false;
    return label;
}

GameObject* DesktopAdPanel::MakeSpriteBox(GameObject* parent, std::string name, Vec2 pos, Vec2 size,
                                          const std::string& sprite, Color color) {
    GameObject* go = MakeBox(parent, std::move(name), pos, size, color);
    if (!sprite.empty()) {
        auto* img = go->GetComponent<Image>();
        img->SetSprite(sprite);
        // White leaves the sprite's own colours untinted: {0, 0, 0, 0.55} becomes {1, 1, 1, 0.55}.
        img->color = Color{1, 1, 1, color.a};
    }
    return go;
}

Button* DesktopAdPanel::MakeButton(GameObject* parent, std::string name, std::string label,
                                   Vec2 pos, Vec2 size, float fontSize, const std::string& sprite,
                                   Color color, const DesktopPanelStyle& style) {
    GameObject* go = MakeSpriteBox(parent, std::move(name), pos, size, sprite, color);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = go->GetComponent<Image>();
    // A drawn button's face sits above its lip, so its words do too.
    const Vec2 at = sprite.empty() ? Vec2{0, 0} : Vec2{0, size.y * 0.04f};
    // A 520 by 150 button gets a 500 by 130 label, raised by 6 when a colour box stands in for no
    // sprite at 0 and a sprite is used.
    Text* text = MakeLabel(go, "label", std::move(label), at, {size.x - 20, size.y - 20}, fontSize);
    text->color = style.buttonInk;
    text->bold = style.boldLabels;
    return button;
}

}  // namespace engine
