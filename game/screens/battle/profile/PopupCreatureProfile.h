#pragma once
#include "game/shell/PopupBase.h"

class BattleStarController;
class BattleUIItem;
struct CreatureDataInfo;
struct CreaturePower;
struct Mix2AnimalItem;
namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// One creature as a battle participant: picture, name, stars and power, with a way to its
// description and skill.
class PopupCreatureProfile : public PopupBase {
public:
    engine::Image* imgCreature = nullptr;
    BattleStarController* battleStarController = nullptr;
    engine::Text* txtPower = nullptr;
    engine::Text* txtName = nullptr;
    engine::Transform* board = nullptr;
    // The caller's own objects (cards live for the whole run).
    const CreatureDataInfo* infoData = nullptr;
    const CreaturePower* powerData = nullptr;
    const Mix2AnimalItem* creatureData = nullptr;

    const CreatureDataInfo* InfoData() const { return infoData; }
    const CreaturePower* PowerData() const { return powerData; }
    const Mix2AnimalItem* CreatureData() const { return creatureData; }

    // Fills the popup; the caller shows it afterwards.
    void SetData(const CreatureDataInfo* info, const CreaturePower* power);
    // Fills the popup with the card's creature and shows it (nothing without the popup).
    void Receive(const HandOver& what) override;
    void OnShow() override;
    void OnHide() override;
    void OnBtnInfoClick();
    void OnBtnCloseClick();
};
