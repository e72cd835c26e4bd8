#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Routine.h"
#include "engine/services/LocalNotification.h"
#include "game/reminders/NotiDataConfig.h"
#include "game/reminders/NotificationConfig.h"

namespace engine {
class LocalNotificationService;
}

// Plans the local reminders once per calendar month, on the first launch of that month: every
// day from today to the month's end gets the weekday reminders (12:00 and 21:00) or the
// weekend ones (11:00, 15:00, 19:00, 22:00), as far as the hour of planning still allows.
class NotificationManager : public engine::Component {
public:
    static NotificationManager* instance();

    std::shared_ptr<NotificationConfig> data;
    std::vector<std::string> contents;
    engine::LocalNotificationService* manager = nullptr;
    bool isInited = false;
    std::string channelId = "default_channel";
    int monthNoti = 0;
    int yearNoti = 0;
    int target12am = 12;
    int target9pm = 21;
    int currentDay = 0;
    int currentMonth = 0;
    int currentYear = 0;
    engine::LocalDateTime dateValue;
    // The title of every reminder: the application's product name.
    std::string productName = "Chimera Lab";

    void Awake() override;
    void Start() override;

    // Registers the channels if not yet done and starts the planning routine.
    void ScheduleNotification();
    void SendNotification(NotiType notiType, const engine::LocalDateTime& fireTime);
    void SendNotification(const std::string& title, const std::string& body,
                          const engine::LocalDateTime& deliveryTime, std::optional<int> badgeNumber,
                          bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon);
    // The day being planned (dateValue) at hourTarget:00:00 local time.
    engine::LocalDateTime FireTime(int hourTarget, bool isNexMonth) const;
    void SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth);
    void SetUpNotiWeekend(const std::vector<NotiDataConfig>& list, bool isNexMonth);
    static bool CheckWeekend(const engine::LocalDateTime& date);
    void ScheduleNotiSaveData();
    void CancelPendingNotificationItem(const engine::LocalNotification& item);

    // The weekend reminders still ahead at this hour of the day.
    static std::vector<NotiDataConfig> WeekendListFor(int hour);

private:
    void OnInitChannelNoti();
    engine::Routine I_OnInit();
    engine::Routine NotificationSchedule();

    bool warnedNoBodies_ = false;
};
