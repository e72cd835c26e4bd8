// The share card as the player gets it: drawn by the game's own renderer, in memory, headless.
#include "game/shell/card/ShareCard.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/backend/sdl/SdlPictureMaker.h"
#include "engine/core/Engine.h"
#include "engine/ui/PictureMaker.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

// The catalogues and sprites of the real game, and the picture maker the backends install.
struct CardWorld {
    engine::Engine engine;
    CardWorld() {
        GameOptions options;
        options.headless = true;
        RegisterGameScenes(engine, options);
        engine::SdlOptions sdl;
        sdl.softwareRenderer = true;
        engine::InstallSdlPictureMaker(engine, sdl.Resolved());
    }
    template <class T>
    const T* Asset() {
        for (const auto& a : engine.Get<GameContent>().assets())
            if (auto* t = dynamic_cast<const T*>(a.get())) return t;
        return nullptr;
    }
    const Mix2AnimalItem* Creature(MixType type, int index) {
        if (type == MixType::Mix2) return Asset<Mix2AnimalAsset>()->GetItemByIndex(index);
        return Asset<Mix3AnimalAsset>()->GetItemByIndex(index);
    }
    std::string Draw(const ShareCard::Face& face) {
        ShareCard card;
        card.Layout(face, engine.Get<engine::SpriteRegistry>());
        std::string png, error;
        EXPECT_TRUE(engine.Get<engine::PictureMaker>().DrawPng(card.commands(), ShareCard::kWidth,
                                                               ShareCard::kHeight, png, error))
            << error;
        return png;
    }
};

engine::SurfacePtr Decode(const std::string& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
    engine::SurfacePtr loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!loaded) return nullptr;
    return engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Uint32 At(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Pixels of the box (x0, y0, w, h) where some channel differs by more than `tolerance`.
int Differing(const SDL_Surface* a, const SDL_Surface* b, int x0, int y0, int w, int h,
              int tolerance = 8) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Uint32 p = At(a, x, y), q = At(b, x, y);
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > tolerance) {
                    ++n;
                    break;
                }
        }
    return n;
}

struct Reference {
    MixType type;
    int index;
    const char* file;
};

// A two- and a three-animal creature, each against the card drawn once and kept beside this
// test (CHIMERA_UPDATE_CARDS=1 draws them again, after a change of the card's look).
TEST(ShareCard, MatchesTheCardsKeptForATwoAndAThreeAnimalCreature) {
    CardWorld w;
    for (const Reference& r : {Reference{MixType::Mix2, 1, "card_mix2_1.png"},
                               Reference{MixType::Mix3, 1001, "card_mix3_1001.png"}}) {
        SCOPED_TRACE(r.file);
        const Mix2AnimalItem* creature = w.Creature(r.type, r.index);
        ASSERT_NE(creature, nullptr);
        std::string png, error;
        ASSERT_TRUE(
            ShareCard::RenderPng(w.engine, *creature, r.type, *w.Asset<AnimalAsset>(), png, error))
            << error;
        const fs::path kept = fs::path(CHIMERA_TEST_DIR) / "game/share_sdl/reference" / r.file;
        if (std::getenv("CHIMERA_UPDATE_CARDS")) {
            std::ofstream(kept, std::ios::binary) << png;
            continue;
        }
        engine::SurfacePtr card = Decode(png);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->w, 1080);
        EXPECT_EQ(card->h, 1350);
        std::ifstream in(kept, std::ios::binary);
        const std::string keptPng((std::istreambuf_iterator<char>(in)), {});
        engine::SurfacePtr reference = Decode(keptPng);
        ASSERT_TRUE(reference) << "no card kept at " << kept;
        ASSERT_EQ(reference->w, card->w);
        ASSERT_EQ(reference->h, card->h);
        // Anti-aliased edges may round otherwise on another SDL; the picture may not change.
        EXPECT_LE(Differing(card.get(), reference.get(), 0, 0, card->w, card->h),
                  card->w * card->h / 1000);
    }
}

// The card shows the creature's name in its band and lights as many stars as it is worth:
// a card without the name, or with no star, differs from the real one there and only there.
TEST(ShareCard, ShowsTheNameAndLightsOneStarPerStarValue) {
    CardWorld w;
    const auto* animals = w.Asset<AnimalAsset>();
    for (const Reference& r :
         {Reference{MixType::Mix2, 1, ""}, Reference{MixType::Mix3, 1001, ""}}) {
        const Mix2AnimalItem* creature = w.Creature(r.type, r.index);
        ASSERT_NE(creature, nullptr);
        const ShareCard::Face face = ShareCard::FaceOf(*creature, r.type, *animals);
        SCOPED_TRACE(face.name);
        const int stars = CreatureRarity::StarValueOf(*creature, r.type, *animals);
        EXPECT_EQ(face.stars, stars);
        ASSERT_GT(stars, 0);
        engine::SurfacePtr real = Decode(w.Draw(face));
        ShareCard::Face nameless = face;
        nameless.name.clear();
        engine::SurfacePtr noName = Decode(w.Draw(nameless));
        ShareCard::Face starless = face;
        starless.stars = 0;
        engine::SurfacePtr noStars = Decode(w.Draw(starless));
        ASSERT_TRUE(real && noName && noStars);

        // The name band (595 to 705 from the top) holds the name; nothing else moved.
        EXPECT_GT(Differing(real.get(), noName.get(), 0, 595, 1080, 110), 2000);
        EXPECT_EQ(Differing(real.get(), noName.get(), 0, 0, 1080, 595, 0), 0);
        EXPECT_EQ(Differing(real.get(), noName.get(), 0, 705, 1080, 645, 0), 0);

        // Star slot i is centred at x = 540 + (i - 2) * 120, 755 from the top.
        for (int i = 0; i < ShareCard::kStarSlots; ++i) {
            const int lit =
                Differing(real.get(), noStars.get(), 540 + (i - 2) * 120 - 50, 705, 100, 100);
            EXPECT_EQ(lit > 1500, i < std::min(stars, ShareCard::kStarSlots))
                << "slot " << i << ": " << lit << " pixels differ";
        }
    }
}

TEST(ShareCard, FileNamesKeepToLettersDigitsAndDashes) {
    const engine::LocalDateTime when{2027, 3, 4, 5, 6, 7};
    EXPECT_EQ(ShareCard::CardPath("/d", "Barking Whisker", when),
              fs::path("/d/cards/Barking-Whisker-20270304-050607.png"));
    EXPECT_EQ(ShareCard::CardPath("/d", "../../etc/passwd", when),
              fs::path("/d/cards/etc-passwd-20270304-050607.png"));
    EXPECT_EQ(ShareCard::CardPath("/d", "", when),
              fs::path("/d/cards/creature-20270304-050607.png"));
}

}  // namespace
