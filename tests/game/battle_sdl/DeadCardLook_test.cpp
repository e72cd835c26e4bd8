// The fight as drawn: a dead card reads apart from an empty slot in the frame itself.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/backend/sdl/SdlScreenshotBackend.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/battle/FightFlow.h"

namespace {

class DeadCardLook : public FightFlow {
protected:
    void SetUp() override {
        FightFlow::SetUp();
        if (::testing::Test::IsSkipped() || HasFatalFailure()) return;
        backend = std::make_unique<engine::SdlScreenshotBackend>(engine::SdlOptions{});
        ASSERT_TRUE(backend->Init(world->engine));
    }
    void TearDown() override {
        if (backend) backend->Shutdown();
    }
    // The frame's colour at a canvas point (origin at the centre, y up).
    Uint32 Pixel(float x, float y) {
        return backend->offscreen()->PixelAt(int(x + 540), int(960 - y));
    }
    // The share of points of two equal rectangles (one shifted by dx) whose colours differ
    // clearly, sampled on a grid inside both.
    double DifferingShare(const engine::Rect& r, float dx) {
        int samples = 0, differing = 0;
        for (float y = r.yMin + 8; y < r.yMax() - 8; y += 6)
            for (float x = r.xMin + 8; x < r.xMax() - 8; x += 6) {
                const Uint32 a = Pixel(x, y), b = Pixel(x + dx, y);
                int d = 0;
                for (int shift : {0, 8, 16})
                    d += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
                ++samples;
                if (d > 60) ++differing;
            }
        return samples ? double(differing) / samples : 0;
    }
    std::unique_ptr<engine::SdlScreenshotBackend> backend;
};

TEST_F(DeadCardLook, ADeadCardIsDrawnApartFromAnEmptySlot) {
    if (!world->engine.Get<engine::SpriteRegistry>().Has("card_back"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    Fight({300, 300}, {300, 500});
    ASSERT_EQ(Click(PlayerCard(0)), 0);
    ASSERT_EQ(Click(EnemyCard(0)), 0);
    Frames(F(1.8 + 1.0 + 1.1));  // the blow, the plate's fade, the dissolve
    ASSERT_TRUE(Battle().enemyDeathEffect[0]->goDeadLook->activeSelf());
    // The third enemy slot is empty; the two stand a slot's step apart on the same row.
    const engine::Rect dead = Battle().enemyCreatureList[0]->transform()->WorldBounds();
    const engine::Rect empty = Battle().enemyDeathEffect[2]->goCardBack->transform.WorldBounds();
    ASSERT_FLOAT_EQ(dead.height, empty.height);
    backend->offscreen()->Render(world->engine);
    std::string error;
    EXPECT_TRUE(backend->Screenshot(data.Path() / "dead.png", error)) << error;
    EXPECT_GT(DifferingShare(dead, empty.xMin - dead.xMin), 0.4)
        << "a dead card must not look like an empty slot";

    // Without its look the dead slot would be the empty slot again: the look is what shows.
    Battle().enemyDeathEffect[0]->goDeadLook->SetActive(false);
    backend->offscreen()->Render(world->engine);
    EXPECT_LT(DifferingShare(dead, empty.xMin - dead.xMin), 0.1);
}

}  // namespace
