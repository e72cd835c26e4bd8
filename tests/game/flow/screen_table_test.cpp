// The one table of screens against the real game scene: every id reaches its own object.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "engine/core/GameObject.h"

namespace {

// Only the CHIMERA_SCREEN rows yield an entry here and the other two macros expand to nothing, so
// a row added to the table is tested without touching this list. The macros are undefined
// afterwards because the next list includes the same table with other definitions.
constexpr ScreenId kScreens[] = {
#define CHIMERA_SCREEN(id, cls) ScreenId::id,
#define CHIMERA_POPUP(id, cls)
#define CHIMERA_PART(cls)
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART
};
constexpr PopupId kPopups[] = {
#define CHIMERA_SCREEN(id, cls)
#define CHIMERA_POPUP(id, cls) PopupId::id,
#define CHIMERA_PART(cls)
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART
};

TEST(ScreenTable, EveryIdReachesItsObjectInTheGameScene) {
    TempDir dir;
    GameWorld world(dir.Path());
    ASSERT_EQ(world.Run("wait-until 10 shown ScreenHome\n"), 0) << world.Output();
    auto* ui = world.engine.FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->arrScreens.size(), std::size(kScreens));
    EXPECT_EQ(ui->arrPopups.size(), std::size(kPopups));
    // The index i picks both the id and the slot in arrScreens, so a screen that is found by id
    // but mounted out of table order still fails.
    for (size_t i = 0; i < std::size(kScreens); ++i) {
        const std::string name(ClassOf(kScreens[i]));
        ScreenBase* s = ui->Screen(kScreens[i]);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->gameObject->name, name);
        EXPECT_EQ(ui->arrScreens[i], s) << name << " is mounted in table order";
        EXPECT_EQ(s->isShowing, kScreens[i] == ScreenId::Home) << name;
    }
    for (size_t i = 0; i < std::size(kPopups); ++i) {
        const std::string name(ClassOf(kPopups[i]));
        PopupBase* p = ui->Popup(kPopups[i]);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->gameObject->name, name);
        EXPECT_EQ(ui->arrPopups[i], p) << name << " is mounted in table order";
    }
    // Parts have no entry in either list above, so they are looked up by object name.
    for (const char* part : {"BattleGameplayManager", "MainTutorialController"})
        EXPECT_NE(world.engine.FindObject(part), nullptr) << part;
}

}  // namespace
