// Authoring tool: turns the catalogue texts into the asset files the game loads.
//   catalog_import --catalog DIR --out DIR [--check]
// With --check nothing is written; the exit status is 1 when the files in --out are stale.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/content/CatalogBuilder.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: catalog_import --catalog DIR --out DIR [--check]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path catalogDir;
    std::filesystem::path outDir;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--catalog" && i + 1 < argc) {
            catalogDir = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else {
            return Usage();
        }
    }
    if (catalogDir.empty() || outDir.empty()) return Usage();

    CatalogBuilder builder;
    if (!builder.Build(catalogDir)) {
        for (const auto& error : builder.Errors()) std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (check) {
        const auto stale = builder.StaleFiles(outDir);
        for (const auto& name : stale)
            std::fprintf(stderr, "%s is stale: run catalog_import\n", (outDir / name).c_str());
        return stale.empty() ? 0 : 1;
    }
    if (!builder.WriteTo(outDir)) {
        for (const auto& error : builder.Errors()) std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf(
        "%zu animals, %zu two-animal creatures, %zu three-animal creatures, %zu power "
        "rows written to %s\n",
        builder.animalAsset.dataList.size(), builder.mix2AnimalAsset.dataList.size(),
        builder.mix3AnimalAsset.dataList.size(), builder.creaturePowerAsset.dataList.size(),
        outDir.c_str());
    return 0;
}
