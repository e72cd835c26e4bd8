#pragma once

// Where a fight stands after a blow (or before the first one).
enum class BattleOutcome { Running, PlayerLost, PlayerWon };
