#pragma once
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/desktop/DesktopNotifier.h"
#include "engine/services/desktop/NotificationScheduleFile.h"

namespace engine {

// The desktop's local notifications: the schedule lives in a file of the data folder (it
// survives a restart), changes are written once per frame, and while the game runs a
// notification whose time has come is shown through the notifier and leaves the schedule.
// Notifications that came due while the game was closed are dropped at launch with one log
// line; of those that come due at once while it runs, only the latest is shown.
class DesktopLocalNotifications : public LocalNotifications {
public:
    // A null notifier shows nothing: due notifications are only logged.
    DesktopLocalNotifications(Log& log, std::filesystem::path file,
                              std::shared_ptr<DesktopNotifier> notifier);
    ~DesktopLocalNotifications() override;

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<LocalNotification> CreateNotification() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelScheduled(int id) override;
    std::vector<LocalNotification> Scheduled() const override;
    std::optional<int> OpeningNotification() const override { return std::nullopt; }
    void CancelAllDisplayed() override;
    // Writes pending changes, then shows what is due at `now`.
    void Poll(std::time_t now) override;

    // Writes pending changes now; false when the file could not be written.
    bool Flush();
    const std::vector<NotificationChannel>& channels() const { return contents_.channels; }

private:
    void Changed();
    void FlushAt(std::time_t now);
    // The earliest delivery moment, or the largest time when nothing is scheduled.
    std::time_t NextDue();

    Log& log_;
    NotificationScheduleFile file_;
    std::shared_ptr<DesktopNotifier> notifier_;
    NotificationScheduleFile::Contents contents_;
    bool dirty_ = false;
    std::time_t retryAt_ = 0;
    std::optional<std::time_t> nextDue_;
    bool firstPoll_ = true;
    bool warnedNoNotifier_ = false;
};

}  // namespace engine
