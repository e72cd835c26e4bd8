#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/services/AdUnit.h"

namespace engine {

class Engine;

// An ad unit with no real network behind it: loads succeed when `fill` is set and fail with
// "No fill" otherwise, after `loadSeconds` of real time (0: in the next frame). What the
// game asked of it is recorded, and a test or the player acts on the advertisement on screen
// (close, fail, reward). It is the headless run's advertisement as it stands; the desktop stand-in
// draws it.
class SimulatedAdUnit : public AdUnit {
public:
    SimulatedAdUnit(Engine& engine, AdFormat format, std::string networkName);
    ~SimulatedAdUnit() override;

    // Whether loads succeed from now on.
    bool fill = false;
    double loadSeconds = 0;
    // Revenue reported with each display; 0 reports none.
    double revenuePerImpression = 0;
    // Whether a full-screen advertisement on screen keeps pointers from the game, as a
    // network's own view over the game does (the desktop panel blocks them itself).
    bool coversInput = true;

    void Load(const AdRequest& request) override;
    bool IsReady() const override { return state_ == State::Ready || (isBanner() && loaded_); }
    bool IsShowing() const override { return isBanner() ? visible_ : state_ == State::Showing; }
    void Show(std::string_view placement) override;
    void Hide() override;
    void Destroy() override;

    // Acting on the advertisement on screen; false when none is showing.
    bool Close();
    bool FailShow(std::string message = "Closed by failure");
    bool GrantReward();
    bool Click();
    bool PayRevenue(double value);

    // Orders the advertisements on screen: a later show has a larger number.
    uint64_t showSerial() const { return showSerial_; }
    const std::string& networkName() const { return network_; }

    // The latest entries of a record, at most kHistory: a unit lives as long as the game, so
    // what it keeps must not grow with the session. total() counts every entry ever added.
    static constexpr size_t kHistory = 64;
    template <typename T>
    class History {
    public:
        void push_back(T value) {
            if (items_.size() == kHistory) items_.pop_front();
            items_.push_back(std::move(value));
            ++total_;
        }
        template <typename... A>
        void emplace_back(A&&... a) {
            push_back(T(std::forward<A>(a)...));
        }
        size_t size() const { return items_.size(); }
        bool empty() const { return items_.empty(); }
        const T& at(size_t i) const { return items_.at(i); }
        const T& operator[](size_t i) const { return items_[i]; }
        const T& back() const { return items_.back(); }
        auto begin() const { return items_.begin(); }
        auto end() const { return items_.end(); }
        uint64_t total() const { return total_; }
        bool operator==(const std::vector<T>& other) const {
            return std::equal(items_.begin(), items_.end(), other.begin(), other.end());
        }

    private:
        std::deque<T> items_;
        uint64_t total_ = 0;
    };

    // What the game asked for, the latest calls.
    struct LoadCall {
        Ticks gameTicks = 0;
        AdRequest request;
    };
    History<LoadCall> loads;
    History<Ticks> loadFailureTicks;  // game time of each failed load
    History<std::string> shows;       // placements, one per show call
    int destroyCount = 0;
    // The request of the latest load: what the unit reports its revenue under.
    const AdRequest& lastRequest() const { return lastRequest_; }

protected:
    // Called after every change of what is loaded or on screen; the desktop draws from it.
    virtual void OnStateChanged() {}
    Engine& engine_;
    std::string placement_;

private:
    enum class State { Empty, Loading, Ready, Showing };
    bool isBanner() const { return format() == AdFormat::Banner; }
    // Runs fn in a later frame unless this unit is gone by then.
    void Later(double realSeconds, std::function<void()> fn);
    void Displayed();
    // Leaves the screen: the game below takes pointers again.
    void EndShowing();
    bool covering_ = false;
    AdRevenue Revenue(double value) const;

    std::string network_;
    AdRequest lastRequest_;
    State state_ = State::Empty;
    bool loaded_ = false;   // banner: an advertisement is loaded
    bool visible_ = false;  // banner: shown
    uint64_t showSerial_ = 0;
    // The delayed call that ends the load under way, or 0.
    uint64_t pendingLoad_ = 0;
    void CancelPendingLoad();
    void FinishLoad();
    LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
