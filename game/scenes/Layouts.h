#pragma once

// Each screen, popup and game-play object of the game scene is laid out by its own function,
// in game/scenes/layouts/<Class>Layout.cpp. The scene calls them in scene order after every
// screen and popup exists, so a layout may wire references to the others (SceneRefs).

class ScreenHome;
class ScreenInGame;
class ScreenInGameMix3;
class ScreenResult;
class ScreenCollection;
class ScreenHomeBattle;
class ScreenFindOpponent;
class ScreenInGameBattle;
class PopupSaved;
class PopupInformation;
class PopupMessage;
class PopupMix3;
class PopupWinLose;
class PopupCreatureProfile;
class PopupSetting;
class PopupBackToHome;
class RateUs;
class MainTutorialController;
class BattleGameplayManager;
class UIManager;

// What a layout may reach besides its own object: the manager and its lists of screens and
// popups, in scene order.
struct SceneRefs {
    UIManager* manager = nullptr;
    template <class T>
    T* Find() const;
};

void Layout(ScreenHome* self, const SceneRefs& refs);
void Layout(ScreenInGame* self, const SceneRefs& refs);
void Layout(ScreenInGameMix3* self, const SceneRefs& refs);
void Layout(ScreenResult* self, const SceneRefs& refs);
void Layout(ScreenCollection* self, const SceneRefs& refs);
void Layout(ScreenHomeBattle* self, const SceneRefs& refs);
void Layout(ScreenFindOpponent* self, const SceneRefs& refs);
void Layout(ScreenInGameBattle* self, const SceneRefs& refs);
void Layout(PopupSaved* self, const SceneRefs& refs);
void Layout(PopupInformation* self, const SceneRefs& refs);
void Layout(PopupMessage* self, const SceneRefs& refs);
void Layout(PopupMix3* self, const SceneRefs& refs);
void Layout(PopupWinLose* self, const SceneRefs& refs);
void Layout(PopupCreatureProfile* self, const SceneRefs& refs);
void Layout(PopupSetting* self, const SceneRefs& refs);
void Layout(PopupBackToHome* self, const SceneRefs& refs);
void Layout(RateUs* self, const SceneRefs& refs);
void Layout(MainTutorialController* self, const SceneRefs& refs);
void Layout(BattleGameplayManager* self, const SceneRefs& refs);

#include "game/scenes/SceneRefs.inl"
