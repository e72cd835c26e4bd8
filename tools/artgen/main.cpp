// artgen: draws the game's sprites (animals, creatures, interface pieces) at build time.
//
//   artgen --art DIR --out DIR [--catalog DIR] [--contact-sheet FILE]
//
// DIR of --art holds animals.json and ui.json; --catalog holds pictures.txt, mix2.csv and
// mix3.csv. Every sprite becomes <out>/<name>.png, listed in <out>/sprites.json.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ArtManifest.h"
#include "CreaturePainter.h"
#include "EmojiFont.h"
#include "PictureList.h"
#include "SpriteWriter.h"
#include "UiPainter.h"

namespace {

struct Options {
    std::string artDir;
    std::string catalogDir;
    std::string outDir;
    std::string contactSheet;
};

void Warn(const std::string& text) {
    std::fprintf(stderr, "artgen: warning: %s\n", text.c_str());
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "artgen: error: %s\n", text.c_str());
    return 1;
}

// Rejects an unknown option, an option without a value, and a command line lacking --art or --out.
// A repeated option keeps its last value.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i onto the value, so the loop does not read it as an option. The value is taken as
        // it stands, even if it starts with dashes.
        auto next = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--art") {
            ok = next(o.artDir);
        } else if (a == "--catalog") {
            ok = next(o.catalogDir);
        } else if (a == "--out") {
            ok = next(o.outDir);
        } else if (a == "--contact-sheet") {
            ok = next(o.contactSheet);
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    return !o.artDir.empty() && !o.outDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace artgen;
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: artgen --art DIR --out DIR [--catalog DIR] [--contact-sheet FILE]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();

    ArtManifest manifest;
    std::vector<std::string> problems;
    // Both files are loaded before either result is tested, so one run reports the problems of
    // both.
    const bool animalsOk = manifest.LoadAnimals(opt.artDir + "/animals.json", problems);
    const bool uiOk = manifest.LoadUi(opt.artDir + "/ui.json", problems);
    for (const auto& p : problems) Warn(p);
    if (!animalsOk || !uiOk) return Fail("the art manifests cannot be read");
    // The same list is printed again further down; without clearing it these warnings would appear
    // twice.
    problems.clear();

    std::error_code ec;
    std::filesystem::create_directories(opt.outDir, ec);
    if (ec) return Fail("cannot create " + opt.outDir + ": " + ec.message());

    EmojiFont font;
    std::string error;
    if (!font.Open(manifest.FontPath(), error)) {
        return Fail("cannot open the emoji font " + manifest.FontPath() + ": " + error);
    }
    CreaturePainter creatures(font, manifest);
    creatures.Prepare(problems);

    std::set<std::string> known;
    for (const auto& a : manifest.Animals()) known.insert(a.name);
    PictureList pictures(known);
    if (!opt.catalogDir.empty()) {
        pictures.LoadCreatureCsv(opt.catalogDir + "/mix2.csv", 2, problems);
        pictures.LoadCreatureCsv(opt.catalogDir + "/mix3.csv", 3, problems);
        pictures.LoadPictureNames(opt.catalogDir + "/pictures.txt", problems);
    }
    // Every manifest animal has a picture of its own, listed or not.
    for (const auto& a : manifest.Animals()) pictures.Add("animal_" + a.name, problems);
    for (const auto& p : problems) Warn(p);

    // One task per sprite, in index order; workers take them in turn.
    struct Task {
        std::string name;
        std::string group;
        // A task has either a job or a piece, never both. The pointers reach into the lists of
        // pictures and manifest, so neither may change while the workers run.
        const PictureJob* job = nullptr;
        const UiPiece* piece = nullptr;
    };
    std::vector<Task> tasks;
    std::set<std::string> taken;
    for (const auto& job : pictures.Jobs()) {
        tasks.push_back({job.name, job.animals.size() >= 2 ? "creature" : "animal", &job, nullptr});
        taken.insert(job.name);
    }
    const auto& kinds = UiPainter::Kinds();
    for (const auto& piece : manifest.Pieces()) {
        // The insert both tests and claims the name, so a second piece with the same name is
        // refused too. A piece of unknown kind keeps its name claimed.
        if (!taken.insert(piece.name).second) {
            Warn("interface piece '" + piece.name + "' has the name of a picture, skipped");
        } else if (std::find(kinds.begin(), kinds.end(), piece.kind) == kinds.end()) {
            Warn("interface piece '" + piece.name + "' has an unknown kind '" + piece.kind + "'");
        } else {
            tasks.push_back({piece.name, "ui", nullptr, &piece});
        }
    }

    SpriteWriter writer(opt.outDir, !opt.contactSheet.empty());
    writer.Reserve(tasks.size());
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    // What is captured here by reference is shared between the threads; the painters, the surface
    // and err are each worker's own.
    auto work = [&] {
        CreaturePainter painter = creatures.Clone();
        UiPainter ui;
        std::string err;
        // The atomic post-increment gives each index to one worker. With 3 tasks and 2 workers, 0,
        // 1 and 2 are drawn, and the values 3 and 4 end the two loops.
        for (size_t i = next++; i < tasks.size(); i = next++) {
            const Task& t = tasks[i];
            Surface s;
            if (t.job != nullptr) {
                // A job without animals still gets the animal size when its name begins with
                // "animal"; rfind with position 0 tests only the start of the name.
                const bool single = t.job->animals.size() == 1 ||
                                    (t.job->animals.empty() && t.name.rfind("animal", 0) == 0);
                s = painter.Paint(*t.job, single ? manifest.AnimalSize() : manifest.CreatureSize());
            } else {
                s = ui.Paint(*t.piece);
            }
            if (!writer.Write(i, t.name, t.group, s.get(), err)) {
                // The lock keeps warnings from different workers apart. A failed sprite is counted
                // and the rest go on; the count decides the exit status at the end.
                std::lock_guard<std::mutex> lock(logMutex);
                Warn(err);
                ++failures;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, so the lower bound keeps one
    // worker; 16 cores give 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Starts at 1 because the main thread works as well: 8 threads means 7 in the pool.
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    // Every sprite must be finished before the index and the contact sheet are written.
    for (auto& t : pool) t.join();

    // A failed index ends the run with an error; a failed contact sheet is only a warning.
    if (!writer.WriteIndex(opt.outDir + "/sprites.json", error)) return Fail(error);
    if (!opt.contactSheet.empty() && !writer.WriteContactSheet(opt.contactSheet, error)) {
        Warn(error);
    }
    if (failures > 0)
        return Fail(std::to_string(failures.load()) + " sprites could not be written");
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("artgen: %zu sprites in %s (%.2f s)\n", tasks.size(), opt.outDir.c_str(), secs);
    return 0;
}
