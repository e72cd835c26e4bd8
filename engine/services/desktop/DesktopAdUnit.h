#pragma once
#include "engine/core/Handle.h"
#include "engine/services/desktop/DesktopPanelStyle.h"
#include "engine/services/simulated/SimulatedAdUnit.h"

namespace engine {

class GameObject;

// A simulated unit the player sees: a full-screen house advertisement with a countdown and a
// close button that appears when it ends (a rewarded one grants its reward then), an
// app-open panel, or a banner strip along the bottom of the window. Loads always fill after
// a short delay. Drawn in the style it is handed (the game's boards and buttons).
class DesktopAdUnit : public SimulatedAdUnit {
public:
    DesktopAdUnit(Engine& engine, AdFormat format, HouseAdSupplier supplier,
                  DesktopPanelStyle style = {});

    // Seconds before the close button appears.
    float countdownSeconds = 5.f;
    // What is on screen now (the panel or the strip), or nullptr.
    GameObject* view() const { return view_.Get(); }

protected:
    void OnStateChanged() override;

private:
    void BuildPanel();
    void BuildBanner();
    void RemoveView();
    HouseAdSupplier supplier_;
    DesktopPanelStyle style_;
    Handle<GameObject> view_;
    LifeToken viewLife_ = MakeLifeToken();
};

}  // namespace engine
