#pragma once
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/base/MonoSingleton.h"

// The background sprites of item cells and battle cards, by rarity.
class BG : public MonoSingleton<BG> {
public:
    std::vector<engine::Sprite> itemBGList;
    std::vector<engine::Sprite> battleItemBGList;
    std::vector<engine::Sprite> fadeList;

    // An index outside the list gives an empty sprite and a log error.
    engine::Sprite GetBG(int index) const;
    engine::Sprite GetLastBG() const;
    engine::Sprite GetBattleBG(int index) const;
    engine::Sprite GetFade(int index) const;

private:
    engine::Sprite At(const std::vector<engine::Sprite>& list, int index, const char* what) const;
};
