#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Haptics.h"
#include "engine/services/InAppReview.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Toast.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/WifiSettings.h"

namespace engine {

// The services of a run with no platform behind it (headless, or before the desktop stand-ins
// are in): each answers as a quiet platform would and keeps nothing.

class OfflineAnalytics : public Analytics {
public:
    void LogEvent(const std::string&, const Json::Value&) override {}
    void CheckDependencies(std::function<void(bool)> done) override {
        if (done) done(true);
    }
};

class OfflineAttribution : public Attribution {
public:
    void TrackEvent(const std::string&) override {}
    void TrackAdRevenue(const AdRevenue&) override {}
};

class OfflineToast : public Toast {
public:
    void ShowMessage(const std::string&) override {}
};

class OfflineUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string&) override {}
};

class OfflineWifiSettings : public WifiSettings {
public:
    void OpenWifiSettings() override {}
};

class OfflineHaptics : public Haptics {
public:
    void Vibrate(int) override {}
};

// Both review operations succeed at once; no dialog is shown.
class OfflineInAppReview : public InAppReview {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        auto op = std::make_shared<ReviewOperation>();
        op->Complete(0, ReviewTicket{++requests_});
        return op;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket&) override {
        auto op = std::make_shared<ReviewOperation>();
        op->Complete(0);
        return op;
    }

private:
    int requests_ = 0;
};

// Keeps the schedule in memory and delivers nothing.
class OfflineLocalNotifications : public LocalNotifications {
public:
    void Initialize(const std::vector<NotificationChannel>&) override {}
    std::optional<LocalNotification> CreateNotification() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override { scheduled_.clear(); }
    void CancelScheduled(int id) override;
    std::vector<LocalNotification> Scheduled() const override;
    std::optional<int> OpeningNotification() const override { return std::nullopt; }
    void CancelAllDisplayed() override {}

private:
    std::vector<LocalNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine
