#include "game/scenes/GameScene.h"

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/UiBuild.h"
#include "game/screens/battle/BattleGameplayManager.h"
#include "game/screens/battle/PopupCreatureProfile.h"
#include "game/screens/battle/PopupWinLose.h"
#include "game/screens/battle/ScreenFindOpponent.h"
#include "game/screens/battle/ScreenHomeBattle.h"
#include "game/screens/battle/ScreenInGameBattle.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/MainTutorialController.h"
#include "game/screens/creation/PopupInformation.h"
#include "game/screens/creation/PopupMessage.h"
#include "game/screens/creation/PopupMix3.h"
#include "game/screens/creation/PopupSaved.h"
#include "game/screens/creation/ScreenHome.h"
#include "game/screens/creation/ScreenInGame.h"
#include "game/screens/creation/ScreenInGameMix3.h"
#include "game/screens/creation/ScreenResult.h"
#include "game/screens/prompts/PopupBackToHome.h"
#include "game/screens/prompts/PopupSetting.h"
#include "game/screens/prompts/PopupStatistics.h"
#include "game/screens/prompts/RateUs.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/shell/BG.h"
#include "game/shell/PopupInternetConnection.h"
#include "game/shell/UIManager.h"

namespace {

// Registers each screen and popup with the manager, in scene order, and keeps its layout for
// when every object exists: adding a screen is one line here and one in Layouts.h.
class Registry {
public:
    explicit Registry(UIManager* manager) : manager_(manager) {}

    template <class T>
    void Screen(engine::GameObject* canvas) {
        engine::CanvasGroup* group = ui::Group(canvas, engine::TypeNameOf(typeid(T)));
        T* screen = group->gameObject->template AddComponent<T>();
        screen->cvGroup = group;
        manager_->arrScreens.push_back(screen);
        layouts_.push_back([screen](const SceneRefs& refs) { Layout(screen, refs); });
    }
    template <class T>
    void Popup(engine::GameObject* canvas) {
        engine::CanvasGroup* group = ui::Group(canvas, engine::TypeNameOf(typeid(T)));
        T* popup = group->gameObject->template AddComponent<T>();
        popup->canvasGroup = group;
        manager_->arrPopups.push_back(popup);
        layouts_.push_back([popup](const SceneRefs& refs) { Layout(popup, refs); });
    }
    // A game-play object of its own, laid out after the screens and popups.
    template <class T>
    void Object(engine::Scene& scene) {
        T* obj = scene.CreateObject(engine::TypeNameOf(typeid(T)))->template AddComponent<T>();
        objects_.push_back([obj](const SceneRefs& refs) { Layout(obj, refs); });
    }
    // Every object exists now, so each layout can wire what it refers to.
    void LayoutAll() {
        SceneRefs refs{manager_};
        for (auto& layout : layouts_) layout(refs);
        for (auto& layout : objects_) layout(refs);
    }

private:
    UIManager* manager_;
    std::vector<std::function<void(const SceneRefs&)>> layouts_, objects_;
};

// Sits above everything, outside the registry: a dimmed cover with a message and OK.
void BuildInternetPopup(engine::Scene& scene) {
    engine::GameObject* root = ui::RootCanvas(scene, "PopupInternetConnection", 100)->gameObject;
    auto* popup = root->AddComponent<PopupInternetConnection>();
    engine::GameObject* content = ui::Rect(root, "contentGO", {0, 0}, {1080, 1920});
    ui::Image(content, "cover", "cover_dark", {0, 0}, {1080, 1920}, engine::Color{0, 0, 0, 0.7f});
    ui::Image(content, "board", "panel_small", {0, 0}, {900, 640});
    ui::Label(content, "txtTitle", "No connection", {0, 180}, {800, 110}, 72, engine::Color::Hex(0x8a3b12))->bold = true;
    ui::Label(content, "txtMessage", "Please check your internet connection and try again.", {0, 30},
              {760, 180}, 46, engine::Color::Hex(0x5a3a28));
    popup->btnOk = ui::Button(content, "btnOk", "button_green", "OK", {0, -180}, {380, 140});
    popup->contentGO = content;
    content->SetActive(false);
}

// Cell backgrounds by rarity class (the last one is the animal cells'), battle cards and
// their fades by star value 1 to 10.
void BuildBackgrounds(engine::Scene& scene) {
    auto* bg = scene.CreateObject("BG")->AddComponent<BG>();
    auto& sprites = scene.engine().Get<engine::SpriteRegistry>();
    const char* classes[] = {"common", "rare", "very_rare", "epic", "legendary"};
    for (const char* c : classes) bg->itemBGList.push_back(sprites.Get(std::string("cell_bg_") + c));
    bg->itemBGList.push_back(sprites.Get("cell_bg_animal"));
    for (int star = 1; star <= 10; ++star) {
        int cls = star <= 3 ? 0 : star <= 5 ? 1 : star <= 7 ? 2 : star <= 9 ? 3 : 4;
        bg->battleItemBGList.push_back(sprites.Get(std::string("card_bg_") + classes[cls]));
        bg->fadeList.push_back(sprites.Get(std::string("card_fade_") + classes[cls]));
    }
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::GameObject* managerObj = scene.CreateObject("UIManager");
    Registry add(managerObj->AddComponent<UIManager>());

    engine::GameObject* screens = ui::RootCanvas(scene, "ScreenCanvas", 0)->gameObject;
    add.Screen<ScreenHome>(screens);
    add.Screen<ScreenInGame>(screens);
    add.Screen<ScreenInGameMix3>(screens);
    add.Screen<ScreenResult>(screens);
    add.Screen<ScreenCollection>(screens);
    add.Screen<ScreenHomeBattle>(screens);
    add.Screen<ScreenFindOpponent>(screens);
    add.Screen<ScreenInGameBattle>(screens);

    engine::GameObject* popups = ui::RootCanvas(scene, "PopupCanvas", 10)->gameObject;
    add.Popup<PopupSaved>(popups);
    add.Popup<PopupInformation>(popups);
    add.Popup<PopupMessage>(popups);
    add.Popup<PopupMix3>(popups);
    add.Popup<PopupWinLose>(popups);
    add.Popup<PopupCreatureProfile>(popups);
    add.Popup<PopupSetting>(popups);
    add.Popup<PopupStatistics>(popups);
    add.Popup<PopupBackToHome>(popups);
    add.Popup<RateUs>(popups);

    add.Object<BattleGameplayManager>(scene);
    add.Object<MainTutorialController>(scene);

    BuildBackgrounds(scene);
    BuildInternetPopup(scene);
    add.LayoutAll();
}
