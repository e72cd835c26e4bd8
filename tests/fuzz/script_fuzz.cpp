// The automation script parser and its number rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/automation/ScriptNumbers.h"
#include "engine/automation/ScriptParser.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Deliberately loose: "1.5", "." and an empty word pass, while "1e3", "-1" and "1.2.3" do not. It
// limits what the seconds parser may accept, not what it must.
bool OnlyDigitsAndOnePoint(const std::string& w) {
    int points = 0;
    for (char c : w) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return false;
    }
    return points <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Script script;
    engine::ScriptParser::Error error;
    if (!engine::ScriptParser::Parse(text, script, error)) {
        // A refusal has to point at a line, counted from 1, and give a reason.
        Check(error.line >= 1 && !error.message.empty());
        return 0;
    }
    int lastLine = 0;
    for (const auto& line : script.lines) {
        // Numbers may skip, since a line without words must not be listed, but they never repeat
        // or go back.
        Check(line.number > lastLine && !line.words.empty());
        lastLine = line.number;
        Check(line.columns.size() == line.words.size());
        int lastColumn = 0;
        for (size_t i = 0; i < line.words.size(); ++i) {
            // Starting from 0 makes the first column at least 1.
            Check(line.columns[i] > lastColumn);
            lastColumn = line.columns[i];
            const std::string& w = line.words[i];
            // The negative start exposes a parser that reports success without writing a value.
            double seconds = -1;
            if (engine::ParseScriptSeconds(w, seconds))
                Check(OnlyDigitsAndOnePoint(w) && seconds >= 0 &&
                      seconds <= engine::kMaxScriptSeconds);
            long long n = 0;
            // Forms such as "+5" or "0x10" must not be taken as whole numbers.
            if (engine::ParseScriptInt(w, n))
                Check(w.find_first_not_of("-0123456789") == std::string::npos);
        }
    }
    return 0;
}
