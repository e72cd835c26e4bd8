#pragma once
#include <string>

// A creature's two texts, shown by the information popup.
struct CreatureInfo {
    std::string Description;
    std::string Skill;
};
