#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
    Button* btnClose = nullptr;

    void Update() override;

    // A persistent full-screen root canvas drawn at the order.
    static GameObject* MakeLayer(Engine& engine, std::string name, int sortingOrder);
    // A child rectangle filled with a colour (an image without sprite).
    static GameObject* MakeBox(GameObject* parent, std::string name, Vec2 pos, Vec2 size,
                               Color color);
    static Text* MakeLabel(GameObject* parent, std::string name, std::string text, Vec2 pos,
                           Vec2 size, float fontSize);

private:
    bool done_ = false;
};

}  // namespace engine
