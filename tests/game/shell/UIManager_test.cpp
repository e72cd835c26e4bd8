/*
 * Checks how UIManager registers the screens and popups in its arrays, and how it shows, hides and
 * finds them by class. UiWorld fills the arrays, one clash of names and one repeated popup
 * included, and then runs two frames so that start-up is complete before a test looks. A show or
 * hide changes isShowing at once, while the alpha follows in the next frame, which is why tests
 * step before reading it.
 */
#include "game/shell/UIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class ScreenA : public ScreenBase {
public:
    // Count the calls that arrive through the virtual functions; the base versions still do the
    // actual showing and hiding.
    int shows = 0, hides = 0;
    void OnShow() override {
        ++shows;
        ScreenBase::OnShow();
    }
    void OnHide() override {
        ++hides;
        ScreenBase::OnHide();
    }
};
// A second class that claims the same registered name.
class ScreenB : public ScreenBase {
public:
    std::string GetName() override { return "ScreenA"; }
};
class ScreenHome : public ScreenBase {};
class PopupX : public PopupBase {};

struct UiWorld {
    engine::Engine e;
    UIManager* ui = nullptr;
    ScreenA* a = nullptr;
    ScreenB* b = nullptr;
    ScreenHome* home = nullptr;
    PopupX* popup = nullptr;

    template <class T>
    T* Add(const char* name) {
        // The name goes to the GameObject only. Registration uses the component's GetName, which
        // is why the object called "first" is found as ScreenA.
        auto* go = e.CreateObject(name);
        auto* group = go->AddComponent<engine::CanvasGroup>();
        T* c = go->AddComponent<T>();
        if constexpr (std::is_base_of_v<ScreenBase, T>)
            c->cvGroup = group;
        else
            c->canvasGroup = group;
        return c;
    }
    UiWorld() {
        ui = e.CreateObject("UIManager")->AddComponent<UIManager>();
        home = Add<ScreenHome>("ScreenHome");
        a = Add<ScreenA>("first");
        b = Add<ScreenB>("second");
        popup = Add<PopupX>("PopupX");
        // Order matters: a comes before b, so a takes the name ScreenA and b is turned away.
        ui->arrScreens = {home, a, b};
        ui->arrPopups = {popup, popup};
        e.StepFrame();
        e.StepFrame();  // fades of length 0 land at the next tween update
    }
};

TEST(UIManagerTest, RegistersHidesAllAndShowsHome) {
    UiWorld w;
    // Start-up hides what is in the arrays and then shows home, so home alone ends up visible.
    EXPECT_TRUE(w.home->isShowing);
    EXPECT_EQ(w.home->cvGroup->alpha, 1.f);
    EXPECT_FALSE(w.a->isShowing);
    EXPECT_EQ(w.a->hides, 1) << "OnInit hides through the virtual slot";
    EXPECT_EQ(w.a->cvGroup->alpha, 0.f);
    EXPECT_FALSE(w.a->cvGroup->blocksRaycasts);
    EXPECT_EQ(w.popup->canvasGroup->alpha, 0.f);
    EXPECT_EQ(w.ui->dicPopups.size(), 1u) << "a duplicate popup is skipped";
}

TEST(UIManagerTest, DuplicateScreenNameKeepsTheFirst) {
    UiWorld w;
    EXPECT_EQ(w.e.log().Count("Invalid screen name ScreenA of gameObject second"), 1);
    EXPECT_EQ(w.ui->GetScreen<ScreenA>(), w.a);
    // Being refused a name does not exempt b from the hiding at start-up; otherwise it would stay
    // visible with no lookup leading to it.
    EXPECT_FALSE(w.b->isShowing) << "the rejected one is still initialised";
    EXPECT_EQ(w.b->cvGroup->alpha, 0.f);
}

TEST(UIManagerTest, ShowHideAndLookupsByClass) {
    UiWorld w;
    EXPECT_EQ(w.ui->ShowScreen<ScreenA>(), w.a);
    EXPECT_EQ(w.ui->ShowScreen<ScreenA>(), w.a);
    EXPECT_EQ(w.a->shows, 2) << "showing a shown screen calls OnShow again";
    EXPECT_TRUE(w.home->isShowing) << "other screens are not touched";
    w.e.StepFrame();
    EXPECT_EQ(w.a->cvGroup->alpha, 1.f);
    EXPECT_TRUE(w.a->cvGroup->blocksRaycasts);
    EXPECT_EQ(w.ui->HideScreen<ScreenA>(), w.a);
    EXPECT_FALSE(w.a->isShowing);
    EXPECT_EQ(w.ui->ShowPopup<PopupX>(), w.popup);
    w.e.StepFrame();
    EXPECT_EQ(w.popup->canvasGroup->alpha, 1.f);
    // A class that no registered object has, so lookups by it find nothing and give null, among
    // the popups too.
    struct NotRegistered : ScreenBase {};
    EXPECT_EQ(w.ui->ShowScreen<NotRegistered>(), nullptr);
    EXPECT_EQ(w.ui->GetPopup<NotRegistered>(), nullptr);
}

TEST(UIManagerTest, BackKeyChangesNothing) {
    UiWorld w;
    // Queued before the step, so that the key press is seen within that frame.
    w.e.input().QueueKeyDown(engine::KeyCode::Escape);
    w.e.StepFrame();
    EXPECT_TRUE(w.home->isShowing);
    EXPECT_FALSE(w.a->isShowing);
    EXPECT_EQ(w.a->shows, 0);
}

}  // namespace
