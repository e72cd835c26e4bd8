#pragma once
#include <optional>
#include <string_view>

// The kinds of reminder. Only the weekday and weekend ones are ever scheduled.
enum class NotiType : int {
    NONE = 0,
    DAILY_12_AM = 1,
    DAILY_9_PM = 2,
    DAILY_RW_AVAILABLE_12 = 3,
    DAILY_RW_AVAILABLE_9 = 4,
    OFFLINE_3_DAY = 5,
    STAGE_REQUIRE_12 = 6,
    STAGE_REQUIRE_9 = 7,
    WEEKEND_11AM = 8,
    WEEKEND_15PM = 9,
    WEEKEND_19PM = 10,
    WEEKEND_22PM = 11,
};

// "DAILY_12_AM" and so on; "" for a value outside the list.
std::string_view NotiTypeName(NotiType type);
// By name, as the configuration writes it.
std::optional<NotiType> ParseNotiType(std::string_view name);
