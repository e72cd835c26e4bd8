/*
 * Times the steps by which a player record becomes stored text: Base64 encoding and decoding, JSON
 * parsing, and saves to disk. RecordText supplies the input throughout. In the codec, parse and
 * BM_PrefsSave runs the argument is the creature count, while in BM_SaveRecord it is a flag. Input
 * for the codec and parse runs is built before the timed loop, and the save runs each work in a
 * new temporary folder that they delete after the loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"

namespace {

// A user record of the size a long-played game reaches, as the game stores it.
std::string RecordText(int creatures) {
    engine::Json::Value j;
    j["TutorialStep"] = 6;
    j["isSoundOn"] = true;
    auto& list = j["savedCreatureList"] = engine::Json::Value::array();
    // The type alternates 0, 1, 0, and list refers to the array inside j, so each push lands in
    // the record itself.
    for (int i = 0; i < creatures; ++i) list.push_back({{"creatureIndex", i}, {"type", i % 2}});
    return engine::Json::Dump(j);
}

void BM_Base64Encode(benchmark::State& state) {
    const std::string text = RecordText(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Base64::Encode(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64Encode)->Arg(50)->Arg(1000);

// The encoder as it was (one character appended at a time), for comparison in the same run.
std::string AppendingEncode(std::string_view bytes) {
    static constexpr char a[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three, which is the exact output length: 4 bytes give (4 + 2) /
    // 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Adding to i avoids size() - 3, which would wrap around for inputs under three bytes.
    for (; i + 3 <= bytes.size(); i += 3) {
        // The uint8_t casts stop a negative char from sign-extending over the other bytes. "Man"
        // packs to 0x4D616E, whose 6-bit groups 19, 22, 5, 46 give "TWFu".
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                     uint32_t(uint8_t(bytes[i + 2]));
        out += a[v >> 18 & 63];
        out += a[v >> 12 & 63];
        out += a[v >> 6 & 63];
        out += a[v & 63];
    }
    // One byte left fills two characters, the low bits zero: "M" gives "TQ==".
    if (bytes.size() - i == 1) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += a[v >> 18 & 63];
        out += a[v >> 12 & 63];
        out += "==";
    } else if (bytes.size() - i == 2) {
        // Two bytes left fill three characters: "Ma" gives "TWE=".
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += a[v >> 18 & 63];
        out += a[v >> 12 & 63];
        out += a[v >> 6 & 63];
        out += '=';
    }
    return out;
}

void BM_Base64EncodeAppending(benchmark::State& state) {
    const std::string text = RecordText(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(AppendingEncode(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64EncodeAppending)->Arg(50)->Arg(1000);

void BM_Base64Decode(benchmark::State& state) {
    const std::string encoded = engine::Base64::Encode(RecordText(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Base64::Decode(encoded));
    // Counts Base64 characters, about 4/3 of the record's bytes, so this rate has a different base
    // from the encoders'.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(encoded.size()));
}
BENCHMARK(BM_Base64Decode)->Arg(50)->Arg(1000);

void BM_RecordParse(benchmark::State& state) {
    const std::string text = RecordText(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::TryParse(text));
}
BENCHMARK(BM_RecordParse)->Arg(50)->Arg(1000);

// One durable save of the whole store; dominated by the two fsync calls.
void BM_PrefsSave(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX");
    // mkdtemp replaces the X's in place, so folder must be a mutable string and holds the real
    // path afterwards.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    engine::Log log;
    engine::Prefs prefs(std::filesystem::path(folder) / "prefs.json", log);
    // Encoding and setting happen before the loop, so only Save is timed.
    prefs.SetString("DataUser", engine::Base64::Encode(RecordText(int(state.range(0)))));
    for (int i = 0; i < 10; ++i) prefs.SetInt("key" + std::to_string(i), i);
    for (auto _ : state)
        if (!prefs.Save()) state.SkipWithError("save failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsSave)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The game's save of the record of 1,000 creatures as the game makes it (JSON, Base64, the
// store), once with a creature added each time (a write) and once with nothing new (no write).
void BM_SaveRecord(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX");
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    engine::Engine e;
    auto& prefs = e.Get<engine::PlayerPrefs>();
    prefs.Open(std::filesystem::path(folder) / "prefs.json");
    // Every run restarts here, so in the changed case 200 iterations store records of 1001 to 1200
    // creatures.
    int n = 1000;
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        if (changing) ++n;
        // Built and encoded even when nothing changed, so the unchanged case still pays for JSON
        // and Base64.
        prefs.SetString("DataUser", engine::Base64::Encode(RecordText(n)));
        if (!prefs.Save()) state.SkipWithError("save failed");
    }
    // A total for the run, not a per-iteration figure; compare it with the iteration count.
    state.counters["writes"] = double(prefs.writeCount());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveRecord)->Arg(1)->Arg(0)->ArgName("changed")->Unit(benchmark::kMicrosecond);

}  // namespace
