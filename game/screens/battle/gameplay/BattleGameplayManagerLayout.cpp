#include "engine/core/GameObject.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/battle/FindOpponentManager.h"
#include "game/shell/ui/UiMount.h"

// The rules keep their teams as values; only the opponent search is an object of theirs.
void Layout(BattleGameplayManager* self, const SceneRefs& /*refs*/) {
    self->findOpponentManager =
        self->gameObject->CreateChild("findOpponentManager")->AddComponent<FindOpponentManager>();
}

void MountBattleGameplayManager(UiMount& mount) {
    mount.Part<BattleGameplayManager>(Layout);
}
