/*
 * Every late update copies the card's active state, inverted, onto the label and the area's alpha.
 */
#include "game/screens/battle/homebattle/SlotLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void SlotLabel::LateUpdate() {
    if (!card || !label) return;
    const bool on = !card->activeSelf();
    if (label->activeSelf() != on) label->SetActive(on);
    if (area) area->color.a = on ? areaAlpha : 0.f;
}
