#pragma once
#include "game/reminders/NotiType.h"

// One reminder to plan on a day: its hour and its kind.
struct NotiDataConfig {
    int time = 0;
    NotiType type = NotiType::NONE;
};
