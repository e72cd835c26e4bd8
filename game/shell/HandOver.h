#pragma once
#include <string>
#include <variant>

#include "game/content/MixType.h"

struct CreatureDataInfo;
struct CreaturePower;
struct Mix2AnimalItem;

// What one screen hands another it shows by id, as plain values: the receiver takes the kinds
// it knows and ignores the rest, so neither needs the other's class.
namespace handover {

// The result screen: which mode made the creature.
struct MadeBy {
    MixType mixType = MixType::Mix2;
};
// The texts popup: the creature to describe (a three-animal one as its two-animal record).
struct CreatureTexts {
    const Mix2AnimalItem* creature = nullptr;
    bool fromCollection = false;
};
// The message popup's text.
struct Message {
    std::string text;
};
// The win/lose popup: how the fight ended.
struct Outcome {
    bool isWin = false;
};
// The profile popup: a battle card's creature and power.
struct Profile {
    const CreatureDataInfo* info = nullptr;
    const CreaturePower* power = nullptr;
};
// The result screen, after the saved popup closed: the tutorial's next pointer.
struct TutorialAfterSave {};
// The battle screen: the player confirmed leaving the fight for home.
struct BackHome {};
// The settings popup: the user record was replaced (an import); its switches read it again.
struct SettingsReloaded {};

}  // namespace handover

using HandOver =
    std::variant<std::monostate, handover::MadeBy, handover::CreatureTexts, handover::Message,
                 handover::Outcome, handover::Profile, handover::TutorialAfterSave,
                 handover::BackHome, handover::SettingsReloaded>;
