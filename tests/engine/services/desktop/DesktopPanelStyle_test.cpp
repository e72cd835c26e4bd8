#include "engine/services/desktop/DesktopPanelStyle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/desktop/DesktopAdUnit.h"
#include "engine/services/desktop/DesktopInAppReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.StepFrame();
}

DesktopPanelStyle GameLike() {
    DesktopPanelStyle s;
    s.cover = "cover";
    s.board = "board_tall";
    s.dialogBoard = "board_wide";
    s.ribbon = "ribbon";
    s.primaryButton = "button_go";
    s.secondaryButton = "button_quiet";
    s.badge = "badge";
    s.strip = "strip";
    s.titleInk = Color::Hex(0x8a3b12);
    s.textInk = Color::Hex(0x5a3a28);
    s.buttonInk = Color::Hex(0xfff0d0);
    s.boldLabels = true;
    return s;
}

std::string SpriteOf(GameObject* root, const char* path) {
    GameObject* go = root ? root->Find(path) : nullptr;
    auto* img = go ? go->GetComponent<Image>() : nullptr;
    return img ? std::string(img->sprite.name) : "<no image at " + std::string(path) + ">";
}

// Every named object of a panel with its place on screen (name paths, as the scripts use).
std::map<std::string, Vec2> Places(GameObject* root) {
    std::map<std::string, Vec2> out;
    std::function<void(GameObject*, const std::string&)> walk = [&](GameObject* go,
                                                                    const std::string& path) {
        for (GameObject* c : go->children()) {
            const std::string p = path.empty() ? c->name : path + "/" + c->name;
            out[p] = c->transform.WorldCenter();
            walk(c, p);
        }
    };
    walk(root, "");
    return out;
}

// The flat panel's objects all stand in the styled one at the same places; the words on a
// button sit on its drawn face, a little above its lip.
void ExpectSamePlaces(GameObject* flat, GameObject* styled) {
    const std::map<std::string, Vec2> flatPlaces = Places(flat), styledPlaces = Places(styled);
    for (const auto& [path, at] : flatPlaces) {
        auto it = styledPlaces.find(path);
        ASSERT_NE(it, styledPlaces.end()) << path << " is gone";
        if (path.ends_with("/label")) continue;
        EXPECT_EQ(it->second.x, at.x) << path;
        EXPECT_EQ(it->second.y, at.y) << path;
    }
}

// A full-screen advertisement shown, loaded first; its countdown runs on.
struct ShownAd {
    ShownAd(Engine& e, AdFormat format, DesktopPanelStyle style)
        : unit(
              e, format,
              [] {
                  return HouseAd{"Night Drake", "creature_pic"};
              },
              std::move(style)) {
        unit.countdownSeconds = 1.f;
        unit.Load({});
        Frames(e, 61);
        unit.Show("test");
    }
    DesktopAdUnit unit;
};

// The game's style puts the panel on its board under its ribbon with its button, and moves
// nothing the flat panel has: every object of the flat panel stands at the same place.
TEST(DesktopPanelStyle, AdvertisementsDrawOnTheGamesBoardAndKeepEveryPlace) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        Engine e;
        ShownAd flat(e, format, {});
        ShownAd styled(e, format, GameLike());
        GameObject* f = flat.unit.view();
        GameObject* s = styled.unit.view();
        ASSERT_NE(f, nullptr);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SpriteOf(s, "adBoard"), "board_tall");
        EXPECT_EQ(SpriteOf(s, "adRibbon"), "ribbon");
        EXPECT_EQ(SpriteOf(s, "adBackdrop"), "cover");
        EXPECT_EQ(SpriteOf(s, "btnAdClose"), "button_go");
        EXPECT_EQ(SpriteOf(s, "adCountdownBadge"), "badge");
        EXPECT_EQ(SpriteOf(f, "btnAdClose"), "") << "the flat look has no sprite";
        EXPECT_EQ(f->Find("adBoard"), nullptr);
        auto* label = s->Find("btnAdClose/label")->GetComponent<Text>();
        EXPECT_EQ(label->color, Color::Hex(0xfff0d0));
        EXPECT_TRUE(label->bold);
        EXPECT_EQ(label->text, format == AdFormat::AppOpen ? "Continue" : "Close");
        EXPECT_EQ(s->Find("txtAdTitle")->GetComponent<Text>()->color, Color::Hex(0x8a3b12));

        ExpectSamePlaces(f, s);
        EXPECT_EQ(s->Find("imgAd")->GetComponent<Image>()->sprite.name, "creature_pic");
    }
}

// The badge goes with the number when the count ends, as the button comes up; the button closes.
TEST(DesktopPanelStyle, TheCountdownBadgeGoesWithTheNumber) {
    Engine e;
    ShownAd ad(e, AdFormat::Rewarded, GameLike());
    int rewards = 0;
    ad.unit.events.onReward = [&] { ++rewards; };
    GameObject* badge = ad.unit.view()->Find("adCountdownBadge");
    GameObject* close = ad.unit.view()->Find("btnAdClose");
    Frames(e, 30);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(ad.unit.view()->Find("txtAdCountdown")->GetComponent<Text>()->text, "1");
    Frames(e, 31);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(ad.unit.view()->Find("txtAdCountdown")->activeSelf());
    EXPECT_TRUE(close->activeSelf());
    close->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(ad.unit.view(), nullptr);
}

TEST(DesktopPanelStyle, TheBannerStripTakesTheStylesStrip) {
    Engine e;
    DesktopAdUnit banner(e, AdFormat::Banner, {}, GameLike());
    banner.Load({});
    Frames(e, 61);
    banner.Show("banner");
    ASSERT_NE(banner.view(), nullptr);
    EXPECT_EQ(SpriteOf(banner.view(), "bannerStrip"), "strip");
}

// The review dialog on the game's wide board with its two buttons; the buttons answer as before.
TEST(DesktopPanelStyle, TheReviewDialogDrawsOnTheGamesBoardAndStillAnswers) {
    Engine e;
    DesktopInAppReview flat(e);
    DesktopInAppReview styled(e, GameLike());
    flat.LaunchReviewFlow({});
    auto op = styled.LaunchReviewFlow({});
    GameObject* f = flat.panel();
    GameObject* s = styled.panel();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SpriteOf(s, "reviewBox"), "board_wide");
    EXPECT_EQ(SpriteOf(s, "reviewBackdrop"), "cover");
    EXPECT_EQ(SpriteOf(s, "reviewBox/btnReviewSubmit"), "button_go");
    EXPECT_EQ(SpriteOf(s, "reviewBox/btnReviewDismiss"), "button_quiet");
    EXPECT_EQ(SpriteOf(f, "reviewBox"), "");
    EXPECT_EQ(s->Find("reviewBox/txtReviewTitle")->GetComponent<Text>()->color,
              Color::Hex(0x8a3b12));
    ExpectSamePlaces(f, s);
    s->Find("reviewBox/btnReviewSubmit")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(styled.lastSubmitted);
    EXPECT_TRUE(op->done);
    EXPECT_TRUE(e.log().Contains("Review panel: submitted"));
    EXPECT_EQ(styled.panel(), nullptr);
}

}  // namespace
