#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A card's star row: up to five yellow stars, and red stars for a rarity above 5.
class BattleStarController : public engine::Component {
public:
    std::vector<engine::GameObject*> yellowStarList;
    std::vector<engine::GameObject*> redStarList;
    // When above 0, the shown stars are centred on the row this far apart (the row's layout).
    float spacing = 0.f;

    // 1 to 5 shows that many yellow stars; above 5 shows the excess as red stars; 0 or less none.
    void SetStar(int value);
};
