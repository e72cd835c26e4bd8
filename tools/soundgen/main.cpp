// soundgen: synthesizes every game sound and the two music loops at build time.
//
//   soundgen --out DIR
//
// Writes <DIR>/<Name>.wav (16-bit PCM, mono, 44100 Hz) for every sound name and
// <DIR>/sounds.json listing name, value, file, duration in seconds and whether it loops.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AudioBuffer.h"
#include "SoundBank.h"
#include "WavFile.h"

// Exits with 2 when no output directory is given and with 1 when the directory, a sound or the
// index fails.
int main(int argc, char** argv) {
    using namespace soundgen;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        // A repeated --out overrides the earlier one and unknown arguments are skipped. A lone
        // --out without a value leaves outDir empty, which leads to the usage message.
        if (std::string(argv[i]) == "--out" && i + 1 < argc) outDir = argv[++i];
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: soundgen --out DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: error: cannot create %s: %s\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    // Sounds are independent: render them side by side.
    const auto& names = SoundBank::Names();
    // Sized before the threads start, so each worker can write its own element i without a lock;
    // growing these vectors meanwhile would break the references in use.
    std::vector<double> durations(names.size(), 0);
    std::vector<std::string> errors(names.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < names.size(); ++i) {
        // i is copied because the loop changes it; the rest is captured by reference and outlives
        // the threads, which are joined below.
        workers.emplace_back([&, i] {
            auto sound = SoundBank::Make(names[i].name);
            if (!sound) {
                errors[i] = std::string("no recipe for ") + names[i].name;
                return;
            }
            const std::string path = outDir + "/" + names[i].name + ".wav";
            if (WavFile::Write(path, sound->Samples(), kSampleRate, errors[i])) {
                durations[i] = sound->Seconds();
            }
        });
    }
    for (auto& w : workers) w.join();

    int failures = 0;
    for (const auto& e : errors) {
        if (!e.empty()) {
            std::fprintf(stderr, "soundgen: error: %s\n", e.c_str());
            ++failures;
        }
    }
    // Written even when sounds failed; those keep a duration of 0, and the exit code reports them.
    std::ofstream index(outDir + "/sounds.json");
    index << "{\n \"sounds\": [\n";
    for (size_t i = 0; i < names.size(); ++i) {
        char line[256];
        // The last entry gets no comma, as JSON allows none before the closing bracket.
        std::snprintf(line, sizeof line,
                      "  {\"name\": \"%s\", \"value\": %d, \"file\": \"%s.wav\", "
                      "\"duration\": %.4f, \"loop\": %s}%s\n",
                      names[i].name, names[i].value, names[i].name, durations[i],
                      names[i].music ? "true" : "false", i + 1 < names.size() ? "," : "");
        index << line;
    }
    index << " ]\n}\n";
    if (!index) {
        std::fprintf(stderr, "soundgen: error: cannot write %s/sounds.json\n", outDir.c_str());
        return 1;
    }
    if (failures > 0) return 1;
    std::printf("soundgen: %zu sounds in %s\n", names.size(), outDir.c_str());
    return 0;
}
