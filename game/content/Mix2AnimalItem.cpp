/*
 * Compares a creature's ids with a list or a single animal by linear search.
 */
#include "game/content/Mix2AnimalItem.h"

#include <algorithm>

bool Mix2AnimalItem::HasSameIdList(const std::vector<int>& checkId) const {
    if (checkId.size() != AnimalIds.size()) return false;
    // With ids {1, 2}, checkId {2, 1} passes and {1, 3} fails at 3.
    for (int id : checkId)
        if (!Contains(static_cast<AnimalNameEnum>(id))) return false;
    return true;
}

bool Mix2AnimalItem::Contains(AnimalNameEnum animal) const {
    return std::find(AnimalIds.begin(), AnimalIds.end(), animal) != AnimalIds.end();
}
