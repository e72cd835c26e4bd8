#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/automation/ScriptParser.h"

namespace {

// Scripts come from outside: whatever bytes a file holds, the parser answers with a script or
// an error naming a line, and never reads past what it was given.
TEST(ScriptParserRobust, RandomTextNeverBreaksIt) {
    std::mt19937 rng(1234);
    const std::string alphabet = "ab #'\"\\\n\t\r=/0123456789-.{}[]:,";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int length = int(rng() % 120);
        for (int i = 0; i < length; ++i) {
            // Mostly script-like characters, now and then any byte at all.
            text += rng() % 8 == 0 ? char(rng() % 256) : alphabet[rng() % alphabet.size()];
        }
        engine::Script script;
        engine::ScriptParser::Error error;
        bool ok = engine::ScriptParser::Parse(text, script, error);
        if (!ok) {
            EXPECT_GE(error.line, 1) << "round " << round;
        }
    }
}

}  // namespace
