#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/content/AnimalAsset.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

// Turns the authored catalogue texts into the four asset files the game loads: the three
// importers on empty catalogues, the power rows, then "Refresh Group Data".
class CatalogBuilder {
public:
    static constexpr const char* kAnimalsCsv = "animals.csv";
    static constexpr const char* kMix2Csv = "mix2.csv";
    static constexpr const char* kMix2Description = "mix2_description.txt";
    static constexpr const char* kMix2Skill = "mix2_skill.txt";
    static constexpr const char* kMix3Csv = "mix3.csv";
    static constexpr const char* kMix3Description = "mix3_description.txt";
    static constexpr const char* kMix3Skill = "mix3_skill.txt";
    static constexpr const char* kPowerCsv = "power.csv";
    static constexpr const char* kPictures = "pictures.txt";
    // Optional: the names players see, by animal identifier (AnimalId,DisplayName).
    static constexpr const char* kAnimalNames = "animal_names.csv";

    static constexpr const char* kAnimalsJson = "animals.json";
    static constexpr const char* kMix2Json = "mix2.json";
    static constexpr const char* kMix3Json = "mix3.json";
    static constexpr const char* kPowerJson = "power.json";

    CatalogBuilder();
    CatalogBuilder(const CatalogBuilder&) = delete;
    CatalogBuilder& operator=(const CatalogBuilder&) = delete;

    // Reads every text under catalogDir and fills the four assets. False with Errors() set
    // when a file is missing, a text is too short for its table or the power table is bad.
    bool Build(const std::filesystem::path& catalogDir);
    const std::vector<std::string>& Errors() const { return errors_; }

    // The asset files as (file name, text), in a fixed order.
    std::vector<std::pair<std::string, std::string>> OutputFiles() const;
    bool WriteTo(const std::filesystem::path& outDir);
    // Names of the asset files in outDir that are missing or differ from what Build made.
    std::vector<std::string> StaleFiles(const std::filesystem::path& outDir) const;

    AnimalAsset animalAsset;
    Mix2AnimalAsset mix2AnimalAsset;
    Mix3AnimalAsset mix3AnimalAsset;
    CreaturePowerAsset creaturePowerAsset;

private:
    bool Read(const std::filesystem::path& dir, const char* name, std::string& text);
    bool CheckTextCovers(const char* textName, const std::string& text, const char* tableName,
                         int rows);
    bool ReadPowerRows(const std::string& text);
    bool ApplyDisplayNames(const std::string& text);

    std::vector<std::string> errors_;
};
