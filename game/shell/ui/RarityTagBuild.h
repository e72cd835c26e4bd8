#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ui {

// A dark plate with the rarity in light words ("Epic 8"), which tells two rarities apart
// where the star colours alone would not (in greyscale, or for a colour-blind player).
engine::Text* RarityTag(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size);

}  // namespace ui
