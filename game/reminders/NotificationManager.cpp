/*
 * Plans a calendar month of local reminders and remembers in the preferences which month was
 * planned last. Awake takes the date, Start settles which object is the registered one and starts
 * I_OnInit, and that routine compares the saved month with the current one before it calls
 * ScheduleNotification. NotificationSchedule then walks the days left in the month and passes each
 * day to the set-up methods through dateValue, which FireTime reads. Every reminder ends in the
 * longer SendNotification, which hands it to the notification service.
 */
#include "game/reminders/NotificationManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalNotificationService.h"
#include "game/base/ClassInstance.h"

namespace {
// Saved values are found by these exact spellings; under a changed key the value reads back as 0
// and the current month is planned again.
constexpr const char* kMonthKey = "monthNoti";
constexpr const char* kYearKey = "YeahNoti";
}  // namespace

NotificationManager* NotificationManager::instance() {
    return ClassInstance<NotificationManager>::Get();
}

// The date is taken once, and the planning works from these fields; only the hour is read afresh
// in NotificationSchedule. A manager that is already set is kept.
void NotificationManager::Awake() {
    if (!manager) manager = &engine().Get<engine::LocalNotificationService>();
    const engine::LocalDateTime now = engine().Get<engine::WallClock>().Now();
    currentDay = now.day;
    currentMonth = now.month;
    currentYear = now.year;
}

void NotificationManager::Start() {
    NotificationManager* registered = instance();
    if (!registered) {
        ClassInstance<NotificationManager>::Set(this);
        engine().DontDestroyOnLoad(gameObject);
    } else if (registered != this) {
        // A second manager, as when its scene is loaded again, removes itself and returns before
        // it can register channels or plan the month.
        engine().Destroy(gameObject);
        return;
    }
    if (!isInited) OnInitChannelNoti();
    StartRoutine(I_OnInit());
}

// Without data the service is initialized with an empty channel list, and isInited still becomes
// true, so neither Start nor ScheduleNotification repeats the call.
void NotificationManager::OnInitChannelNoti() {
    std::vector<engine::NotificationChannel> channels;
    if (data)
        for (const NotiData& d : data->dataList)
            channels.push_back({d.channelID, d.channelName, d.channelDes});
    manager->notifications().Initialize(channels);
    isInited = true;
}

engine::Routine NotificationManager::I_OnInit() {
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    monthNoti = prefs.GetInt(kMonthKey, 0);
    yearNoti = prefs.GetInt(kYearKey, 0);
    const bool never = monthNoti == 0 && yearNoti == 0;
    // The month counts only within the same year: saved 12 of 2024 and now 1 of 2025 plans,
    // because the year is larger. A clock set back to an earlier month plans nothing.
    if (never || currentYear > yearNoti || (currentYear == yearNoti && currentMonth > monthNoti))
        ScheduleNotification();
    if (manager->notifications().OpeningNotification())
        manager->notifications().CancelAllDisplayed();
    co_return;
}

void NotificationManager::ScheduleNotification() {
    if (!isInited) OnInitChannelNoti();
    StartRoutine(NotificationSchedule());
}

std::vector<NotiDataConfig> NotificationManager::WeekendListFor(int hour) {
    std::vector<NotiDataConfig> all = {{11, NotiType::WEEKEND_11AM},
                                       {15, NotiType::WEEKEND_15PM},
                                       {19, NotiType::WEEKEND_19PM},
                                       {22, NotiType::WEEKEND_22PM}};
    // Counts the reminders whose hour has been reached. At 14 it skips one and leaves 15, 19 and
    // 22; at 15 it skips two; from 22 on it skips all four and the list is empty.
    size_t skip = hour <= 10 ? 0 : hour <= 14 ? 1 : hour <= 18 ? 2 : hour <= 21 ? 3 : 4;
    return {all.begin() + long(skip), all.end()};
}

engine::Routine NotificationManager::NotificationSchedule() {
    // Clears what an earlier plan left pending, so the new plan replaces it and does not add to
    // it.
    manager->notifications().CancelAllScheduled();
    const int hour = engine().Get<engine::WallClock>().Now().hour;
    const int days = engine::LocalDateTime::DaysInMonth(currentYear, currentMonth);
    // These two fields are what ScheduleNotiSaveData writes, so they must hold the current month
    // and year before it is called.
    monthNoti = currentMonth;
    yearNoti = currentYear;
    ScheduleNotiSaveData();
    const std::vector<NotiDataConfig> weekend = WeekendListFor(hour);
    for (int d = currentDay; d <= days; ++d) {
        // FireTime takes its day from dateValue, so this must be set before any reminder of the
        // day is sent.
        dateValue = engine::LocalDateTime{currentYear, currentMonth, d, 0, 0, 0};
        const bool isWeekend = CheckWeekend(dateValue);
        if (isWeekend) engine().log().Error("===date: " + dateValue.DayOfWeekName());
        if (d == currentDay && !isWeekend) {
            // Today's weekday reminders depend on the hour: at 11 both are still ahead, from 12 to
            // 20 only the one at 21:00, and from 21 on neither.
            if (hour <= 11)
                SetUpNoti12amAnd9pm(NotiType::DAILY_12_AM, NotiType::DAILY_9_PM, false);
            else if (hour <= 20)
                SendNotification(NotiType::DAILY_9_PM, FireTime(target9pm, false));
        }
        if (isWeekend) SetUpNotiWeekend(weekend, false);
        if (d != currentDay && !isWeekend)
            SetUpNoti12amAnd9pm(NotiType::DAILY_12_AM, NotiType::DAILY_9_PM, false);
    }
    co_await engine::NextFrame();
}

void NotificationManager::SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth) {
    // NONE as type12 leaves the noon reminder out; type9 is passed on without such a check.
    if (type12 != NotiType::NONE) SendNotification(type12, FireTime(target12am, isNexMonth));
    SendNotification(type9, FireTime(target9pm, isNexMonth));
}

void NotificationManager::SetUpNotiWeekend(const std::vector<NotiDataConfig>& list,
                                           bool isNexMonth) {
    for (const NotiDataConfig& entry : list)
        SendNotification(entry.type, FireTime(entry.time, isNexMonth));
}

bool NotificationManager::CheckWeekend(const engine::LocalDateTime& date) {
    const int w = date.DayOfWeek();
    // Days of the week count from Sunday as 0, so 0 and 6 are the weekend.
    return w == 0 || w == 6;
}

// Built from the calendar fields, not by adding hours to now, so a day on which the clocks
// change keeps its reminders at the hours named.
engine::LocalDateTime NotificationManager::FireTime(int hourTarget, bool isNexMonth) const {
    engine::LocalDateTime t{currentYear, currentMonth, dateValue.day, hourTarget, 0, 0};
    return isNexMonth ? t.AddMonths(1) : t;
}

void NotificationManager::SendNotification(NotiType notiType,
                                           const engine::LocalDateTime& fireTime) {
    // A failure is caught here for each reminder, so one that cannot be scheduled does not end the
    // loop over the remaining days.
    try {
        const NotiData* entry = data ? data->FindByType(notiType) : nullptr;
        if (!entry) return;
        if (contents.empty()) {
            // Drawing a body from an empty list would index nothing.
            if (!warnedNoBodies_)
                engine().log().Warning(
                    "NotificationManager: no reminder texts are set; reminders are skipped");
            // The flag keeps the warning to one per manager, where a month's plan would otherwise
            // repeat it for every reminder.
            warnedNoBodies_ = true;
            return;
        }
        const std::string& body =
            contents[size_t(engine().random().Range(0, int(contents.size())))];
        SendNotification(productName, body, fireTime, std::nullopt, false, entry->channelID,
                         entry->smallIconName, entry->largeIconName);
    } catch (const std::exception& ex) {
        engine().log().Error(std::string("NotificationManager: could not schedule a reminder: ") +
                             ex.what());
    } catch (...) {
        engine().log().Error("NotificationManager: could not schedule a reminder");
    }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           const engine::LocalDateTime& deliveryTime,
                                           std::optional<int> badgeNumber, bool /*reschedule*/,
                                           const std::string& channel, const std::string& smallIcon,
                                           const std::string& largeIcon) {
    std::optional<engine::LocalNotification> n = manager->notifications().CreateNotification();
    if (!n) return;
    n->title = title;
    n->body = body;
    // An empty channel in the entry falls back to the member channelId. The channel travels in the
    // notification's group field.
    n->group = channel.empty() ? channelId : channel;
    n->deliveryTime = deliveryTime;
    n->smallIcon = smallIcon;
    n->largeIcon = largeIcon;
    n->badgeNumber = badgeNumber;
    manager->notifications().Schedule(*n);
}

void NotificationManager::ScheduleNotiSaveData() {
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    prefs.SetInt(kMonthKey, monthNoti);
    prefs.SetInt(kYearKey, yearNoti);
    // Written at once, like the schedule itself, so a crash does not plan the month twice.
    prefs.Save();
}

void NotificationManager::CancelPendingNotificationItem(const engine::LocalNotification& item) {
    manager->notifications().CancelScheduled(item.id);
}
