/*
 * Checks calendar arithmetic, strict parsing, conversion to and from epoch seconds, and a wall
 * clock that can be set and then runs on with the engine's frames. Conversions depend on the local
 * time zone, so the tests that cross a clock change fix the zone before they convert anything.
 * Dates that do not exist are refused, not rolled over into the next month.
 */
#include "engine/core/LocalDateTime.h"

#include <gtest/gtest.h>

#include "common/ScopedTimeZone.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"

using engine::LocalDateTime;

namespace {

// Weekdays count from Sunday as 0: 2024-06-29, a Saturday, is 6 and the next day is 0.
struct DayCase {
    LocalDateTime date;
    int dayOfWeek;
};

TEST(LocalDateTimeTest, DayOfWeek) {
    // 2100 is no leap year, so its 1 March directly follows 28 February; a missed century rule
    // would shift that weekday.
    const DayCase cases[] = {
        {{1970, 1, 1}, 4},  {{2000, 2, 29}, 2}, {{2023, 6, 28}, 3},  {{2024, 6, 28}, 5},
        {{2024, 6, 29}, 6}, {{2024, 6, 30}, 0}, {{2024, 12, 31}, 2}, {{2025, 1, 1}, 3},
        {{2100, 3, 1}, 1},  {{1900, 1, 1}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date.ToString();
    EXPECT_EQ((LocalDateTime{2024, 6, 29}).DayOfWeekName(), "Saturday");
}

TEST(LocalDateTimeTest, DaysInMonth) {
    EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2023, 2), 28);
    // Years divisible by 100 are leap years only if 400 divides them too: 1900 is not, 2000 is.
    EXPECT_EQ(LocalDateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 6), 30);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 12), 31);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 13), 0);
}

TEST(LocalDateTimeTest, ParseTakesTheTwoFormsAndRefusesTheRest) {
    EXPECT_EQ(LocalDateTime::Parse("2024-06-28 10:05"), (LocalDateTime{2024, 6, 28, 10, 5, 0}));
    EXPECT_EQ(LocalDateTime::Parse("2024-06-28 10:05:09"), (LocalDateTime{2024, 6, 28, 10, 5, 9}));
    // Each text misses by one thing: a missing time, a short field, a wrong separator, a day or
    // time out of range, or a trailing space. "+024" has the right width, but a number reader that
    // accepts signs would take it as 24.
    for (const char* bad :
         {"", "2024-06-28", "2024-6-28 10:05", "2024-06-28T10:05", "2024-02-30 10:00",
          "2023-02-29 10:00", "2024-06-28 24:00", "2024-06-28 10:60", "2024-06-28 10:05:60",
          "2024-00-10 10:00", "2024-06-28 10:05 ", "+024-06-28 10:05"})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
}

TEST(LocalDateTimeTest, AddMonthsCutsTheDayAndCrossesTheYear) {
    // 31 January plus a month has no 31st to land on, so it becomes 29 February, the last day in
    // 2024; the hour stays.
    EXPECT_EQ((LocalDateTime{2024, 1, 31, 12}).AddMonths(1), (LocalDateTime{2024, 2, 29, 12}));
    EXPECT_EQ((LocalDateTime{2024, 12, 15, 9}).AddMonths(1), (LocalDateTime{2025, 1, 15, 9}));
    EXPECT_EQ((LocalDateTime{2024, 1, 15}).AddMonths(-1), (LocalDateTime{2023, 12, 15}));
}

// Local hours are kept across the two clock changes: the real time between two wall-clock
// times is shorter or longer by the hour the clocks moved.
TEST(LocalDateTimeTest, EpochFollowsTheZoneAcrossClockChanges) {
    ScopedTimeZone berlin("Europe/Berlin");
    const auto sat = *(LocalDateTime{2024, 3, 30, 9}).ToEpoch();
    const auto sun = *(LocalDateTime{2024, 3, 31, 11}).ToEpoch();
    EXPECT_EQ(sun - sat, 25 * 3600);  // 26 wall-clock hours, one of them skipped
    const auto oct = *(LocalDateTime{2024, 10, 26, 9}).ToEpoch();
    const auto octSun = *(LocalDateTime{2024, 10, 27, 11}).ToEpoch();
    // The same 26 wall-clock hours now hold one hour that happens twice, which makes 27.
    EXPECT_EQ(octSun - oct, 27 * 3600);
    EXPECT_EQ(LocalDateTime::FromEpoch(sun), (LocalDateTime{2024, 3, 31, 11}));
    // 30 February gives an empty result, so the dereferences above rely on their dates being real.
    EXPECT_FALSE((LocalDateTime{2024, 2, 30}).ToEpoch());
}

TEST(WallClockTest, SetClockRunsOnWithTheEngineRealTime) {
    ScopedTimeZone berlin("Europe/Berlin");
    engine::Engine e;
    auto& clock = e.Get<engine::WallClock>();
    EXPECT_FALSE(clock.isSet());
    ASSERT_TRUE(clock.Set({2024, 3, 31, 1, 59, 30}));
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 3, 31, 1, 59, 30}));
    // 1800 frames at 60 a second make 30 s. Adding them to the wall-clock fields alone would give
    // 02:00:00, a time that does not exist on this day.
    for (int i = 0; i < 60 * 30; ++i) e.StepFrame();  // 30 s: the clocks jump from 02:00 to 03:00
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 3, 31, 3, 0, 0}));
    // A refused Set must leave the running clock as it was.
    EXPECT_FALSE(clock.Set({2024, 2, 30, 10}));
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 3, 31, 3, 0, 0}));
    clock.UseSystemClock();
    // The two clocks are read one after the other, so a second may tick over in between.
    EXPECT_LE(std::abs(clock.NowEpoch() - std::time(nullptr)), 2);
}

}  // namespace
