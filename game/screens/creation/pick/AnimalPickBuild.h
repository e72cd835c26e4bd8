#pragma once
#include "engine/core/Math.h"

class AnimalPickScreen;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The frame the two- and three-animal mixing screens share, built in scene order by parts so
// a screen can put its own objects between them.
namespace ui {

// The background, the scrolling grid of animal cells (template "cellItem" and its clones,
// bound to OnItemClick) under "scrollContent", and the grid's shape.
void AnimalPickGrid(AnimalPickScreen* self);
// The header and footer bands, which cover the cells that scroll out of the grid's view.
void AnimalPickBands(AnimalPickScreen* self, engine::Color band, engine::Color edge);
// The slot markers (the picks' second places `aside` from the first's, mirrored for the
// second pick) and the first and second slots, the second hidden; the plate sprites.
void AnimalPickSlots(AnimalPickScreen* self, engine::Vec2 aside);
// A slot: its plate and the picture on it, both leaving the pointer to the grid.
engine::Image* AnimalSlot(engine::GameObject* root, const char* holderName, const char* pictureName,
                          engine::Image** picture);
// txtName in the given colour, Next and Create (hidden), Home and Setting.
void AnimalPickButtons(AnimalPickScreen* self, engine::Color nameColor);

}  // namespace ui
