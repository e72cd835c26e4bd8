/*
 * Stands in for the platform's notifications with a list in memory. Calls that act on
 * notifications are logged as text before they take effect, while the two queries, Scheduled and
 * OpeningNotification, leave no trace in the log. Tests steer the outcome through the public
 * flags.
 */
#pragma once
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace engine {

// Records every call in order ("Initialize", "Create", "Schedule 3", "CancelAllScheduled",
// "Cancel 3", "CancelAllDisplayed") and keeps the schedule in memory. Scriptable: no
// notification to create, a failing Schedule, an opening notification.
class TestLocalNotifications : public LocalNotifications {
public:
    std::vector<std::string> calls;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    int displayedCancels = 0;

    bool createReturnsNone = false;
    bool scheduleThrows = false;
    std::optional<int> openedFrom;

    void Initialize(const std::vector<NotificationChannel>& c) override {
        calls.push_back("Initialize");
        channels = c;
    }
    std::optional<LocalNotification> CreateNotification() override {
        calls.push_back("Create");
        // Returns before an identifier is taken, so the numbering has no gap afterwards.
        if (createReturnsNone) return std::nullopt;
        LocalNotification n;
        n.id = nextId_++;
        return n;
    }
    void Schedule(const LocalNotification& n) override {
        calls.push_back("Schedule " + std::to_string(n.id));
        // The refused call is already in the log, but the schedule stays as it was.
        if (scheduleThrows) throw std::runtime_error("the test double refuses to schedule");
        // Scheduling an identifier again replaces its entry and moves it to the end of the list.
        std::erase_if(scheduled, [&](const LocalNotification& s) { return s.id == n.id; });
        scheduled.push_back(n);
    }
    void CancelAllScheduled() override {
        calls.push_back("CancelAllScheduled");
        scheduled.clear();
    }
    void CancelScheduled(int id) override {
        calls.push_back("Cancel " + std::to_string(id));
        // An unknown identifier removes nothing, though the call is still logged.
        std::erase_if(scheduled, [&](const LocalNotification& s) { return s.id == id; });
    }
    std::vector<LocalNotification> Scheduled() const override {
        auto out = scheduled;
        // Sorts a copy by delivery time; the stable sort keeps entries with equal times in the
        // order they were scheduled.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.deliveryTime < b.deliveryTime;
        });
        return out;
    }
    std::optional<int> OpeningNotification() const override { return openedFrom; }
    void CancelAllDisplayed() override {
        calls.push_back("CancelAllDisplayed");
        ++displayedCancels;
    }

    // How many calls of a kind were made ("Schedule" counts every "Schedule N").
    int CountCalls(const std::string& prefix) const {
        return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            // The space ends the word: "Cancel" matches "Cancel 3" but not "CancelAllScheduled".
            return c == prefix || c.rfind(prefix + " ", 0) == 0;
        }));
    }

private:
    int nextId_ = 1;
};

}  // namespace engine
