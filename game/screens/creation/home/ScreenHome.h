#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/ScreenBase.h"

class ButtonEffectV2;
class MainTutorialController;
struct Mix2AnimalItem;
namespace engine {
class Image;
}

// The screen the game opens on: a showcase of two-animal creatures that changes every two
// seconds, the background music and the ways into creating, the collection, battles, the
// three-animal mode and the settings.
class ScreenHome : public ScreenBase {
public:
    // Names the layout gives and the tutorial and the scripts find (the setting button is
    // ui::kBtnSetting).
    static constexpr const char* kBtnCollection = "btnCollection";
    static constexpr const char* kBtnBattle = "btnBattle";
    static constexpr const char* kBtnMix3 = "btnMix3";
    static constexpr const char* kBattleLock = "SHbtnBattleLock";
    static constexpr const char* kMix3Lock = "SHbtnMix3Lock";
    static constexpr const char* kNothingSavedMessage =
        "You have to create and save some mix animal first!";
    static constexpr float kShowSeconds = 1.f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Image* imgCreature = nullptr;
    ButtonEffectV2* btnCreate = nullptr;
    ButtonEffectV2* btnCollection = nullptr;
    ButtonEffectV2* btnMix3 = nullptr;
    ButtonEffectV2* btnBattle = nullptr;

    MainTutorialController* tutorial = nullptr;
    // The two-animal catalogue in its order, taken at init; the catalogue never changes while
    // the game runs.
    std::vector<const Mix2AnimalItem*> mix2AnimalItemList;
    engine::RoutineHandle showcaseRoutine;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnBtnCreateClick();
    void OnBtnCollectionClick();
    void OnBtnBattleClick();
    void OnBtnMix3Click();
    void OnBtnSettingClick();

    // The showcase, one run after another while the screen is showing.
    engine::Routine IEShowcase();

private:
    void StopShowcase();
};
