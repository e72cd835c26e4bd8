/*
 * Carries out --card, --export and --import against the engine's registered content and stored
 * progress. RunOneShot picks the command, and its helpers return 0 after a line on standard output
 * or go through Fail for a message on standard error. The game content must be registered before
 * the call, because Card searches the loaded assets.
 */
#include "ShareCommands.h"

#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/SaveTransfer.h"
#include "game/scenes/GameContent.h"
#include "game/shell/card/ShareCard.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFailed = 2;

int Fail(const std::string& message) {
    std::cerr << "chimeralab: " << message << std::endl;
    return kFailed;
}

// Finds the first registered asset whose dynamic type is T or derives from it, or nullptr when
// there is none. The pointer is borrowed: the content's own list keeps the asset alive.
template <class T>
const T* Asset(engine::Engine& engine) {
    for (const auto& a : engine.Get<GameContent>().assets())
        if (auto* t = dynamic_cast<const T*>(a.get())) return t;
    return nullptr;
}

int Card(engine::Engine& engine, const CommandLine::Card& card) {
    const auto* animals = Asset<AnimalAsset>(engine);
    const Mix2AnimalItem* creature = nullptr;
    if (card.mix3) {
        if (const auto* mix3 = Asset<Mix3AnimalAsset>(engine))
            creature = mix3->GetItemByIndex(card.index);
    } else if (const auto* mix2 = Asset<Mix2AnimalAsset>(engine)) {
        creature = mix2->GetItemByIndex(card.index);
    }
    const std::string which =
        std::string(card.mix3 ? "mix3" : "mix2") + " " + std::to_string(card.index);
    // One message covers a missing catalogue, an index it does not hold and missing animals, since
    // the card needs both pointers. For --card mix3 7 it reads "no creature mix3 7 in the
    // catalogue".
    if (!creature || !animals) return Fail("no creature " + which + " in the catalogue");
    std::string error;
    if (!ShareCard::Save(engine, *creature, card.mix3 ? MixType::Mix3 : MixType::Mix2, *animals,
                         card.file, error))
        return Fail("the card of " + which + " was not written: " + error);
    std::cout << "Card saved: " << card.file << " (" << creature->Name << ")" << std::endl;
    return 0;
}

int Export(engine::Engine& engine, const fs::path& file) {
    auto& store = engine.Get<engine::PlayerPrefs>().store();
    const auto now = engine.Get<engine::WallClock>().Now();
    SaveTransfer::Progress progress;
    std::string why, note;
    // Collecting comes before writing, so when it fails the target file is not touched. A note can
    // come with success; it goes to standard error and leaves the status at 0.
    if (!SaveTransfer::Collect(store, SaveTransfer::TimeText(now), progress, why, &note))
        return Fail("nothing exported from " + store.File().string() + ": " + why);
    if (!note.empty()) std::cerr << "chimeralab: " << note << std::endl;
    if (!SaveTransfer::WriteFile(file, progress, why))
        return Fail("the export was not written: " + why);
    std::cout << "Progress exported: " << file.string() << " (" << SaveTransfer::Summary(progress)
              << ")" << std::endl;
    return 0;
}

int Import(engine::Engine& engine, const fs::path& file, const fs::path& dataDir) {
    std::string why;
    // The file is read in full before the store is handed to Import, so an unreadable file leaves
    // the progress as it was.
    auto progress = SaveTransfer::ReadFile(file, why);
    if (!progress) return Fail("not imported, nothing changed: " + file.string() + " " + why);
    fs::path kept;
    if (!SaveTransfer::Import(*progress, engine.Get<engine::PlayerPrefs>().store(), dataDir,
                              engine.Get<engine::WallClock>().Now(), kept, why))
        return Fail("not imported, nothing changed: " + why);
    std::cout << "Imported " << file.string() << ": " << SaveTransfer::Summary(*progress)
              << std::endl;
    // An empty path means there is no kept copy to tell the player about.
    if (!kept.empty()) std::cout << "The progress before is kept in " << kept.string() << std::endl;
    return 0;
}

}  // namespace

// Parse lets at most one of the three through, so the order of these tests decides nothing. With
// none set it does nothing and returns 0.
int RunOneShot(engine::Engine& engine, const CommandLine& cmd, const fs::path& dataDir) {
    if (cmd.card) return Card(engine, *cmd.card);
    if (cmd.exportFile) return Export(engine, *cmd.exportFile);
    if (cmd.importFile) return Import(engine, *cmd.importFile, dataDir);
    return 0;
}
