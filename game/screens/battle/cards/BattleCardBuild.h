#pragma once
#include <string>

#include "engine/core/Math.h"

class BattleUIItem;
class DeathCreatureEffect;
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

// The look a card leaves in its slot when its creature dies (hidden until then), built under
// `parent` at the card's place and handed to the card's death effect: the rarity background
// greyed, the picture dimmed under a dark veil, a red cross over it and the creature's name
// where the power stood. The card must draw over it (a layer of its own, or a later sibling).
engine::GameObject* DeadCardLook(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                                 engine::Vec2 size, DeathCreatureEffect* death);

}  // namespace ui
