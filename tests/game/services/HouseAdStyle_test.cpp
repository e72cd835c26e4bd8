/*
 * Checks that the panels of the desktop house advertisement and review dialog are drawn with
 * sprites the game really has. One test looks up each name in the style against the generated
 * sprite list. The other installs the services as a windowed run would, opens both panels and
 * compares the sprites on their images with the style. Both rely on the sprite list loaded in
 * SetUp, and the panels exist to be inspected only after they have been opened.
 */
#include "game/services/HouseAdStyle.h"

#include <gtest/gtest.h>

#include <string>

#include "common/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/DesktopAdUnit.h"
#include "engine/services/desktop/DesktopInAppReview.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/base/GameOptions.h"
#include "game/services/GameServices.h"

namespace {

class HouseAdLook : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is a build product, so a missing file stops the test here with a hint instead
        // of failing later on every name.
        ASSERT_TRUE(
            sprites().LoadFile(std::string(CHIMERA_BINARY_DIR) + "/generated/art/sprites.json"))
            << "build the 'game_art' target (it is part of the default build)";
    }
    engine::SpriteRegistry& sprites() { return e.Get<engine::SpriteRegistry>(); }
    // The sprite of the image at `path` under `root`, checked to be one of the game's own.
    std::string GameSprite(engine::GameObject* root, const char* path) {
        // A null root or a missing child ends in the placeholder text below, which matches no
        // sprite name, so the comparison in the test fails and prints the path instead of
        // crashing.
        engine::GameObject* go = root ? root->Find(path) : nullptr;
        auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
        if (!img) return "<nothing at " + std::string(path) + ">";
        const std::string name(img->sprite.name);
        EXPECT_TRUE(sprites().Has(name))
            << path << " draws " << name << ", not a sprite of the game";
        return name;
    }
    engine::Engine e;
};

// A name the art does not draw would leave a panel blank where its board or button should be.
TEST_F(HouseAdLook, EverySpriteTheStyleNamesIsOneTheGameDraws) {
    const engine::DesktopPanelStyle style = HouseAdStyle();
    // Holds pointers to the style's own strings, so nothing is copied. A sprite field added to the
    // style is checked only once it is listed here.
    for (const std::string* name :
         {&style.cover, &style.board, &style.dialogBoard, &style.ribbon, &style.primaryButton,
          &style.secondaryButton, &style.badge, &style.strip}) {
        EXPECT_FALSE(name->empty());
        EXPECT_TRUE(sprites().Has(*name)) << *name;
    }
}

// A windowed run's house advertisement and review dialog stand on the game's boards.
TEST_F(HouseAdLook, AWindowedRunDrawsItsPanelsWithTheGamesBoards) {
    TempDir data;
    GameOptions options;
    options.dataDir = data.Path().string();
    // A windowed run is what selects the desktop advertisement and review panels, so this must be
    // set before the services are installed. The casts below confirm that choice.
    options.headless = false;
    InstallGameServices(e, options);
    auto& services = e.Get<engine::Services>();
    auto* mediation = dynamic_cast<engine::SimulatedMediationAds*>(&services.mediation());
    ASSERT_NE(mediation, nullptr);
    auto* unit = dynamic_cast<engine::DesktopAdUnit*>(&mediation->simInterstitial());
    ASSERT_NE(unit, nullptr) << "a windowed run shows the house advertisements";
    unit->Load({});
    // A load is not ready at once. At 60 frames a second this is one frame more than a second.
    for (int i = 0; i < 61; ++i) e.StepFrame();
    ASSERT_TRUE(unit->IsReady());
    unit->Show("test");
    const engine::DesktopPanelStyle style = HouseAdStyle();
    // The view is read after Show, when the advertisement is up.
    EXPECT_EQ(GameSprite(unit->view(), "adBoard"), style.board);
    EXPECT_EQ(GameSprite(unit->view(), "btnAdClose"), style.primaryButton);

    auto* review = dynamic_cast<engine::DesktopInAppReview*>(&services.review());
    ASSERT_NE(review, nullptr);
    review->LaunchReviewFlow({});
    // The buttons are children of the box, hence the longer paths in the next two checks.
    EXPECT_EQ(GameSprite(review->panel(), "reviewBox"), style.dialogBoard);
    EXPECT_EQ(GameSprite(review->panel(), "reviewBox/btnReviewSubmit"), style.primaryButton);
    EXPECT_EQ(GameSprite(review->panel(), "reviewBox/btnReviewDismiss"), style.secondaryButton);
}

}  // namespace
