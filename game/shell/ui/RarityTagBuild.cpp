/*
 * Builds the plate with an empty label on it and returns the label, so the caller writes the words
 * later.
 */
#include "game/shell/ui/RarityTagBuild.h"

#include "game/shell/ui/UiBuild.h"

namespace ui {

engine::Text* RarityTag(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::Image* plate =
        Image(parent, "rarityTag", "", pos, size, engine::Color{0.08f, 0.06f, 0.16f, 0.78f});
    plate->raycastTarget = false;
    engine::Text* label = Label(plate->gameObject, "txtRarity", "", {0, 0},
                                {size.x * 0.96f, size.y}, size.y * 0.72f, engine::Color::White());
    label->bold = true;
    label->wrap = false;
    label->autoSize = true;
    // On a tag 50 high the font may shrink from 36 to 22.5 units to fit.
    label->fontSizeMin = size.y * 0.45f;
    label->fontSizeMax = size.y * 0.72f;
    return label;
}

}  // namespace ui
