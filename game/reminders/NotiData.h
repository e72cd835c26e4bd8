#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/reminders/NotiType.h"

// The authored settings of one kind of reminder: its channel, icons and kind. The planning
// reads the channel, the icons and the kind; the rest is kept for the platform's channel.
struct NotiData {
    std::string channelID;
    std::string channelName;
    std::string channelDes;
    bool canShowBadge = false;
    bool canBypassDnd = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> virationPattern;
    int explicitID = 0;
    std::string title;
    std::string content;
    std::string group;
    std::string smallIconName;
    std::string largeIconName;
    NotiType notiType = NotiType::NONE;
};
