#pragma once
#include <compare>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date and time on the local wall clock, to the second. Calendar arithmetic works on the
// fields alone; only ToEpoch and FromEpoch consult the time zone (TZ).
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..DaysInMonth
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    auto operator<=>(const LocalDateTime&) const = default;

    static bool IsLeapYear(int year);
    // 28 to 31; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // 0 Sunday .. 6 Saturday (proleptic Gregorian calendar).
    int DayOfWeek() const;
    // "Sunday" .. "Saturday".
    std::string DayOfWeekName() const;
    // Whether every field is in its range (a real calendar day and a time of day).
    bool IsValid() const;

    // The same day and time one month later; the day is cut to the length of that month.
    LocalDateTime AddMonths(int months) const;

    // The moment this wall-clock time names in the local zone. A time that falls in a
    // spring-forward gap moves forward by the gap, as the zone's rules say; nullopt for
    // fields out of range.
    std::optional<std::time_t> ToEpoch() const;
    // As ToEpoch, but nullopt for a time that falls in a spring-forward gap (one the local
    // clock never shows).
    std::optional<std::time_t> ToEpochIfShown() const;
    static LocalDateTime FromEpoch(std::time_t t);

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS"; nullopt for another form or a day that
    // does not exist.
    static std::optional<LocalDateTime> Parse(std::string_view text);
};

}  // namespace engine
