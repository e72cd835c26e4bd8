/*
 * Writes two kinds of file into the player's data folder: a creature's share card and an export of
 * the whole progress. Both calls reach the engine through the data manager, gather the reason for
 * a failure in a text, and use an empty path to mean that nothing was written. The outcome goes to
 * the log and to a toast, and the path is returned.
 */
#include "game/shell/ShareCalls.h"

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Services.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalItem.h"
#include "game/data/DataManager.h"
#include "game/data/SaveTransfer.h"
#include "game/shell/card/ShareCard.h"

namespace fs = std::filesystem;

namespace shell {

namespace {

// Null when there is no data manager; the public functions then return an empty path without a
// message.
engine::Engine* Engine() {
    auto* dm = DataManager::Instance();
    return dm ? &dm->engine() : nullptr;
}

void Note(engine::Engine& engine, const std::string& text) {
    engine.log().Info(text);
    engine.Get<engine::Services>().toast().ShowMessage(text);
}

// The path as the player finds it under the data folder ("cards/Name-....png").
std::string Shown(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).generic_string();
}

}  // namespace

fs::path DataFolder() {
    engine::Engine* engine = Engine();
    if (!engine) return {};
    auto& prefs = engine->Get<engine::PlayerPrefs>();
    // A store kept in memory has no folder to offer, and the empty path makes both writers report
    // that.
    return prefs.isPersistent() ? prefs.store().File().parent_path() : fs::path();
}

fs::path ShareCreature(const Mix2AnimalItem* creature, MixType type) {
    engine::Engine* engine = Engine();
    if (!engine) return {};
    // Instance needs no null check here, since Engine() has just found the data manager.
    auto* animals = DataManager::Instance()->GetAsset<AnimalAsset>();
    const fs::path folder = DataFolder();
    std::string why;
    fs::path file;
    if (!creature || !animals) {
        why = "no creature is chosen";
    } else if (folder.empty()) {
        why = "there is no data folder";
    } else {
        file = ShareCard::CardPath(folder, creature->Name, engine->Get<engine::WallClock>().Now());
        // Save gives its reason in why; clearing the path sends this failure through the same
        // report as the earlier ones.
        if (!ShareCard::Save(*engine, *creature, type, *animals, file, why)) file.clear();
    }
    if (file.empty()) {
        engine->log().Warning("Card not saved: " + why);
        engine->Get<engine::Services>().toast().ShowMessage("Card not saved: " + why);
        return {};
    }
    Note(*engine, "Card saved: " + Shown(file, folder));
    // The clipboard gets the whole path, while the note shows it relative to the data folder.
    engine->Get<engine::Clipboard>().SetText(file.string());
    return file;
}

fs::path ExportProgress() {
    engine::Engine* engine = Engine();
    if (!engine) return {};
    auto* dm = DataManager::Instance();
    // Every record as it stands, so the file holds what the player sees.
    dm->SaveAllData();
    const fs::path folder = DataFolder();
    // Read once, so the time inside the file and the one used for its name agree.
    const auto now = engine->Get<engine::WallClock>().Now();
    SaveTransfer::Progress progress;
    std::string why, note;
    fs::path file;
    if (folder.empty()) {
        why = "there is no data folder";
    } else if (SaveTransfer::Collect(engine->Get<engine::PlayerPrefs>().store(),
                                     SaveTransfer::TimeText(now), progress, why, &note)) {
        // Reached only if Collect succeeded; otherwise the path stays empty and why is reported
        // below.
        file = SaveTransfer::ExportPath(folder, "chimeralab-save", now);
        if (!SaveTransfer::WriteFile(file, progress, why)) file.clear();
    }
    // Separate from why: a note is logged whether or not the export went through, and is not shown
    // to the player.
    if (!note.empty()) engine->log().Warning("Export: " + note);
    if (file.empty()) {
        engine->log().Warning("Progress not exported: " + why);
        engine->Get<engine::Services>().toast().ShowMessage("Progress not exported: " + why);
        return {};
    }
    Note(*engine, "Progress exported: " + Shown(file, folder));
    return file;
}

}  // namespace shell
