/*
 * Takes the network away from a headless game and gives it back, and checks the connection popup
 * on the way. The popup has to appear a frame after the loss, outlast its own OK button, and go
 * once the network returns. While it is up, it must also catch the clicks meant for the screen
 * beneath.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/TestWifiSettings.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/PopupInternetConnection.h"

namespace {

TEST(InternetPopup, ShowsWithoutNetworkAndLeavesWhenItReturns) {
    TempDir data;
    GameWorld w(data.Path());
    int status = w.Run(
        "wait-until 10 shown ScreenHome\n"
        "expect inactive PopupInternetConnection/contentGO\n"
        "network off\n"
        "frames 1\n"
        "expect active PopupInternetConnection/contentGO\n"
        "click PopupInternetConnection/contentGO/btnOk\n"
        "frames 2\n"
        "expect active PopupInternetConnection/contentGO\n"
        "network on\n"
        "frames 1\n"
        "expect inactive PopupInternetConnection/contentGO\n");
    EXPECT_EQ(status, 0) << w.Output();
    auto* wifi = w.engine.Get<engine::Services>().Find<engine::TestWifiSettings>();
    ASSERT_NE(wifi, nullptr);
    // OK leaves the popup up; its effect is to open the Wi-Fi settings, once for the one click.
    EXPECT_EQ(wifi->openCount, 1);
}

TEST(InternetPopup, CoversTheScreenSoClicksDoNotReachIt) {
    TempDir data;
    GameWorld w(data.Path());
    ASSERT_EQ(w.Run("wait-until 10 shown ScreenHome\nnetwork off\nframes 1\n"), 0) << w.Output();
    auto* popup = w.engine.FindObjectOfType<PopupInternetConnection>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShow);
    engine::GameObject* hit = w.engine.Get<engine::EventSystem>().Raycast({0, 600});
    ASSERT_NE(hit, nullptr);
    // A search from position 0 that finds the text at 0 means the path starts with it, so a hit on
    // any child of the popup passes.
    EXPECT_EQ(hit->Path().rfind("PopupInternetConnection/", 0), 0u) << hit->Path();
}

}  // namespace
