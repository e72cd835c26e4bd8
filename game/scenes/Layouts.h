#pragma once

// Each screen, popup and game-play object of the game scene is laid out by its own function,
// in game/scenes/layouts/<Class>Layout.cpp, declared here in one line. The scene calls them in
// scene order after every screen and popup exists, so a layout may wire references to the
// others (SceneRefs).

class UIManager;

// What a layout may reach besides its own object: the manager and its lists of screens and
// popups, in scene order.
struct SceneRefs {
    UIManager* manager = nullptr;
    template <class T>
    T* Find() const;
};

void Layout(class ScreenHome* self, const SceneRefs& refs);
void Layout(class ScreenInGame* self, const SceneRefs& refs);
void Layout(class ScreenInGameMix3* self, const SceneRefs& refs);
void Layout(class ScreenResult* self, const SceneRefs& refs);
void Layout(class ScreenCollection* self, const SceneRefs& refs);
void Layout(class ScreenHomeBattle* self, const SceneRefs& refs);
void Layout(class ScreenFindOpponent* self, const SceneRefs& refs);
void Layout(class ScreenInGameBattle* self, const SceneRefs& refs);
void Layout(class PopupSaved* self, const SceneRefs& refs);
void Layout(class PopupInformation* self, const SceneRefs& refs);
void Layout(class PopupMessage* self, const SceneRefs& refs);
void Layout(class PopupMix3* self, const SceneRefs& refs);
void Layout(class PopupWinLose* self, const SceneRefs& refs);
void Layout(class PopupCreatureProfile* self, const SceneRefs& refs);
void Layout(class PopupSetting* self, const SceneRefs& refs);
void Layout(class PopupBackToHome* self, const SceneRefs& refs);
void Layout(class PopupStatistics* self, const SceneRefs& refs);
void Layout(class RateUs* self, const SceneRefs& refs);
void Layout(class MainTutorialController* self, const SceneRefs& refs);
void Layout(class BattleGameplayManager* self, const SceneRefs& refs);

#include "game/scenes/SceneRefs.inl"
