#pragma once
#include <string_view>

#include "engine/services/AdTypes.h"

namespace engine {

// One advertisement slot of a network: load one, show it, get its events.
class AdUnit {
public:
    explicit AdUnit(AdFormat format) : format_(format) {}
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    // Starts a load; onLoaded or onLoadFailed follows in a later frame.
    virtual void Load(const AdRequest& request) = 0;
    // Whether a loaded advertisement waits to be shown.
    virtual bool IsReady() const = 0;
    // Whether it is on screen now (a banner: visible).
    virtual bool IsShowing() const = 0;
    // Shows the loaded advertisement (a banner: makes it visible); onDisplayed or
    // onDisplayFailed follows.
    virtual void Show(std::string_view placement) = 0;
    // Hides a banner; full-screen formats ignore it.
    virtual void Hide() = 0;
    // Drops what was loaded.
    virtual void Destroy() = 0;

    AdFormat format() const { return format_; }
    AdEvents events;

private:
    AdFormat format_;
};

}  // namespace engine
