/*
 * Calendar arithmetic, text conversion and time zone conversion for a wall-clock date and time.
 * DayOfWeek and AddMonths compute on the fields alone, while ToEpoch and FromEpoch go through the
 * C library's zone rules. IsValid is the shared gate: Parse and ToEpoch both refuse fields that
 * fail it.
 */
#include "engine/core/LocalDateTime.h"

#include <cstdio>

namespace engine {

namespace {

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// Reads exactly `width` digits at text[pos].
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    // Written only on success, so a failed read leaves the caller's value as it was.
    out = v;
    return true;
}

}  // namespace

bool LocalDateTime::IsLeapYear(int y) {
    // Century years need the 400 rule: 1900 is not a leap year, 2000 is.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int LocalDateTime::DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

int LocalDateTime::DayOfWeek() const {
    // Days from the civil date (Howard Hinnant's algorithm); 1970-01-01 was a Thursday.
    const int y = month <= 2 ? year - 1 : year;
    // Rounds down for negative years too, which keeps yoe within 0..399: year -1 gives era -1 and
    // yoe 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Months count from March = 0, so a leap day comes last in its year and shifts no other month.
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 in this count: era 4 gives 584388 and doe is 135080,
    // so days is 0 and w is 4, Thursday.
    const long long days = (long long)era * 146097 + doe - 719468;
    const long long w = (days + 4) % 7;
    // The remainder takes the sign of days: 1969-12-27 is day -5, which gives -1 and then 6,
    // Saturday.
    return int(w < 0 ? w + 7 : w);
}

std::string LocalDateTime::DayOfWeekName() const {
    return kDayNames[DayOfWeek()];
}

bool LocalDateTime::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
           hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

LocalDateTime LocalDateTime::AddMonths(int months) const {
    LocalDateTime r = *this;
    // Months counted from year 0, so a step across years needs no loop; months may be negative.
    int index = year * 12 + (month - 1) + months;
    // Rounds down below zero: index -1 gives year -1 and month 12.
    r.year = index >= 0 ? index / 12 : (index - 11) / 12;
    r.month = index - r.year * 12 + 1;
    const int last = DaysInMonth(r.year, r.month);
    // 2024-01-31 plus one month becomes 02-29. The cut day is not remembered, so two steps of one
    // month end on 03-29 where one step of two gives 03-31.
    if (r.day > last) r.day = last;
    return r;
}

std::optional<std::time_t> LocalDateTime::ToEpoch() const {
    // mktime would roll fields over, turning February 30 into a day in March, so bad fields are
    // refused first.
    if (!IsValid()) return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone's rules decide summer time for that day
    const std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1))
        return std::nullopt;  // also one second before 1970 UTC: never a game date
    return t;
}

std::optional<std::time_t> LocalDateTime::ToEpochIfShown() const {
    const std::optional<std::time_t> t = ToEpoch();
    // A time inside a gap is moved by mktime and comes back different, 02:30 as 03:30 for
    // instance; the round trip exposes it.
    if (!t || FromEpoch(*t) != *this) return std::nullopt;
    return t;
}

LocalDateTime LocalDateTime::FromEpoch(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // A leap second, 60, is folded into 59 so that the result passes IsValid.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec > 59 ? 59 : tm.tm_sec};
}

std::string LocalDateTime::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // YYYY-MM-DD HH:MM[:SS]
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // The short form leaves second at its default, 0.
    LocalDateTime r;
    if (!ReadDigits(text, 0, 4, r.year) || text[4] != '-' || !ReadDigits(text, 5, 2, r.month) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, r.day) || text[10] != ' ' ||
        !ReadDigits(text, 11, 2, r.hour) || text[13] != ':' || !ReadDigits(text, 14, 2, r.minute))
        return std::nullopt;
    if (text.size() == 19 && (text[16] != ':' || !ReadDigits(text, 17, 2, r.second)))
        return std::nullopt;
    // Digits alone let 2023-02-29 through; this turns it away.
    if (!r.IsValid()) return std::nullopt;
    return r;
}

}  // namespace engine
