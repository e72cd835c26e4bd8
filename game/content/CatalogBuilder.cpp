/*
 * Builds the game's four creature asset files from nine required texts and one optional table of
 * names. Build reads the texts, checks that the description and skill texts are long enough, runs
 * the three importers and finishes by grouping creatures by star value. OutputFiles turns the
 * filled assets into text, and both WriteTo and StaleFiles work from it, so a check compares
 * against what a write would produce. They use the assets as they stand, so a successful Build has
 * to come first. Problems gather in errors_, which Build empties and WriteTo only adds to.
 */
#include "game/content/CatalogBuilder.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/BoundedFile.h"
#include "game/content/AssetJson.h"
#include "game/content/CatalogText.h"
#include "game/content/GenerateOriginAsset.h"
#include "game/content/GenetareMix2Animal.h"
#include "game/content/GenetareMix3Animal.h"

namespace {

// File order is kept, because GetSpriteByName takes the first picture that matches. Trimming also
// drops the carriage return that a Windows line ending leaves.
std::vector<std::string> PictureNames(const std::string& text) {
    std::vector<std::string> names;
    for (const auto& line : CatalogText::SplitLines(text)) {
        std::string name = CatalogText::Trim(line);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

// The reason for a failure is dropped here, so the caller decides what it means: an error in Read,
// no display names in Build, a stale file in StaleFiles.
bool ReadWhole(const std::filesystem::path& path, std::string& text) {
    std::string why;
    return engine::BoundedFile::Read(path, engine::BoundedFile::kAssetLimit, text, why) ==
           engine::BoundedFile::Result::Ok;
}

}  // namespace

CatalogBuilder::CatalogBuilder() {
    // These point at this object's own members. A copied builder would have a power asset that
    // still pointed into the source object, so copying has to stay disabled.
    creaturePowerAsset.animalAsset = &animalAsset;
    creaturePowerAsset.mix2AnimalAsset = &mix2AnimalAsset;
    creaturePowerAsset.mix3AnimalAsset = &mix3AnimalAsset;
}

bool CatalogBuilder::Read(const std::filesystem::path& dir, const char* name, std::string& text) {
    if (ReadWhole(dir / name, text)) return true;
    errors_.push_back("can not read " + (dir / name).string());
    return false;
}

// Extra lines are accepted and only a shortage is an error. With 12 table rows, a header and 11
// lines of text give 11 against 12 and fail.
bool CatalogBuilder::CheckTextCovers(const char* textName, const std::string& text,
                                     const char* tableName, int rows) {
    const int lines = CatalogText::DataLineCount(text);
    if (lines >= rows) return true;
    errors_.push_back(std::string(textName) + " has " + std::to_string(lines) + " lines, " +
                      tableName + " has " + std::to_string(rows) + " rows");
    return false;
}

// Appends straight to the power asset, so good rows stay there even when the result is false. It
// goes on after a bad line, so one run reports all the bad lines.
bool CatalogBuilder::ReadPowerRows(const std::string& text) {
    const auto lines = CatalogText::SplitLines(text);
    bool ok = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (CatalogText::Trim(lines[i]).empty()) continue;
        const auto cells = CatalogText::Split(lines[i], ",");
        const std::string where = std::string(kPowerCsv) + " line " + std::to_string(i + 1);
        if (cells.size() != 2) {
            errors_.push_back(where + ": expected Rarity,Power");
            ok = false;
            continue;
        }
        const std::string rarity = CatalogText::Trim(cells[0]);
        const std::string power = CatalogText::Trim(cells[1]);
        // Empty cells, "12x" and numbers too large for int all parse as 0 and are caught by the
        // comparison with "0". The same test turns away "00" and "+0", while "007" passes as 7.
        const int rarityValue = CatalogText::ParseInt(rarity);
        const int powerValue = CatalogText::ParseInt(power);
        // ParseInt gives 0 for what it cannot read, so a 0 must really be written as 0.
        if ((rarityValue == 0 && rarity != "0") || (powerValue == 0 && power != "0")) {
            errors_.push_back(where + ": not a number");
            ok = false;
            continue;
        }
        // A repeated Rarity is not rejected. Both rows are kept, and lookups by rarity find the
        // first.
        creaturePowerAsset.dataList.push_back(CreaturePower{rarityValue, powerValue});
    }
    return ok;
}

// Needs animalAsset already filled by the animal importer, since it only renames entries that
// exist. Names from good lines are applied even when another line makes the result false.
bool CatalogBuilder::ApplyDisplayNames(const std::string& text) {
    const auto lines = CatalogText::SplitLines(text);
    bool ok = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (CatalogText::Trim(lines[i]).empty()) continue;
        const auto cells = CatalogText::Split(lines[i], ",");
        const std::string where = std::string(kAnimalNames) + " line " + std::to_string(i + 1);
        // There is no quoting, so a display name containing a comma yields three cells and is
        // reported.
        if (cells.size() != 2 || CatalogText::Trim(cells[1]).empty()) {
            errors_.push_back(where + ": expected AnimalId,DisplayName");
            ok = false;
            continue;
        }
        auto id = AnimalNameFromString(CatalogText::Trim(cells[0]));
        bool found = false;
        // The loop does not stop at the first match, so duplicate entries of one animal get the
        // same name. If two lines name the same animal, the later one wins.
        for (auto& a : animalAsset.dataList)
            if (id && a.AnimalId == *id) {
                a.Name = CatalogText::Trim(cells[1]);
                found = true;
            }
        // Reached both for an unknown identifier and for a known animal that the table does not
        // list.
        if (!found) {
            errors_.push_back(where + ": no animal " + CatalogText::Trim(cells[0]) + " in " +
                              kAnimalsCsv);
            ok = false;
        }
    }
    return ok;
}

// On failure the assets may be partly filled, so their contents are usable only after true.
bool CatalogBuilder::Build(const std::filesystem::path& catalogDir) {
    // The importers and ReadPowerRows append, so without this clearing a second Build would double
    // the entries.
    errors_.clear();
    animalAsset.dataList.clear();
    mix2AnimalAsset.dataList.clear();
    mix3AnimalAsset.dataList.clear();
    creaturePowerAsset.dataList.clear();
    creaturePowerAsset.groupDataList.clear();

    std::string animals, mix2, mix2Description, mix2Skill, mix3, mix3Description, mix3Skill, power,
        pictures;
    bool ok = Read(catalogDir, kAnimalsCsv, animals);
    // Read stands to the left of && so that it runs even after a failure, and all unreadable files
    // are reported together. The checks further down use the same order.
    ok = Read(catalogDir, kMix2Csv, mix2) && ok;
    ok = Read(catalogDir, kMix2Description, mix2Description) && ok;
    ok = Read(catalogDir, kMix2Skill, mix2Skill) && ok;
    ok = Read(catalogDir, kMix3Csv, mix3) && ok;
    ok = Read(catalogDir, kMix3Description, mix3Description) && ok;
    ok = Read(catalogDir, kMix3Skill, mix3Skill) && ok;
    ok = Read(catalogDir, kPowerCsv, power) && ok;
    ok = Read(catalogDir, kPictures, pictures) && ok;
    if (!ok) return false;

    // Rows are counted from whole groups of cells. A header and two rows of three cells make 9
    // cells, or 10 with a final line break; both give 3 groups and so 2 rows.
    const int mix2Rows =
        CatalogText::RowCount(CatalogText::SplitCells(mix2).size(), GenetareMix2Animal::kColumns);
    const int mix3Rows =
        CatalogText::RowCount(CatalogText::SplitCells(mix3).size(), GenetareMix3Animal::kColumns);
    ok = CheckTextCovers(kMix2Description, mix2Description, kMix2Csv, mix2Rows);
    ok = CheckTextCovers(kMix2Skill, mix2Skill, kMix2Csv, mix2Rows) && ok;
    ok = CheckTextCovers(kMix3Description, mix3Description, kMix3Csv, mix3Rows) && ok;
    ok = CheckTextCovers(kMix3Skill, mix3Skill, kMix3Csv, mix3Rows) && ok;
    ok = ReadPowerRows(power) && ok;
    if (!ok) return false;

    const auto listSprite = PictureNames(pictures);

    GenerateOriginAsset origin;
    origin.animalAsset = &animalAsset;
    origin.csvData = animals;
    origin.listSprite = listSprite;
    // GetData fills the preview that the add command then appends to the catalogue, so the order
    // matters.
    origin.RunCommand(GenerateOriginAsset::kCommandGetData);
    origin.RunCommand(GenerateOriginAsset::kCommandAdd);
    // The animal table's name column is also the identifier, so the names players see come
    // from a table of their own when there is one.
    std::string names;
    // If the names file cannot be read, the names from the import stand. Once it is read, one bad
    // line fails the build.
    if (ReadWhole(catalogDir / kAnimalNames, names) && !ApplyDisplayNames(names)) return false;

    GenetareMix2Animal two;
    two.mix2AnimalAsset = &mix2AnimalAsset;
    two.textAssetData_SimpleData = mix2;
    two.textAssetData_Introdution = mix2Description;
    two.textAssetData_Location = mix2Skill;
    two.listSprite = listSprite;
    // The || stops at the first failing command, so nothing is added to the catalogue when GetData
    // fails.
    if (!two.RunCommand(GenetareMix2Animal::kCommandGetData) ||
        !two.RunCommand(GenetareMix2Animal::kCommandAdd)) {
        errors_.push_back(std::string(kMix2Csv) + ": " + two.GetLastError());
        return false;
    }

    GenetareMix3Animal three;
    three.mix3AnimalAsset = &mix3AnimalAsset;
    three.textAssetData_SimpleData = mix3;
    three.textAssetData_Introdution = mix3Description;
    three.textAssetData_Location = mix3Skill;
    three.listSprite = listSprite;
    if (!three.RunCommand(GenetareMix3Animal::kCommandGetData) ||
        !three.RunCommand(GenetareMix3Animal::kCommandFill)) {
        errors_.push_back(std::string(kMix3Csv) + ": " + three.GetLastError());
        return false;
    }

    // Has to come last: grouping needs the animals' Rarity, both creature catalogues and the power
    // rows.
    creaturePowerAsset.RefreshGroupData();
    return true;
}

// The texts are generated anew on each call from the current assets.
std::vector<std::pair<std::string, std::string>> CatalogBuilder::OutputFiles() const {
    return {
        {kAnimalsJson, animalAsset.ToJsonText()},
        {kMix2Json, mix2AnimalAsset.ToJsonText()},
        {kMix3Json, mix3AnimalAsset.ToJsonText()},
        {kPowerJson, creaturePowerAsset.ToJsonText()},
    };
}

// A failed write does not stop the loop, so the remaining files are still attempted and each
// failure gets its own error.
bool CatalogBuilder::WriteTo(const std::filesystem::path& outDir) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (const auto& [name, text] : OutputFiles()) {
        if (!AssetJson::WriteFile(outDir / name, text)) {
            errors_.push_back("can not write " + (outDir / name).string());
            ok = false;
        }
    }
    return ok;
}

std::vector<std::string> CatalogBuilder::StaleFiles(const std::filesystem::path& outDir) const {
    std::vector<std::string> stale;
    for (const auto& [name, text] : OutputFiles()) {
        std::string existing;
        // A missing or unreadable file counts as stale, as does one whose text differs in a single
        // character.
        if (!ReadWhole(outDir / name, existing) || existing != text) stale.push_back(name);
    }
    return stale;
}
