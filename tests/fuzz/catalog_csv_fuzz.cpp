// The catalogue import: the animal table, or a creature table with its description and skill
// texts. The first byte picks the importer; "\x1e" separates the table from the two texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/content/AnimalAsset.h"
#include "game/content/CatalogText.h"
#include "game/content/GenerateOriginAsset.h"
#include "game/content/GenetareMix2Animal.h"
#include "game/content/GenetareMix3Animal.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash, and unlike assert it still works in a build
// with NDEBUG.
void Check(bool ok) {
    if (!ok) std::abort();
}

// Cuts off one part per step, so for "a\x1eb" index 0 gives "a", index 1 gives "b" and index 2
// gives an empty view. The result points into the caller's bytes and must not outlive them.
std::string_view Part(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const size_t at = text.find('\x1e');
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
    // In the last part find returns npos, and substr then takes everything that is left.
    return text.substr(0, text.find('\x1e'));
}

const std::vector<std::string> kPictures = {"dog_cat_icon", "DOG", "fowl.png", "", "_"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string table(Part(all, 0));
    // Used by the two creature imports only; the animal case counts again with 4 in place of 3.
    const int rows = CatalogText::RowCount(CatalogText::SplitCells(table).size(), 3);
    switch (data[0] % 3) {
        case 0: {
            AnimalAsset asset;
            GenerateOriginAsset import;
            import.animalAsset = &asset;
            import.csvData = table;
            import.listSprite = kPictures;
            import.GetData();
            // The importer must show exactly the rows the shared cell splitter counts, however
            // ragged the table is.
            Check(int(import.shownDataList.size()) ==
                  CatalogText::RowCount(CatalogText::SplitCells(table).size(), 4));
            // The asset starts empty, so equal sizes afterwards mean the command neither dropped
            // nor merged a row, even when two rows carry the same id.
            Check(import.RunCommand(GenerateOriginAsset::kCommandAdd));
            Check(asset.dataList.size() == import.shownDataList.size());
            // With repeated ids this shows only that some entry is found, not that it is this one.
            for (const auto& a : asset.dataList) Check(asset.GetData(a.AnimalId) != nullptr);
            (void)asset.ToJsonText();
            break;
        }
        case 1: {
            Mix2AnimalAsset asset;
            GenetareMix2Animal import;
            import.mix2AnimalAsset = &asset;
            import.textAssetData_SimpleData = table;
            import.textAssetData_Introdution = std::string(Part(all, 1));
            import.textAssetData_Location = std::string(Part(all, 2));
            import.listSprite = kPictures;
            // A refused import must leave no half-read rows behind. The add step below runs either
            // way, so it also has to cope with an empty list.
            if (import.GetData())
                Check(int(import.shownDataList.size()) == rows);
            else
                Check(import.shownDataList.empty());
            import.AddNewDataToAnimalMix2();
            for (const auto& c : asset.dataList) {
                (void)asset.GetItemByIndex(c.Index);
                // An entry may hold another number of ids, and then there is no pair to look up.
                // The lookup by index above only has to return without crashing.
                if (c.AnimalIds.size() == 2)
                    Check(asset.GetItemByAnimal(c.AnimalIds[0], c.AnimalIds[1]) != nullptr);
            }
            (void)asset.ToJsonText();
            break;
        }
        default: {
            Mix3AnimalAsset asset;
            GenetareMix3Animal import;
            import.mix3AnimalAsset = &asset;
            import.textAssetData_SimpleData = table;
            import.textAssetData_Introdution = std::string(Part(all, 1));
            import.textAssetData_Location = std::string(Part(all, 2));
            import.listSprite = kPictures;
            if (import.GetData())
                Check(int(import.shownDataList.size()) == rows);
            else
                Check(import.shownDataList.empty());
            import.FillData();
            for (const auto& c : asset.dataList) {
                (void)asset.GetItemByIndex(c.Index);
                // The lookup takes three ids, so only entries with exactly three are asked for.
                if (c.AnimalIds.size() == 3)
                    Check(asset.GetItemByAnimal(c.AnimalIds[0], c.AnimalIds[1], c.AnimalIds[2]) !=
                          nullptr);
            }
            (void)asset.ToJsonText();
            break;
        }
    }
    return 0;
}
