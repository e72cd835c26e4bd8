#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/FindOpponentManager.h"
#include "game/shell/ui/UiMount.h"
#include "game/screens/battle/gameplay/BattleGameplayManager.h"
#include "game/screens/battle/cards/BattleUIItem.h"

namespace {

// The rules' own cards are state only: never drawn, so they have no images.
void Team(BattleGameplayManager* self, const char* field, std::vector<BattleUIItem*>& list) {
    list.clear();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* g = self->gameObject->CreateChild(std::string(field) + "#" + std::to_string(i));
        auto* card = g->AddComponent<BattleUIItem>();
        card->Clear();
        list.push_back(card);
    }
}

}  // namespace

// The battle screen's layout sets damageUIController, as the number is drawn there.
void Layout(BattleGameplayManager* self, const SceneRefs& /*refs*/) {
    self->findOpponentManager =
        self->gameObject->CreateChild("findOpponentManager")->AddComponent<FindOpponentManager>();
    Team(self, "playerCreatureList", self->playerCreatureList);
    Team(self, "enemyCreatureList", self->enemyCreatureList);
}

void MountBattleGameplayManager(UiMount& mount) { mount.Part<BattleGameplayManager>(Layout); }
