/*
 * Checks how a scene of canvases, groups and graphics becomes a flat, ordered list of draw
 * commands. Each test lays out objects with the fixture's helpers, builds the list and reads the
 * commands back by object name or in order. The cases cover drawing order, inherited transparency,
 * what is left out, and the geometry and settings carried by images, text, effects and particles.
 * The helpers build the list again on each call, so a scene change shows in the next lookup.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class DrawListTest : public UiFixture {
protected:
    // Rebuilds the list and gives the object names in drawing order, so one comparison checks both
    // what is drawn and when.
    std::vector<std::string> Names() {
        list.Build(e);
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands()) out.push_back(c.object->name);
        return out;
    }
    // Returns the first command of that name, or null if nothing by that name is drawn. The
    // pointer leads into the list's own storage, so use it before the next build, which Names()
    // and Find() both start.
    const DrawCommand* Find(const std::string& name) {
        list.Build(e);
        for (const DrawCommand& c : list.commands())
            if (c.object->name == name) return &c;
        return nullptr;
    }
    // Kept for the whole test so that repeated builds go through the same storage.
    DrawList list;
};

TEST_F(DrawListTest, OrderIsSortingOrderThenHierarchy) {
    Canvas* top = MakeCanvas("top", 2);
    Canvas* mid = MakeCanvas("mid", 1);
    Canvas* midToo = MakeCanvas("midToo", 1);
    MakeImage(top->gameObject, "t", {0, 0}, {10, 10});
    Image* m = MakeImage(mid->gameObject, "m", {0, 0}, {10, 10});
    MakeImage(m->gameObject, "mChild", {0, 0}, {10, 10});
    MakeImage(mid->gameObject, "m2", {0, 0}, {10, 10});
    MakeImage(midToo->gameObject, "mt", {0, 0}, {10, 10});
    // A nested layer lifted above everything, and a nested canvas drawn in its parent's turn.
    Canvas* lifted = MakeCanvas("lifted", 3, m->gameObject, true);
    MakeImage(lifted->gameObject, "l", {0, 0}, {10, 10});
    // Without overrideSorting the 99 is ignored, and "i" comes right after its sibling "mChild".
    Canvas* inline_ = MakeCanvas("inline", 99, m->gameObject, false);
    MakeImage(inline_->gameObject, "i", {0, 0}, {10, 10});
    // The canvases at order 1 come first, "mid" before "midToo" because it was created earlier,
    // then "t" at 2 and "l" at 3. Inside a canvas a parent comes before its children, and a whole
    // branch before the next sibling, so "m2" waits for everything under "m".
    EXPECT_EQ(Names(), (std::vector<std::string>{"m", "mChild", "i", "m2", "mt", "t", "l"}));
    for (const DrawCommand& c : list.commands()) {
        if (c.object->name == "l") {
            EXPECT_EQ(c.sortingOrder, 3);
        }
    }
}

TEST_F(DrawListTest, AlphaMultipliesDownNestedGroups) {
    Canvas* c = MakeCanvas("c", 0);
    c->gameObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* panel = MakeRect(c->gameObject, "panel", {0, 0}, {100, 100});
    auto* inner = panel->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    Image* img = MakeImage(panel, "img", {0, 0}, {10, 10});
    img->color = {1, 0, 0, 0.8f};
    Image* outer = MakeImage(c->gameObject, "outer", {0, 0}, {10, 10});
    // A lifted layer inside the faded panel fades with it.
    Canvas* lifted = MakeCanvas("lifted", 5, panel, true);
    MakeImage(lifted->gameObject, "liftedImg", {0, 0}, {10, 10});

    // 0.5 from the canvas * 0.5 from the panel * 0.8 of its own = 0.2. Only alpha is scaled, so
    // red stays at 1.
    EXPECT_FLOAT_EQ(Find("img")->color.a, 0.2f);
    EXPECT_FLOAT_EQ(Find("img")->color.r, 1.f);
    EXPECT_FLOAT_EQ(Find("outer")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Find("liftedImg")->color.a, 0.25f);

    inner->ignoreParentGroups = true;
    // The canvas group drops out, leaving 0.5 * 0.8.
    EXPECT_FLOAT_EQ(Find("img")->color.a, 0.4f);
    inner->ignoreParentGroups = false;
    inner->SetEnabled(false);  // a disabled group does nothing
    // The same 0.4 by another route: now the panel's own group drops out and the canvas's 0.5
    // counts again.
    EXPECT_FLOAT_EQ(Find("img")->color.a, 0.4f);
    (void)outer;
}

TEST_F(DrawListTest, SkipsHiddenGroupsInactiveObjectsAndInvisibleGraphics) {
    Canvas* c = MakeCanvas("c", 0);
    GameObject* screen = MakeRect(c->gameObject, "screen", {0, 0}, {100, 100});
    auto* group = screen->AddComponent<CanvasGroup>();
    MakeImage(screen, "onScreen", {0, 0}, {10, 10});
    Canvas* lifted = MakeCanvas("lifted", 5, screen, true);
    MakeImage(lifted->gameObject, "liftedImg", {0, 0}, {10, 10});
    Image* clear = MakeImage(c->gameObject, "clear", {0, 0}, {10, 10});
    clear->color.a = 0;
    Image* off = MakeImage(c->gameObject, "off", {0, 0}, {10, 10});
    off->gameObject->SetActive(false);
    Image* disabled = MakeImage(c->gameObject, "disabled", {0, 0}, {10, 10});
    disabled->SetEnabled(false);
    // Zero alpha, an inactive object and a disabled component each keep an image out of the list
    // altogether.
    EXPECT_EQ(Names(), (std::vector<std::string>{"onScreen", "liftedImg"}));
    group->alpha = 0;
    // The lifted canvas sorts on its own, yet it still hides with the group it sits in.
    EXPECT_TRUE(Names().empty());
    // A group that ignores its parents shows again inside the hidden one.
    GameObject* badge = MakeRect(screen, "badgeRoot", {0, 0}, {10, 10});
    badge->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    MakeImage(badge, "badge", {0, 0}, {10, 10});
    // Zero alpha on a group must not end the walk below it, because a group further down may
    // ignore its parents. The two older images stay hidden.
    EXPECT_EQ(Names(), (std::vector<std::string>{"badge"}));
}

TEST_F(DrawListTest, ImageCommandCarriesGeometrySpriteAndFill) {
    e.Get<SpriteRegistry>().Register("bar", 200, 50);
    Canvas* c = MakeCanvas("c", 0);
    Image* img = MakeImage(c->gameObject, "bar", {100, 200}, {10, 10});
    img->SetSprite("bar");
    // Takes the size from the registered sprite, so the 10 x 10 rectangle becomes 200 x 50. Around
    // the centre (100, 200) that spans x 0 to 200 and y 175 to 225, which the corners below
    // confirm.
    img->SetNativeSize();
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = Image::Origin360Top;
    img->fillAmount = 0.3f;
    const DrawCommand* cmd = Find("bar");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->kind, DrawCommand::Kind::Image);
    EXPECT_EQ(cmd->sprite, "bar");
    EXPECT_EQ(cmd->spriteWidth, 200);
    EXPECT_EQ(cmd->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(cmd->fillOrigin, 2);
    EXPECT_FLOAT_EQ(cmd->fillAmount, 0.3f);
    // Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_EQ(cmd->corners[0], Vec2(0, 175));
    EXPECT_EQ(cmd->corners[2], Vec2(200, 225));
    img->type = Image::Type::Simple;  // a simple image ignores its fill amount
    EXPECT_FLOAT_EQ(Find("bar")->fillAmount, 1.f);
}

TEST_F(DrawListTest, LinearFillAndPreserveAspectRectangles) {
    Canvas* c = MakeCanvas("c", 0);
    Image* img = MakeImage(c->gameObject, "img", {0, 0}, {200, 100});  // x -100..100, y -50..50
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect expected;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, Image::Right, {50, -50, 50, 100}},
        {Image::FillMethod::Vertical, Image::Bottom, {-100, -50, 200, 25}},
        {Image::FillMethod::Vertical, Image::Top, {-100, 25, 200, 25}},
    };
    for (const Case& k : cases) {
        img->fillMethod = k.method;
        img->fillOrigin = k.origin;
        Rect r = img->FilledRect();
        EXPECT_FLOAT_EQ(r.xMin, k.expected.xMin);
        EXPECT_FLOAT_EQ(r.yMin, k.expected.yMin);
        EXPECT_FLOAT_EQ(r.width, k.expected.width);
        EXPECT_FLOAT_EQ(r.height, k.expected.height);
    }
    img->type = Image::Type::Simple;
    img->preserveAspect = true;
    img->sprite = {"square", 64, 64};
    // The height of 100 is the tighter limit, so the square becomes 100 x 100 and starts at x -50.
    Rect r = img->DrawRect();  // a square centred in the wide rectangle
    EXPECT_FLOAT_EQ(r.xMin, -50);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 100);
    EXPECT_FLOAT_EQ(Find("img")->rect.xMin, -50);
}

TEST_F(DrawListTest, TextAndEffectCommands) {
    Canvas* c = MakeCanvas("c", 0);
    GameObject* go = MakeRect(c->gameObject, "label", {0, 0}, {300, 80});
    auto* t = go->AddComponent<Text>();
    t->text = "Matching";
    t->fontSize = 48;
    t->alignment = Text::Alignment::TopLeft;
    t->color = Color::Hex(0x336699);
    Image* card = MakeImage(c->gameObject, "card", {0, 0}, {100, 100});
    auto* dissolve = card->gameObject->AddComponent<UIDissolve>();
    dissolve->effectFactor = 0.4f;

    const DrawCommand* cmd = Find("label");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(cmd->text, "Matching");
    EXPECT_FLOAT_EQ(cmd->textStyle.fontSize, 48);
    EXPECT_EQ(cmd->textStyle.alignment, Text::Alignment::TopLeft);
    EXPECT_EQ(cmd->textStyle, t->style());
    EXPECT_EQ(cmd->color, Color::Hex(0x336699));
    // Corner 1 is the lower right: half of 300 and half of 80 from the centre.
    EXPECT_EQ(cmd->corners[1], Vec2(150, -40));

    // Find builds the list again, so the label command read above must not be used after this.
    cmd = Find("card");
    EXPECT_EQ(cmd->dissolve, dissolve);
    EXPECT_FLOAT_EQ(cmd->dissolveFactor, 0.4f);
    dissolve->SetEnabled(false);  // a disabled effect is not applied
    EXPECT_EQ(Find("card")->dissolve, nullptr);
}

TEST_F(DrawListTest, ParticlesBecomeQuadsAroundTheEffect) {
    Canvas* c = MakeCanvas("c", 0);
    GameObject* go = MakeRect(c->gameObject, "fx", {100, 0}, {10, 10});
    auto* fx = go->AddComponent<ParticleEffect>();
    fx->sprite = {"spark", 16, 16};
    fx->burstCount = 3;
    // Equal limits, no spread and a constant size leave nothing to chance, so all three particles
    // end up in the same place.
    fx->speedMin = fx->speedMax = 60;
    fx->direction = 0;
    fx->spread = 0;
    fx->sizeStart = fx->sizeEnd = 20;
    fx->endColor = fx->startColor;
    fx->Play();
    fx->Simulate(kTicksPerSecond / 2);  // 30 units to the right
    list.Build(e);
    // One command per live particle.
    ASSERT_EQ(list.size(), 3u);
    for (const DrawCommand& cmd : list.commands()) {
        EXPECT_EQ(cmd.kind, DrawCommand::Kind::Particle);
        EXPECT_EQ(cmd.sprite, "spark");
        // The centre is at 100 + 60 * 0.5 = 130. With a size of 20 the left edge is at 120 and the
        // top at 10.
        EXPECT_NEAR(cmd.corners[0].x, 120, 1e-3);
        EXPECT_NEAR(cmd.corners[2].y, 10, 1e-3);
    }
}

TEST_F(DrawListTest, RebuildingASteadySceneReusesItsStorage) {
    Canvas* c = MakeCanvas("c", 0);
    for (int i = 0; i < 50; ++i)
        MakeImage(c->gameObject, "img" + std::to_string(i), {0, 0}, {10, 10});
    list.Build(e);
    const DrawCommand* first = list.commands().data();
    for (int i = 0; i < 5; ++i) list.Build(e);
    // The same address after five more builds means the command array was not allocated again. The
    // size check shows that each build replaces the old commands and does not add to them.
    EXPECT_EQ(list.commands().data(), first);
    EXPECT_EQ(list.size(), 50u);
}

}  // namespace
