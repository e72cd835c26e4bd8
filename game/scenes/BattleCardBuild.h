#pragma once
#include <string>

#include "engine/core/Math.h"

class BattleUIItem;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The battle card every battle screen shows: rarity background (the card's own object, which
// takes the pointer), fade overlay, picture, an optional star row along the top and the power
// on a plate at the bottom. Children scale with the card's size (300 x 400 is the art's).
namespace ui {

struct BattleCardParts {
    BattleUIItem* card = nullptr;
    engine::Image* imgPowerPlate = nullptr;  // named "imgCardPower"
};

BattleCardParts BattleCard(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                           engine::Vec2 size, bool withStars = true);

}  // namespace ui
