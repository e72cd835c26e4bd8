#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/creation/information/PopupInformation.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Where a text's lines land, in the units of an ancestor (the button or the board).
struct Drawn {
    float left = 0, right = 0, bottom = 0, top = 0;
    int lines = 0;
    float boxHeight = 0, linesHeight = 0;
};

// The game's scenes up to the home screen, measured with the fonts the window draws with, at
// one pixel a canvas unit (the full-size frame).
class GameTextFit : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        options = SdlOptions{}.Resolved();
        texts = std::make_unique<SdlTextCache>(renderer.get(), options.fontPath,
                                               options.boldFontPath, e.log());
        if (!texts->ok()) GTEST_SKIP() << "the DejaVu fonts are not installed";

        headless_game::Register(e, dir / "data");
        e.scenes().LoadScene(0);
        ASSERT_TRUE(headless_game::StepUntilHome(e));
        if (!e.Get<SpriteRegistry>().Has("button_green"))
            GTEST_SKIP() << "the generated art is not built (target game_art)";
    }
    void TearDown() override {
        texts.reset();
        for (auto& [key, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
        renderer.reset();
        surface.reset();
        TTF_Quit();
    }
    // Every screen and popup root with all it holds, shown or not.
    template <class T>
    std::vector<T*> All() {
        std::vector<GameObject*> roots;
        for (CanvasGroup* group : e.FindObjectsOfType<CanvasGroup>()) {
            GameObject* g = group->gameObject;
            while (g->parent()) g = g->parent();
            if (std::find(roots.begin(), roots.end(), g) == roots.end()) roots.push_back(g);
        }
        std::vector<T*> out;
        for (GameObject* root : roots)
            for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
        return out;
    }
    TTF_Font* Font(int px, bool bold) {
        long key = px * 2 + (bold ? 1 : 0);
        for (auto& [k, f] : fonts)
            if (k == key) return f;
        TTF_Font* f =
            TTF_OpenFont((bold ? options.boldFontPath : options.fontPath).string().c_str(), px);
        fonts.emplace_back(key, f);
        return f;
    }
    // The text as the window lays it out (best fit included), placed in the space of `frame`
    // by the local positions on the way up (the layouts place, they do not scale).
    Drawn Measure(const Text& t, const GameObject* frame) {
        const Transform& tr = t.gameObject->transform;
        Vec2 centre{0, 0};
        for (const GameObject* g = t.gameObject; g && g != frame; g = g->parent()) {
            centre.x += g->transform.localPosition.x;
            centre.y += g->transform.localPosition.y;
        }
        Rect box = tr.rect();
        box.xMin += centre.x;
        box.yMin += centre.y;

        SdlTextCache::Request r;
        r.text = t.text;
        r.style = t;  // the label's style, as the draw list hands it on
        r.boxWidth = box.width;
        r.boxHeight = box.height;
        float size = t.autoSize ? texts->FitSize(r) : t.fontSize;
        int px = std::max(1, int(std::lround(size)));
        TTF_Font* font = Font(px, t.bold);
        auto lines =
            texts->Layout(t.text, px, t.bold, t.wrap ? int(std::floor(box.width + 0.5f)) : 0);
        int widest = 0;
        for (const std::string& l : lines) {
            int w = 0, h = 0;
            if (!l.empty() && font && TTF_SizeUTF8(font, l.c_str(), &w, &h) == 0)
                widest = std::max(widest, w);
        }
        Drawn d;
        d.lines = int(lines.size());
        d.linesHeight = float(d.lines * (font ? TTF_FontLineSkip(font) : px));
        d.boxHeight = box.height;
        int h = int(t.alignment) % 3;  // 0 left, 1 centre, 2 right
        d.left = h == 0 ? box.xMin : h == 1 ? box.Center().x - widest / 2.f : box.xMax() - widest;
        d.right = d.left + widest;
        int v = int(t.alignment) / 3;  // 0 top, 1 middle, 2 bottom
        d.top = v == 0   ? box.yMax()
                : v == 1 ? box.Center().y + d.linesHeight / 2
                         : box.yMin + d.linesHeight;
        d.bottom = d.top - d.linesHeight;
        return d;
    }
    static std::string PathOf(const GameObject* g) {
        std::string p;
        for (; g; g = g->parent()) p = g->name + (p.empty() ? "" : "/" + p);
        return p;
    }

    Engine e;
    std::filesystem::path dir;
    SdlOptions options;
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlTextCache> texts;
    std::vector<std::pair<long, TTF_Font*>> fonts;
};

// The visible face of a "button" sprite (tools/artgen): a margin of a tenth of the sprite's
// height on each side, then round ends; a label may reach three quarters of the way into them.
float FaceWidth(const Image& img) {
    const float w0 = float(img.sprite.width), h0 = float(img.sprite.height);
    const float m = std::min(w0, h0) * 0.1f, r = (h0 - 2 * m) * 0.42f;
    return (w0 - 2 * m - 2 * r * 0.25f) / w0 * img.gameObject->transform.sizeDelta.x;
}

// The soft inner border line of a "panel" sprite (tools/artgen), in the layout's units.
Vec2 FrameInset(const Image& img) {
    const float w0 = float(img.sprite.width), h0 = float(img.sprite.height);
    const float m = std::min(w0, h0) * 0.035f;
    const float rim = std::min(w0 - 2 * m, h0 - 2 * m) * 0.025f;
    const Vec2 size = img.gameObject->transform.sizeDelta;
    return {(m + rim * 2.2f) / w0 * size.x, (m * 0.6f + rim * 2.2f) / h0 * size.y};
}

bool IsPillButton(const Image& img) {
    std::string_view s = img.sprite.name;
    return s.rfind("button_", 0) == 0 && s.rfind("button_round", 0) != 0 && img.sprite.width > 0;
}

bool IsPanel(const Image& img) {
    return (img.sprite.name == "panel_board" || img.sprite.name == "panel_small") &&
           img.sprite.width > 0;
}

TEST_F(GameTextFit, EveryButtonLabelStaysOnItsButtonsFace) {
    int checked = 0;
    for (Button* b : All<Button>()) {
        auto* img = b->gameObject->GetComponent<Image>();
        if (!img || !IsPillButton(*img)) continue;
        for (GameObject* ch : b->gameObject->children()) {
            auto* t = ch->GetComponent<Text>();
            if (!t || t->text.empty()) continue;
            Drawn d = Measure(*t, b->gameObject);
            const float half = FaceWidth(*img) / 2;
            EXPECT_GE(d.left, -half) << PathOf(ch) << " \"" << t->text << "\"";
            EXPECT_LE(d.right, half) << PathOf(ch) << " \"" << t->text << "\"";
            EXPECT_EQ(d.lines, 1) << PathOf(ch) << " \"" << t->text << "\"";
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
}

// Static texts as laid out, and the information popup filled with every creature's texts.
TEST_F(GameTextFit, EveryTextOnAPopupBoardStaysInsideTheBoardsFrame) {
    auto check = [&](const Text& t, const Image& board) {
        // Titles sit on the ribbon; button labels go with their buttons, which may straddle the
        // rim.
        if (t.text.empty() || t.gameObject->name == "txtTitle") return;
        if (t.gameObject->parent() && t.gameObject->parent()->GetComponent<Button>()) return;
        const Vec2 in = FrameInset(board);
        const Vec2 half = board.gameObject->transform.sizeDelta * 0.5f;
        Drawn d = Measure(t, board.gameObject);
        std::string what = PathOf(t.gameObject) + " \"" + t.text.substr(0, 40) + "\"";
        EXPECT_GE(d.left, -half.x + in.x) << what;
        EXPECT_LE(d.right, half.x - in.x) << what;
        EXPECT_LE(d.linesHeight, d.boxHeight + 1) << what;
        EXPECT_LE(d.top, half.y - in.y) << what;
        EXPECT_GE(d.bottom, -half.y + in.y) << what;
    };
    auto boardOf = [](const Text& t) -> const Image* {
        for (GameObject* g = t.gameObject->parent(); g; g = g->parent())
            if (auto* img = g->GetComponent<Image>(); img && IsPanel(*img)) return img;
        return nullptr;
    };
    int checked = 0;
    for (Text* t : All<Text>())
        if (const Image* board = boardOf(*t)) {
            check(*t, *board);
            ++checked;
        }
    EXPECT_GT(checked, 15);

    auto* info = UIManager::Instance()->GetPopup<PopupInformation>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->txtDescription, nullptr);
    const Image* board = boardOf(*info->txtDescription);
    ASSERT_NE(board, nullptr);
    auto* data = DataManager::Instance();
    std::vector<const Mix2AnimalItem*> creatures;
    for (const auto& c : data->GetAsset<Mix2AnimalAsset>()->GetListCreature())
        creatures.push_back(&c);
    for (const auto& c : data->GetAsset<Mix3AnimalAsset>()->GetListCreature())
        creatures.push_back(&c);
    ASSERT_GT(creatures.size(), 100u);
    for (const Mix2AnimalItem* c : creatures) {
        info->SetData(c, false);
        check(*info->txtDescription, *board);
        check(*info->txtSkill, *board);
        if (HasFailure()) break;  // one creature's report is enough
    }
}

}  // namespace

namespace {

// At the window's default size every text the game shows, at the size it is drawn (best fit
// included), is at least 12 pixels tall, so nothing shrinks below what reads on a desktop.
TEST_F(GameTextFit, EveryTextReadsAtTheDefaultWindowSize) {
    const float pixelsPerUnit = float(options.windowWidth) / 1080.f;
    int checked = 0;
    for (Text* t : All<Text>()) {
        if (t->text.empty()) continue;
        SdlTextCache::Request r;
        r.text = t->text;
        r.style = *t;
        r.boxWidth = t->gameObject->transform.rect().width;
        r.boxHeight = t->gameObject->transform.rect().height;
        const float size = t->autoSize ? texts->FitSize(r) : t->fontSize;
        EXPECT_GE(size * pixelsPerUnit, 12.f) << PathOf(t->gameObject) << " \"" << t->text << "\"";
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

}  // namespace
