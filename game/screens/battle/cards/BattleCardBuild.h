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

// A team's row of three cards, as the matchmaking and the battle screens both show it, so the
// rows stand where the other screen left them.
constexpr engine::Vec2 kTeamCard{280, 373};
constexpr float kTeamCardX[] = {-330.f, 0.f, 330.f};

struct BattleCardParts {
    BattleUIItem* card = nullptr;
    engine::Image* imgPowerPlate = nullptr;  // named "imgCardPower"
};

BattleCardParts BattleCard(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                           engine::Vec2 size, bool withStars = true);

}  // namespace ui
