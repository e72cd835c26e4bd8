/*
 * Translates reminder kinds to their names and back by searching one shared table, so both
 * directions agree. Matching is exact, including case.
 */
#include "game/reminders/NotiType.h"

#include <array>
#include <utility>

namespace {

// A new kind needs a row here and a larger count. Without the row its name comes back empty and
// its text does not parse, and NotificationConfig then leaves out entries of that kind.
constexpr std::array<std::pair<NotiType, std::string_view>, 12> kNames{{
    {NotiType::NONE, "NONE"},
    {NotiType::DAILY_12_AM, "DAILY_12_AM"},
    {NotiType::DAILY_9_PM, "DAILY_9_PM"},
    {NotiType::DAILY_RW_AVAILABLE_12, "DAILY_RW_AVAILABLE_12"},
    {NotiType::DAILY_RW_AVAILABLE_9, "DAILY_RW_AVAILABLE_9"},
    {NotiType::OFFLINE_3_DAY, "OFFLINE_3_DAY"},
    {NotiType::STAGE_REQUIRE_12, "STAGE_REQUIRE_12"},
    {NotiType::STAGE_REQUIRE_9, "STAGE_REQUIRE_9"},
    {NotiType::WEEKEND_11AM, "WEEKEND_11AM"},
    {NotiType::WEEKEND_15PM, "WEEKEND_15PM"},
    {NotiType::WEEKEND_19PM, "WEEKEND_19PM"},
    {NotiType::WEEKEND_22PM, "WEEKEND_22PM"},
}};

}  // namespace

std::string_view NotiTypeName(NotiType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "";
}

std::optional<NotiType> ParseNotiType(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}
