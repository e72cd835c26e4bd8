/*
 * Checks that catalogues read ahead on a thread end up exactly like catalogues read by a plain
 * load. Each case copies the catalogues into a temporary folder, damages them if asked, and loads
 * that folder in two engines, one of which reads ahead first. Snapshots of the assets and log
 * lines of both engines are then compared. A second test reads one folder ahead but loads another,
 * and expects no trace of the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/scenes/GameContent.h"

namespace fs = std::filesystem;

namespace {

// The strings are copies, but `power` and `all` point at assets the engine's GameContent holds, so
// a snapshot must not be used after its engine is gone.
struct Loaded {
    std::vector<std::string> lines;  // level and text
    std::vector<std::string> assets;
    const CreaturePowerAsset* power = nullptr;
    std::vector<const GameAsset*> all;
};

// Lines before `fromLine` are left out, so that a caller can look only at what one step logged.
Loaded LoadedIn(engine::Engine& e, size_t fromLine = 0) {
    Loaded l;
    const auto& lines = e.log().Lines();
    for (size_t i = fromLine; i < lines.size(); ++i)
        l.lines.push_back(std::string(engine::LogLevelName(lines[i].level)) + " " + lines[i].text);
    for (const auto& a : e.Get<GameContent>().assets()) {
        l.assets.push_back(a->GetClassName());
        l.all.push_back(a.get());
        if (auto* p = dynamic_cast<const CreaturePowerAsset*>(a.get())) l.power = p;
    }
    return l;
}

// A copy of the shipped catalogues, changed by `change`.
void CopyCatalogues(const fs::path& to, const std::function<void(const fs::path&)>& change) {
    fs::create_directories(to / "data");
    for (const char* name : {"animals.json", "mix2.json", "mix3.json", "power.json"})
        fs::copy_file(engine::AssetDir() / "data" / name, to / "data" / name);
    if (change) change(to / "data");
}

// Read ahead on a thread, the catalogues are the ones a plain Load reads, with the same log
// lines, written when Load takes them.
TEST(ContentReadAhead, GivesWhatAPlainLoadGivesWithItsLinesInTheirPlace) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        size_t assets;
        size_t lines;
    };
    const Case cases[] = {
        {"as shipped", nullptr, 4, 0},
        {"a catalogue missing", [](const fs::path& d) { fs::remove(d / "mix3.json"); }, 3, 1},
        {"a catalogue that is not JSON",
         [](const fs::path& d) {
             // copy_file carries permissions over too, so a copy of a read-only catalogue could
             // not be opened for writing; removing it first gives a new file.
             fs::remove(d / "power.json");
             // The object breaks off after its first key: the file is there and can be read, but
             // it cannot be parsed.
             std::ofstream(d / "power.json") << "{\"class\": ";
         },
         3, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        CopyCatalogues(dir.Path(), c.change);
        engine::Engine plain;
        plain.Get<GameContent>().Load(dir.Path());
        const Loaded want = LoadedIn(plain);
        EXPECT_EQ(want.assets.size(), c.assets) << c.name;
        EXPECT_EQ(want.lines.size(), c.lines) << c.name;

        engine::Engine ahead;
        ahead.Get<GameContent>().ReadAhead(dir.Path());
        // This line marks the moment between reading ahead and loading. A problem logged too early
        // would stand before the marker and be absent from `got`, so the comparison with `want`
        // would fail.
        ahead.log().Info("the window opens");
        const size_t before = ahead.log().Lines().size();
        ahead.Get<GameContent>().Load(dir.Path());
        const Loaded got = LoadedIn(ahead, before);
        EXPECT_EQ(got.lines, want.lines) << c.name;
        EXPECT_EQ(got.assets, want.assets) << c.name;
        ASSERT_EQ(ahead.log().Lines()[before - 1].text, "the window opens") << c.name;
        // The power table points at the catalogues handed out with it.
        ASSERT_EQ(bool(got.power), bool(want.power)) << c.name;
        if (got.power) {
            EXPECT_EQ(got.power->dataList.size(), want.power->dataList.size()) << c.name;
            // Links may be null and are then skipped; the others must be among this engine's own
            // assets, not left over from another set.
            for (const GameAsset* linked :
                 {static_cast<const GameAsset*>(got.power->animalAsset),
                  static_cast<const GameAsset*>(got.power->mix2AnimalAsset),
                  static_cast<const GameAsset*>(got.power->mix3AnimalAsset)})
                if (linked)
                    EXPECT_NE(std::find(got.all.begin(), got.all.end(), linked), got.all.end())
                        << c.name;
        }
    }
}

TEST(ContentReadAhead, ALoadOfAnotherFolderReadsThatFolderAndNothingOfTheOther) {
    TempDir broken, shipped;
    CopyCatalogues(broken.Path(), [](const fs::path& d) { fs::remove(d / "animals.json"); });
    CopyCatalogues(shipped.Path(), nullptr);
    engine::Engine e;
    e.Get<GameContent>().ReadAhead(broken.Path());
    e.Get<GameContent>().Load(shipped.Path());
    const Loaded got = LoadedIn(e);
    // The streamed text is evaluated only when the check fails, and then there is a first line to
    // show.
    EXPECT_TRUE(got.lines.empty()) << got.lines.front();
    EXPECT_EQ(got.assets.size(), 4u);
    EXPECT_EQ(e.Get<GameContent>().assetDir, shipped.Path());
}

}  // namespace
