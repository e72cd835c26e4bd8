#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/content/CreatureInfo.h"

// The description and skill texts of a creature table, checked to cover every data row.
class CreatureTexts {
public:
    // False, with the reason in error, when either text has fewer data lines than rows.
    bool Load(std::string_view description, std::string_view skill, int rows, std::string& error);
    // The texts of data row k (1-based), double quotes removed, nothing else changed.
    CreatureInfo InfoForRow(int row) const;

private:
    std::vector<std::string> description_;
    std::vector<std::string> skill_;
};
