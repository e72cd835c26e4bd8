#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"

struct BattleSlot;
struct Mix2AnimalItem;
class BattleStarController;
namespace engine {
class Image;
class Text;
}  // namespace engine

// A battle card: one creature's picture on its rarity background, its stars and its power.
// In a fight it shows a slot of the battle's state; on the team setup screen it holds the
// creature it shows. Every scene reference may be absent.
class BattleUIItem : public engine::Component {
public:
    engine::Image* imgCreatureBG = nullptr;
    engine::Image* imgFade = nullptr;
    engine::Image* imgCreature = nullptr;
    BattleStarController* battleStarController = nullptr;
    engine::Text* txtPower = nullptr;
    // Dimmed while the card is dragged.
    std::vector<engine::Image*> allImageList;

    CreatureDataInfo infoData;
    CreaturePower powerData;
    const Mix2AnimalItem* creatureData = nullptr;
    bool canShow = false;
    bool isDragging = false;

    const CreatureDataInfo& InfoData() const { return infoData; }
    const CreaturePower& PowerData() const { return powerData; }
    const Mix2AnimalItem* CreatureData() const { return creatureData; }
    bool CanShow() const { return canShow; }
    bool IsDragging() const { return isDragging; }

    // Shows the creature at the given power (copied); a missing argument empties the card, a
    // rarity of 0 hides it but keeps it standing for the creature.
    void SetData(const CreatureDataInfo* info, const CreaturePower* power);
    // Shows a slot of the battle's state: its creature at its power, or nothing.
    void Show(const BattleSlot& slot);
    void SetCanShow(bool show) { canShow = show; }
    void SetDragging(bool dragging) { isDragging = dragging; }
    // Shown exactly when canShow is set.
    void Refresh();
    // canShow cleared and the card hidden: the slot holds no creature.
    void Clear();
    void Disable();
    void Enable();
    void UpdatePower(int newPower);
    // Alive in a fight: standing for a creature with power left.
    bool IsAlive() const;
};
