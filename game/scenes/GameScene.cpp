/*
 * Assembles the game scene: the UI manager, the two canvases, every screen and popup of the screen
 * table, the background lists and the connection popup. The table is included twice, first to
 * declare the mount functions and then to call them, so a new line in it needs a matching Mount
 * function and no change here. Layout and focus come last because they work on the finished tree.
 */
#include "game/scenes/GameScene.h"

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/scenes/FocusPlan.h"
#include "game/shell/BG.h"
#include "game/shell/PopupInternetConnection.h"
#include "game/shell/UIManager.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// Each line of the table names a function its screen's folder defines.
#define CHIMERA_SCREEN(id, cls) void Mount##cls(UiMount& mount);
#define CHIMERA_POPUP(id, cls) void Mount##cls(UiMount& mount);
#define CHIMERA_PART(cls) void Mount##cls(UiMount& mount);
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART

namespace {

// Sits above everything, outside the registry: a dimmed cover with a message and OK.
void BuildInternetPopup(engine::Scene& scene) {
    // Sorting order 100 puts it above the screens at 0 and the popups at 10.
    engine::GameObject* root = ui::RootCanvas(scene, "PopupInternetConnection", 100)->gameObject;
    auto* popup = root->AddComponent<PopupInternetConnection>();
    engine::GameObject* content = ui::Rect(root, "contentGO", {0, 0}, {1080, 1920});
    ui::Image(content, "cover", "cover_dark", {0, 0}, {1080, 1920}, engine::Color{0, 0, 0, 0.7f});
    ui::Image(content, "board", "panel_small", {0, 0}, {900, 640});
    ui::Label(content, "txtTitle", "No connection", {0, 180}, {800, 110}, 72,
              engine::Color::Hex(0x8a3b12))
        ->bold = true;
    ui::Label(content, "txtMessage", "Please check your internet connection and try again.",
              {0, 30}, {760, 180}, 46, engine::Color::Hex(0x5a3a28));
    popup->btnOk = ui::Button(content, "btnOk", "button_green", "OK", {0, -180}, {380, 140});
    popup->contentGO = content;
    // Only the content is hidden; the root with the popup component stays active, so the component
    // can still bring the content up.
    content->SetActive(false);
}

// Cell backgrounds by rarity class (the last one is the animal cells'), battle cards and
// their fades by star value 1 to 10.
void BuildBackgrounds(engine::Scene& scene) {
    auto* bg = scene.CreateObject("BG")->AddComponent<BG>();
    auto& sprites = scene.engine().Get<engine::SpriteRegistry>();
    const char* classes[] = {"common", "rare", "very_rare", "epic", "legendary"};
    // The order matters, since the lists are read by position: rarity classes take 0 to 4 and the
    // animal cell follows at 5.
    for (const char* c : classes)
        bg->itemBGList.push_back(sprites.Get(std::string("cell_bg_") + c));
    bg->itemBGList.push_back(sprites.Get("cell_bg_animal"));
    for (int star = 1; star <= 10; ++star) {
        // Stars 1 to 3 are common, 4 and 5 rare, 6 and 7 very rare, 8 and 9 epic, and 10
        // legendary. Star 6 gives class 2, stored at position 5, as both lists start with star 1.
        int cls = star <= 3 ? 0 : star <= 5 ? 1 : star <= 7 ? 2 : star <= 9 ? 3 : 4;
        bg->battleItemBGList.push_back(sprites.Get(std::string("card_bg_") + classes[cls]));
        bg->fadeList.push_back(sprites.Get(std::string("card_fade_") + classes[cls]));
    }
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::GameObject* managerObj = scene.CreateObject("UIManager");
    auto* manager = managerObj->AddComponent<UIManager>();
    engine::GameObject* screens = ui::RootCanvas(scene, "ScreenCanvas", 0)->gameObject;
    engine::GameObject* popups = ui::RootCanvas(scene, "PopupCanvas", 10)->gameObject;
    UiMount mount(scene, manager, screens, popups);
// The same macros now expand to calls, so everything is mounted in the order of the table.
#define CHIMERA_SCREEN(id, cls) Mount##cls(mount);
#define CHIMERA_POPUP(id, cls) Mount##cls(mount);
#define CHIMERA_PART(cls) Mount##cls(mount);
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART

    BuildBackgrounds(scene);
    BuildInternetPopup(scene);
    mount.LayoutAll();
    // Needs the mounted screens and the connection popup in place, because it finds them by name
    // and through the manager's lists.
    PlanFocus(scene, *manager);
}
