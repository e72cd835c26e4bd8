#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/services/desktop/DesktopPanelStyle.h"

namespace engine {

class Button;
class GameObject;
class Text;

// The full-screen advertisement the desktop stand-ins draw: counts down in real time, then
// (for a rewarded one) grants the reward and shows its close button. Also holds the small
// drawing helpers the stand-ins share.
class DesktopAdPanel : public Component {
public:
    // Above every game canvas; the toast sits above the advertisements.
    static constexpr int kBannerOrder = 20000;
    static constexpr int kPanelOrder = 30000;
    static constexpr int kToastOrder = 31000;

    float countdown = 5.f;
    std::function<void()> onCountdownEnd;
    std::function<void()> onClose;
    Text* txtCountdown = nullptr;
    // Goes with the number when the count ends (the badge behind it); may be absent.
    GameObject* goCountdownBadge = nullptr;
    Button* btnClose = nullptr;

    void Update() override;

    // A persistent full-screen root canvas drawn at the order.
    static GameObject* MakeLayer(Engine& engine, std::string name, int sortingOrder);
    // A child rectangle filled with a colour (an image without sprite).
    static GameObject* MakeBox(GameObject* parent, std::string name, Vec2 pos, Vec2 size,
                               Color color);
    static Text* MakeLabel(GameObject* parent, std::string name, std::string text, Vec2 pos,
                           Vec2 size, float fontSize);
    // A child image of the sprite, or a box of the colour when the sprite is empty. The
    // sprite keeps the colour's alpha only.
    static GameObject* MakeSpriteBox(GameObject* parent, std::string name, Vec2 pos, Vec2 size,
                                     const std::string& sprite, Color color);
    // A button: the box as above, its Button and a centred child "label" in the style's ink.
    static Button* MakeButton(GameObject* parent, std::string name, std::string label, Vec2 pos,
                              Vec2 size, float fontSize, const std::string& sprite, Color color,
                              const DesktopPanelStyle& style);

private:
    bool done_ = false;
};

}  // namespace engine
