/*
 * Lets the rules strike first, then plays the blow's feedback from the result and hands that same
 * result back to the caller.
 */
#include "game/screens/battle/ingamebattle/BattleBlowShow.h"

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/data/DataUser.h"
#include "game/screens/battle/cards/DamageUIController.h"
#include "game/shell/ScreenCalls.h"

namespace {
constexpr int kVibrateMilliseconds = 500;
}

std::optional<BattleBlow> ShowBlow(BattleGameplayManager& rules, DamageUIController* damage,
                                   engine::Transform* struck) {
    const std::optional<BattleBlow> blow = rules.Strike();
    if (!blow) return blow;
    // A deadly blow plays two sounds: Die here and Fight after the damage number.
    if (blow->kills) shell::PlaySound(AudioType::Die);
    // Without a user there is no vibration, but the number and sounds still follow.
    DataUser* user = shell::User();
    if (user && user->HasVibration())
        rules.engine().Get<engine::HapticsService>().Vibrate(kVibrateMilliseconds);
    if (damage) damage->ShowDamage(struck, blow->damage);
    shell::PlaySound(AudioType::Fight);
    return blow;
}
