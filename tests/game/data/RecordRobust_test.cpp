#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/prefs/Json.h"
#include "game/data/DataSaveUser.h"

namespace {

// A stored record is outside input: random mutations of a real record either read as a record
// (with every field valid) or are rejected; nothing in between crashes.
TEST(RecordRobust, MutatedRecordsReadSafely) {
    const std::string good =
        R"({"startTimeString":"1/2/2026 3:04:05 PM","isVibrationOn":false,"isMusicOn":true,)"
        R"("isSoundOn":true,"savedCreatureList":[{"creatureIndex":5,"type":0}],)"
        R"("savedFavoriteList":[{"creatureIndex":1001,"type":1}],"unlockedAnimal":[12,13],"TutorialStep":3})";
    const std::string pieces[] = {"null",  "[]",   "{}", "\"x\"", "-1", "99999999999",
                                  "1e400", "true", ",",  "]",     "}"};
    std::mt19937 rng(99);
    int parsed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng() % text.size();
            size_t len = rng() % 6;
            text.replace(at, std::min(len, text.size() - at), pieces[rng() % std::size(pieces)]);
        }
        auto json = engine::Json::TryParse(text);
        if (!json) continue;
        auto rec = DataSaveUser::FromJson(*json);
        if (!rec) continue;
        ++parsed;
        int step = int(rec->TutorialStep);
        EXPECT_TRUE(step >= 0 && step <= 6) << text;
        for (const auto& c : rec->savedCreatureList)
            EXPECT_TRUE(c.type == MixType::Mix2 || c.type == MixType::Mix3) << text;
        // What was read writes back as a record that reads the same.
        auto again = DataSaveUser::FromJson(rec->ToJson());
        ASSERT_TRUE(again);
        EXPECT_EQ(engine::Json::Dump(again->ToJson()), engine::Json::Dump(rec->ToJson()));
    }
    EXPECT_GT(parsed, 100) << "the mutations should leave many records readable";
}

}  // namespace
