/*
 * Connects the fight to key and gamepad focus through callbacks set on a FocusScope. They decide
 * which cards may hold focus, when it returns to the player's row and when it moves on to the
 * enemies. They read the manager at call time, so they follow the fight without being set again.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/ingamebattle/ScreenInGameBattle.h"

namespace {

int IndexOf(const std::vector<BattleUIItem*>& cards, const engine::GameObject* g) {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->gameObject == g) return int(i);
    return -1;
}

}  // namespace

void ScreenInGameBattle::UseKeys(engine::FocusScope& scope) {
    auto choosing = [this] { return manager && manager->isPlayerTurn && !manager->isEndGame; };

    scope.filter = [this, choosing](engine::GameObject* g) {
        const int own = IndexOf(playerCreatureList, g), enemy = IndexOf(enemyCreatureList, g);
        // Whatever is not a card, such as a header button, stays open to focus.
        if (own < 0 && enemy < 0) return true;
        if (!choosing()) return false;
        if (own >= 0) return manager->CanSelectPlayerCreature(own);
        // Enemies can be focused only once an attacker is chosen.
        return manager->attackingCreatureIndex >= 0 && manager->CanSelectEnemyCreature(enemy);
    };

    scope.mainActionsFrom = [this](std::vector<engine::GameObject*>& out) {
        for (BattleUIItem* card : playerCreatureList)
            if (card) out.push_back(card->gameObject);
    };

    // Each turn of the player's starts on their first living card.
    scope.refocus = [this, choosing] {
        const bool now = choosing() && isShowing;
        // True only at the first look after the turn comes on; the next look finds keyTurn_ set
        // and leaves the focus alone.
        const bool began = now && !keyTurn_;
        keyTurn_ = now;
        return began;
    };

    // An attacker chosen: on to the enemies, the first living one.
    scope.afterPress = [this](engine::GameObject* pressed) {
        const int own = IndexOf(playerCreatureList, pressed);
        // A press that withdrew the attacker leaves -1 in the manager, so focus stays on the card.
        if (own < 0 || !manager || manager->attackingCreatureIndex != own) return;
        auto& nav = engine().Get<engine::FocusNavigator>();
        for (size_t i = 0; i < enemyCreatureList.size(); ++i)
            if (manager->CanSelectEnemyCreature(int(i)) &&
                nav.CanFocus(enemyCreatureList[i]->gameObject)) {
                nav.SetFocus(enemyCreatureList[i]->gameObject);
                return;
            }
    };
}
