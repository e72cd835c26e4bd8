#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/backend/sdl/SdlScreenshotBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The team setup's inventory with more cards than its view holds, scrolled half way, drawn
// in memory: the cards that leave the view go under the panel's frame and the background,
// never over them.
TEST(GameInventoryFrame, ScrolledCardsStayInsideThePanelsFrame) {
    auto dir = TestFolder("ScrolledCardsStayInsideThePanelsFrame");
    Engine e;
    headless_game::Register(e, dir / "data");
    SdlScreenshotBackend backend{SdlOptions{}};
    ASSERT_TRUE(backend.Init(e));
    e.scenes().LoadScene(0);
    auto* ui = [&]() -> UIManager* {
        for (int i = 0; i < 60 * 15; ++i) {
            auto* m = e.FindObjectOfType<UIManager>();
            if (m && m->FindScreen("ScreenHome") && m->FindScreen("ScreenHome")->isShowing)
                return m;
            e.StepFrame();
        }
        return nullptr;
    }();
    ASSERT_NE(ui, nullptr);
    if (!e.Get<SpriteRegistry>().Has("panel_dark"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";

    DataUser* user = DataManager::Instance()->GetData<DataUser>();
    for (int i = 1; i <= 24; ++i) user->DataSave().savedCreatureList.push_back({i, MixType::Mix2});
    user->SaveData();
    ui->HideScreen<ScreenHome>();
    ScreenHomeBattle* setup = ui->ShowScreen<ScreenHomeBattle>();
    for (int i = 0; i < 60; ++i) e.StepFrame();
    ASSERT_NE(setup->scrollInventory, nullptr);
    setup->scrollInventory->SetVerticalNormalizedPosition(0.5f);
    // The cards coming into view show a row a frame: all of them drawn.
    for (int i = 0; i < 10; ++i) e.StepFrame();

    // Everything of the panel's height beyond the view's: its frame, its see-through margins,
    // and the background just beyond them.
    GameObject* panel = e.FindObject("ScreenHomeBattle/bottomRect");
    GameObject* view = e.FindObject("ScreenHomeBattle/scrollInventory");
    GameObject* content = e.FindObject("ScreenHomeBattle/scrollInventory/content");
    ASSERT_TRUE(panel && view && content);
    const Rect p = panel->transform.WorldBounds(), v = view->transform.WorldBounds();
    const std::vector<std::pair<float, float>> strips = {{v.yMax(), p.yMax() + 20},
                                                         {p.yMin - 20, v.yMin}};
    SdlOffscreenRenderer* shots = backend.offscreen();
    ASSERT_NE(shots, nullptr);
    auto sample = [&](std::vector<Uint32>& out) {
        shots->Render(e);
        for (auto [lo, hi] : strips)
            for (float y = lo + 1; y < hi; y += 3)
                for (float x = p.xMin + 40; x < p.xMax() - 40; x += 6)
                    out.push_back(shots->PixelAt(int(x + 540), int(960 - y)));
    };
    std::vector<Uint32> with, without;
    sample(with);
    content->SetActive(false);
    sample(without);
    content->SetActive(true);
    ASSERT_EQ(with.size(), without.size());
    size_t changed = 0;
    for (size_t i = 0; i < with.size(); ++i) changed += with[i] != without[i];
    EXPECT_EQ(changed, 0u) << "of " << with.size() << " samples on the frame and beyond";
    std::string error;
    EXPECT_TRUE(backend.Screenshot(dir / "inventory.png", error)) << error;
}

}  // namespace
