#include "engine/services/desktop/DesktopLocalNotifications.h"

#include <algorithm>
#include <limits>
#include <string>

namespace engine {

DesktopLocalNotifications::DesktopLocalNotifications(Log& log, std::filesystem::path file,
                                                     std::shared_ptr<DesktopNotifier> notifier)
    : log_(log), file_(std::move(file), log), notifier_(std::move(notifier)) {
    contents_ = file_.Load();
}

// Last chance to save. Flush ignores retryAt_, so edits are tried once more even within the wait
// after a failed write.
DesktopLocalNotifications::~DesktopLocalNotifications() {
    Flush();
}

void DesktopLocalNotifications::Changed() {
    dirty_ = true;
    nextDue_.reset();
}

std::time_t DesktopLocalNotifications::NextDue() {
    if (nextDue_) return *nextDue_;
    std::time_t next = std::numeric_limits<std::time_t>::max();
    for (const LocalNotification& n : contents_.notifications) {
        const std::optional<std::time_t> at = n.deliveryTime.ToEpoch();
        // An unreadable time counts as 0, so Poll gets past its early return and can remove the
        // entry. With entries at 500 and unreadable, the result is 0; with no entries it stays at
        // the maximum and Poll stops early.
        next = std::min(next, at ? *at : std::time_t(0));
    }
    nextDue_ = next;
    return next;
}

bool DesktopLocalNotifications::Flush() {
    if (!dirty_) return true;
    // A failed write keeps the changes pending for the next frame; the store logged why.
    if (!file_.Save(contents_)) return false;
    dirty_ = false;
    return true;
}

void DesktopLocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    contents_.channels = channels;
    Changed();
}

std::optional<LocalNotification> DesktopLocalNotifications::CreateNotification() {
    constexpr int kMaxId = NotificationScheduleFile::kMaxId;
    if (contents_.nextId < 1 || contents_.nextId > kMaxId) {
        // Every identifier was given once: start again from the lowest one not in use.
        std::vector<int> used;
        for (const LocalNotification& s : contents_.notifications) used.push_back(s.id);
        std::sort(used.begin(), used.end());
        int free = 1;
        for (int id : used)
            if (id == free) ++free;
        if (free > kMaxId) {
            log_.Error("Notifications: no identifier is free; nothing more can be scheduled");
            return std::nullopt;
        }
        contents_.nextId = free;
    }
    LocalNotification n;
    n.id = contents_.nextId++;
    Changed();
    return n;
}

void DesktopLocalNotifications::Schedule(const LocalNotification& n) {
    if (n.id < 1 || n.id > NotificationScheduleFile::kMaxId) {
        log_.Warning("Notifications: refused a notification with the identifier " +
                     std::to_string(n.id) + ", which this service did not give");
        return;
    }
    auto& list = contents_.notifications;
    std::erase_if(list, [&](const LocalNotification& s) { return s.id == n.id; });
    list.push_back(n);
    // n.id <= kMaxId, so the sum cannot overflow.
    contents_.nextId = std::max(contents_.nextId, n.id + 1);
    Changed();
}

void DesktopLocalNotifications::CancelAllScheduled() {
    contents_.notifications.clear();
    Changed();
}

void DesktopLocalNotifications::CancelScheduled(int id) {
    // An unknown id changes nothing, so it causes no write.
    if (std::erase_if(contents_.notifications,
                      [&](const LocalNotification& s) { return s.id == id; }) > 0)
        Changed();
}

std::vector<LocalNotification> DesktopLocalNotifications::Scheduled() const {
    auto out = contents_.notifications;
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.deliveryTime < b.deliveryTime; });
    return out;
}

void DesktopLocalNotifications::CancelAllDisplayed() {
    if (notifier_) notifier_->CloseAll();
}

void DesktopLocalNotifications::FlushAt(std::time_t now) {
    // After a failed write the store has logged why; try again half a minute later rather
    // than every frame.
    if (!dirty_ || now < retryAt_) return;
    // A failure at 1000 holds back writes from Poll until 1030.
    if (!Flush()) retryAt_ = now + 30;
}

void DesktopLocalNotifications::Poll(std::time_t now) {
    FlushAt(now);
    const bool startUp = firstPoll_;
    firstPoll_ = false;
    // The zone's rules are consulted once per change of the schedule, not every frame.
    if (now < NextDue()) return;
    std::vector<LocalNotification> due;
    std::erase_if(contents_.notifications, [&](const LocalNotification& n) {
        // A delivery time that names no moment (it cannot be read in this zone) is due at once.
        const std::optional<std::time_t> at = n.deliveryTime.ToEpoch();
        if (at && *at > now) return false;
        due.push_back(n);
        return true;
    });
    if (due.empty()) return;
    Changed();
    FlushAt(now);
    // A reminder is a nudge to come and play: one whose moment passed while the game was
    // closed is out of date by the time the player is here, so none of them is shown.
    if (startUp) {
        log_.Info("Notifications: dropped " + std::to_string(due.size()) + " reminder" +
                  (due.size() > 1 ? "s" : "") + " that came due while the game was closed");
        return;
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.deliveryTime < b.deliveryTime; });
    if (due.size() > 1)
        log_.Info("Notifications: " + std::to_string(due.size() - 1) + " older reminder" +
                  (due.size() > 2 ? "s" : "") + " came due at once; showing the latest");
    const LocalNotification& latest = due.back();
    if (!notifier_) {
        if (!warnedNoNotifier_)
            log_.Info("Notifications: this build shows no desktop notifications; \"" + latest.body +
                      "\" was due at " + latest.deliveryTime.ToString());
        warnedNoNotifier_ = true;
        return;
    }
    notifier_->Show(latest);
}

}  // namespace engine
