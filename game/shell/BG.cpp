/*
 * Hands out background sprites from three lists, all through one bounds check, so a bad index
 * gives an empty sprite.
 */
#include "game/shell/BG.h"

#include <string>

engine::Sprite BG::At(const std::vector<engine::Sprite>& list, int index, const char* what) const {
    if (index < 0 || size_t(index) >= list.size()) {
        engine().log().Error(std::string("BG: no ") + what + " sprite at " + std::to_string(index));
        return {};
    }
    return list[size_t(index)];
}

engine::Sprite BG::GetBG(int index) const {
    return At(itemBGList, index, "item");
}
engine::Sprite BG::GetLastBG() const {
    // An empty list makes the index -1, which At refuses and logs like any other bad index.
    return At(itemBGList, int(itemBGList.size()) - 1, "item");
}
engine::Sprite BG::GetBattleBG(int index) const {
    return At(battleItemBGList, index, "battle");
}
engine::Sprite BG::GetFade(int index) const {
    return At(fadeList, index, "fade");
}
