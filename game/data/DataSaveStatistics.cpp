/*
 * Writes and reads the counters through one table of names and member pointers, so both directions
 * use the same stored names.
 */
#include "game/data/DataSaveStatistics.h"

#include <array>
#include <utility>

using engine::Json::Value;

namespace {

// Each counter with its stored name, in the order they are written.
template <class Record>
auto Counters(Record& r) {
    // The pointer type follows the record: const int* when ToJson passes a const one, int* when
    // FromJson needs to write through it.
    return std::to_array<std::pair<const char*, decltype(&r.creationsMade)>>({
        {"creationsMade", &r.creationsMade},
        {"fightsWon", &r.fightsWon},
        {"fightsLost", &r.fightsLost},
        {"fightsLeft", &r.fightsLeft},
        {"currentWinStreak", &r.currentWinStreak},
        {"bestWinStreak", &r.bestWinStreak},
        {"bestTeamPower", &r.bestTeamPower},
    });
}

}  // namespace

Value DataSaveStatistics::ToJson() const {
    Value j = Value::object();
    for (auto [name, value] : Counters(*this)) j[name] = *value;
    return j;
}

std::optional<DataSaveStatistics> DataSaveStatistics::FromJson(const Value& j,
                                                               std::vector<std::string>* repairs) {
    if (!j.is_object()) return std::nullopt;
    DataSaveStatistics s;
    auto note = [repairs](std::string what) {
        if (repairs) repairs->push_back(std::move(what));
    };
    for (auto [name, value] : Counters(s)) {
        // Read into a local first, so a rejected value leaves the member at its default of 0.
        int read = 0;
        if (!engine::Json::ReadInt(j, name, read)) {
            note(std::string(name) + " is missing or not a number");
        } else if (read < 0) {
            note(std::string(name) + " is negative");
        } else {
            *value = read;
        }
    }
    // Checked once both streaks are read. A current streak of 4 with a best of 2 raises the best
    // to 4.
    if (s.bestWinStreak < s.currentWinStreak) {
        note("bestWinStreak is below currentWinStreak");
        s.bestWinStreak = s.currentWinStreak;
    }
    return s;
}
