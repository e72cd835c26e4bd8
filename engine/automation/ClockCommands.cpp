/*
 * Registers the "clock" command, whose two words ReadClock joins and parses as one local date and
 * time, once when the script is checked and again when the line runs.
 */
#include "engine/automation/ClockCommands.h"

#include "engine/automation/AutomationRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {

std::optional<LocalDateTime> ReadClock(const ScriptArgs& a) {
    // The command's arity of two guarantees both words. "10:30:15" has eight characters and is
    // refused here.
    if (a[1].size() != 5) return std::nullopt;  // HH:MM, seconds are not part of the command
    return LocalDateTime::Parse(a[0] + " " + a[1]);
}

}  // namespace

void AddClockCommands(AutomationRunner& r) {
    r.AddCommand("clock",
                 [&r](const ScriptArgs& a) {
                     // The validator has accepted the same words, so the optional holds a value. A
                     // local time can be missing where clocks jump forward, as 02:30 is when 02:00
                     // becomes 03:00.
                     if (!r.engine().Get<WallClock>().Set(*ReadClock(a)))
                         return CommandResult::Error("the local time " + a[0] + " " + a[1] +
                                                     " does not exist in this time zone");
                     return CommandResult::Ok();
                 },
                 {2, 2, false, [](const ScriptArgs& a) -> std::string {
                      const std::optional<LocalDateTime> t = ReadClock(a);
                      if (!t)
                          return "expected a date and time as YYYY-MM-DD HH:MM, got " +
                                 AutomationRunner::JoinWords(a);
                      // Checked with the rest of the script, before anything runs.
                      if (!t->ToEpochIfShown())
                          return "the local time " + a[0] + " " + a[1] +
                                 " does not exist in this time zone";
                      return "";
                  }});
}

}  // namespace engine
