#include "game/scenes/GameScene.h"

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
#include "game/screens/prompts/RateUs.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/shell/BG.h"
#include "game/shell/PopupInternetConnection.h"
#include "game/shell/UIManager.h"

namespace {

template <class T>
T* AddScreen(engine::GameObject* canvas, UIManager* manager) {
    engine::CanvasGroup* group = ui::Group(canvas, engine::TypeNameOf(typeid(T)));
    T* screen = group->gameObject->template AddComponent<T>();
    screen->cvGroup = group;
    manager->arrScreens.push_back(screen);
    return screen;
}

template <class T>
T* AddPopup(engine::GameObject* canvas, UIManager* manager) {
    engine::CanvasGroup* group = ui::Group(canvas, engine::TypeNameOf(typeid(T)));
    T* popup = group->gameObject->template AddComponent<T>();
    popup->canvasGroup = group;
    manager->arrPopups.push_back(popup);
    return popup;
}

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

void LayoutAll(const SceneRefs& refs) {
    Layout(refs.Find<ScreenHome>(), refs);
    Layout(refs.Find<ScreenInGame>(), refs);
    Layout(refs.Find<ScreenInGameMix3>(), refs);
    Layout(refs.Find<ScreenResult>(), refs);
    Layout(refs.Find<ScreenCollection>(), refs);
    Layout(refs.Find<ScreenHomeBattle>(), refs);
    Layout(refs.Find<ScreenFindOpponent>(), refs);
    Layout(refs.Find<ScreenInGameBattle>(), refs);
    Layout(refs.Find<PopupSaved>(), refs);
    Layout(refs.Find<PopupInformation>(), refs);
    Layout(refs.Find<PopupMessage>(), refs);
    Layout(refs.Find<PopupMix3>(), refs);
    Layout(refs.Find<PopupWinLose>(), refs);
    Layout(refs.Find<PopupCreatureProfile>(), refs);
    Layout(refs.Find<PopupSetting>(), refs);
    Layout(refs.Find<PopupBackToHome>(), refs);
    Layout(refs.Find<RateUs>(), refs);
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::GameObject* managerObj = scene.CreateObject("UIManager");
    auto* manager = managerObj->AddComponent<UIManager>();

    engine::GameObject* screens = ui::RootCanvas(scene, "ScreenCanvas", 0)->gameObject;
    AddScreen<ScreenHome>(screens, manager);
    AddScreen<ScreenInGame>(screens, manager);
    AddScreen<ScreenInGameMix3>(screens, manager);
    AddScreen<ScreenResult>(screens, manager);
    AddScreen<ScreenCollection>(screens, manager);
    AddScreen<ScreenHomeBattle>(screens, manager);
    AddScreen<ScreenFindOpponent>(screens, manager);
    AddScreen<ScreenInGameBattle>(screens, manager);

    engine::GameObject* popups = ui::RootCanvas(scene, "PopupCanvas", 10)->gameObject;
    AddPopup<PopupSaved>(popups, manager);
    AddPopup<PopupInformation>(popups, manager);
    AddPopup<PopupMessage>(popups, manager);
    AddPopup<PopupMix3>(popups, manager);
    AddPopup<PopupWinLose>(popups, manager);
    AddPopup<PopupCreatureProfile>(popups, manager);
    AddPopup<PopupSetting>(popups, manager);
    AddPopup<PopupBackToHome>(popups, manager);
    AddPopup<RateUs>(popups, manager);

    auto* battle = scene.CreateObject("BattleGameplayManager")->AddComponent<BattleGameplayManager>();
    auto* tutorial = scene.CreateObject("MainTutorialController")->AddComponent<MainTutorialController>();

    BuildBackgrounds(scene);
    BuildInternetPopup(scene);

    // Every object exists now, so each layout can wire what it refers to.
    SceneRefs refs{manager};
    LayoutAll(refs);
    Layout(battle, refs);
    Layout(tutorial, refs);
}
