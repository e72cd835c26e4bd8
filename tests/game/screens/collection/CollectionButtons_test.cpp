#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/screens/collection/CollectionFlow.h"

namespace {

using CollectionButtons = CollectionFlow;

// Whether two rectangles come closer than `gap` on both axes (touching or overlapping counts).
bool TooClose(const engine::Rect& a, const engine::Rect& b, float gap) {
    return a.xMin < b.xMax() + gap && b.xMin < a.xMax() + gap && a.yMin < b.yMax() + gap &&
           b.yMin < a.yMax() + gap;
}

// With a creature selected every button of the screen is up (Delete, Info, Share, Stats, the
// tabs, the header's, the cells): none touches another, so a tap never lands between two and
// each reads as its own.
TEST_F(CollectionButtons, NoTwoButtonsTouchWithACreatureSelected) {
    constexpr float kMinGap = 12.f;
    StartGame(Record(List({{1, 0}, {2, 0}, {1001, 1}}), "[]"));
    Run("click " + Cell(0) + "\nwait 0.5\n");
    ASSERT_TRUE(Screen().goBtnInfo->activeInHierarchy());
    std::vector<engine::Button*> buttons;
    for (engine::Button* b : Screen().gameObject->GetComponentsInChildren<engine::Button>())
        if (b->gameObject->activeInHierarchy()) buttons.push_back(b);
    std::vector<std::string> names;
    for (engine::Button* b : buttons) names.push_back(b->gameObject->name);
    for (const char* wanted : {"goBtnDelete", "goBtnInfo", "btnShare", "btnStatistics"})
        ASSERT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;

    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(TooClose(buttons[i]->transform()->WorldBounds(),
                                  buttons[j]->transform()->WorldBounds(), kMinGap))
                << names[i] << " and " << names[j] << " stand closer than " << kMinGap;
}

}  // namespace
