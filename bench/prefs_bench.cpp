#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/Prefs.h"

namespace {

// A user record of the size a long-played game reaches, as the game stores it.
std::string RecordText(int creatures) {
    engine::Json::Value j;
    j["TutorialStep"] = 6;
    j["isSoundOn"] = true;
    auto& list = j["savedCreatureList"] = engine::Json::Value::array();
    for (int i = 0; i < creatures; ++i) list.push_back({{"creatureIndex", i}, {"type", i % 2}});
    return engine::Json::Dump(j);
}

void BM_Base64Encode(benchmark::State& state) {
    const std::string text = RecordText(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Base64::Encode(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64Encode)->Arg(50)->Arg(1000);

void BM_Base64Decode(benchmark::State& state) {
    const std::string encoded = engine::Base64::Encode(RecordText(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Base64::Decode(encoded));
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
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    engine::Log log;
    engine::Prefs prefs(std::filesystem::path(folder) / "prefs.json", log);
    prefs.SetString("DataUser", engine::Base64::Encode(RecordText(int(state.range(0)))));
    for (int i = 0; i < 10; ++i) prefs.SetInt("key" + std::to_string(i), i);
    for (auto _ : state)
        if (!prefs.Save()) state.SkipWithError("save failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsSave)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
