#pragma once
#include <optional>

#include "game/battle/BattleBlow.h"

class BattleGameplayManager;
class DamageUIController;
namespace engine {
class Transform;
}

// A blow as the player meets it: the rules strike, then a knock-out's sound, the vibration
// (when the player keeps it on), the damage number over the struck card and the fight sound.
// Nothing shows when the rules have no blow to strike.
std::optional<BattleBlow> ShowBlow(BattleGameplayManager& rules, DamageUIController* damage,
                                   engine::Transform* struck);
