/*
 * Plays the life of one ad without a real network. A full-screen ad moves through state_, from
 * Loading to Ready, Showing and then Empty, while a banner uses the separate loaded_ and visible_
 * flags. Load and Show record each request and leave the events to delayed engine calls; Close,
 * FailShow, GrantReward, Click and PayRevenue raise at once what a user or network would cause
 * while an ad is on screen. State changes come before the event handlers, so a handler that calls
 * back into the unit sees the new state.
 */
#include "engine/services/simulated/SimulatedAdUnit.h"

#include "engine/core/Engine.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTERSTITIAL";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APP_OPEN";
    }
    return "UNKNOWN";
}

SimulatedAdUnit::SimulatedAdUnit(Engine& engine, AdFormat format, std::string networkName)
    : AdUnit(format), engine_(engine), network_(std::move(networkName)) {}

SimulatedAdUnit::~SimulatedAdUnit() {
    CancelPendingLoad();
    // A unit destroyed while its ad is on screen must still give back the input cover it took.
    if (covering_) engine_.input().Uncover();
}

void SimulatedAdUnit::EndShowing() {
    state_ = State::Empty;
    if (covering_) {
        covering_ = false;
        engine_.input().Uncover();
    }
}

// Runs fn only if the unit still exists by then, so fn may capture this.
void SimulatedAdUnit::Later(double realSeconds, std::function<void()> fn) {
    std::weak_ptr<char> alive = life_;
    engine_.DelayedCall(
        float(realSeconds),
        [alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        },
        true);
}

void SimulatedAdUnit::Load(const AdRequest& request) {
    loads.push_back({engine_.time().gameTicks(), request});
    if (state_ == State::Showing) return;  // a network loads the next one after the close
    // A banner keeps its flags, so the one on view stays while the next loads.
    if (!isBanner()) state_ = State::Loading;
    // A load destroyed or superseded meanwhile never reports: its call is cancelled, here, in
    // Destroy and with the unit. So the call holds a bare pointer, which std::function keeps
    // without a heap block of its own.
    CancelPendingLoad();
    pendingLoad_ = engine_.DelayedCall(
        float(loadSeconds), [this] { FinishLoad(); }, true);
}

void SimulatedAdUnit::CancelPendingLoad() {
    if (pendingLoad_) engine_.CancelDelayedCall(pendingLoad_);
    pendingLoad_ = 0;
}

void SimulatedAdUnit::FinishLoad() {
    // Cleared before the handlers run: one may call Load, and the new handle it stores must not be
    // wiped afterwards.
    pendingLoad_ = 0;
    if (fill) {
        if (isBanner())
            loaded_ = true;
        else
            state_ = State::Ready;
        OnStateChanged();
        if (events.onLoaded) events.onLoaded();
    } else {
        if (!isBanner()) state_ = State::Empty;
        loadFailureTicks.push_back(engine_.time().gameTicks());
        OnStateChanged();
        if (events.onLoadFailed) events.onLoadFailed({3, "No fill"});
    }
}

void SimulatedAdUnit::Show(std::string_view placement) {
    shows.emplace_back(placement);
    placement_ = std::string(placement);
    if (isBanner()) {
        visible_ = true;
        OnStateChanged();
        return;
    }
    if (state_ != State::Ready) {
        Later(0, [this] {
            if (events.onDisplayFailed) events.onDisplayFailed({-1, "Ad not ready"});
        });
        return;
    }
    state_ = State::Showing;
    // Cover and Uncover must pair; covering_ remembers whether an Uncover is owed.
    if (coversInput && !covering_) {
        covering_ = true;
        engine_.input().Cover();
    }
    // If this ad is closed and another is shown before the queued call runs, state_ is Showing
    // again but the serial differs, so the old call does not announce the new ad.
    showSerial_ = engine_.NextId();
    OnStateChanged();
    const uint64_t serial = showSerial_;
    Later(0, [this, serial] {
        if (state_ == State::Showing && showSerial_ == serial) Displayed();
    });
}

void SimulatedAdUnit::Displayed() {
    if (events.onDisplayed) events.onDisplayed();
    if (events.onImpression) events.onImpression();
    if (revenuePerImpression > 0 && events.onRevenuePaid)
        events.onRevenuePaid(Revenue(revenuePerImpression));
}

AdRevenue SimulatedAdUnit::Revenue(double value) const {
    AdRevenue r;
    r.platform = network_;
    r.network = network_;
    r.adUnit = loads.empty() ? std::string() : loads.back().request.unitId;
    r.format = AdFormatName(format());
    r.placement = placement_;
    r.value = value;
    return r;
}

void SimulatedAdUnit::Hide() {
    if (!isBanner() || !visible_) return;
    visible_ = false;
    OnStateChanged();
}

void SimulatedAdUnit::Destroy() {
    ++destroyCount;
    CancelPendingLoad();
    loaded_ = false;
    visible_ = false;
    // An ad on screen stays Showing, so Close can still release the input and raise onHidden.
    if (state_ != State::Showing) state_ = State::Empty;
    OnStateChanged();
}

bool SimulatedAdUnit::Close() {
    if (isBanner() || state_ != State::Showing) return false;
    // Leaving Showing first matters: an onHidden handler that calls Load would otherwise only have
    // its request recorded.
    EndShowing();
    OnStateChanged();
    if (events.onHidden) events.onHidden();
    return true;
}

bool SimulatedAdUnit::FailShow(std::string message) {
    if (isBanner() || state_ != State::Showing) return false;
    EndShowing();
    OnStateChanged();
    if (events.onDisplayFailed) events.onDisplayFailed({-2, std::move(message)});
    return true;
}

bool SimulatedAdUnit::GrantReward() {
    // The ad stays on screen after the reward; Close ends it separately.
    if (format() != AdFormat::Rewarded || state_ != State::Showing) return false;
    if (events.onReward) events.onReward();
    return true;
}

bool SimulatedAdUnit::Click() {
    if (!IsShowing()) return false;
    if (events.onClicked) events.onClicked();
    return true;
}

bool SimulatedAdUnit::PayRevenue(double value) {
    if (!IsShowing()) return false;
    // No check for a positive value here, unlike Displayed, so 0 is reported too.
    if (events.onRevenuePaid) events.onRevenuePaid(Revenue(value));
    return true;
}

}  // namespace engine
