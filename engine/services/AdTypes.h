#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The kinds of advertisement the ad services know.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

const char* AdFormatName(AdFormat format);

// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string message;
};

// What a load asks for: the unit, and the optional keywords and extras of the request.
struct AdRequest {
    std::string unitId;
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

// The revenue of one impression, as a network reports it.
struct AdRevenue {
    std::string platform;  // the mediation platform (or the network itself)
    std::string network;   // the network that served the advertisement
    std::string adUnit;
    std::string format;
    std::string placement;
    double value = 0;
    std::string currency = "USD";
};

// The callbacks of one ad unit; unset ones are skipped. All run on the main thread.
struct AdEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void()> onDisplayed;
    std::function<void(const AdError&)> onDisplayFailed;
    std::function<void()> onClicked;
    std::function<void()> onHidden;
    std::function<void()> onReward;
    std::function<void()> onImpression;
    std::function<void(const AdRevenue&)> onRevenuePaid;
};

// What the desktop advertisements show: a creature of the catalogue.
struct HouseAd {
    std::string title;
    std::string picture;  // sprite name; may be empty
};
using HouseAdSupplier = std::function<HouseAd()>;

}  // namespace engine
