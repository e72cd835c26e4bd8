#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"

namespace artgen {

// One animal of animals.json: which glyph draws it and how.
struct AnimalSpec {
    std::string name;
    uint32_t codepoint = 0;
    std::string drawing;  // drawn from shapes instead of a glyph ("tank"); wins over the codepoint
    bool isFace = false;  // a face splits into halves well; a full body overlays better
    std::optional<Color> tint;
    double tintAmount = 0.8;
};

// One interface piece of ui.json.
struct UiPiece {
    std::string name;
    std::string kind;
    int width = 0;
    int height = 0;
    std::vector<Color> colors;
    std::string text;
};

// The art manifests: animals.json and ui.json under assets/art/.
class ArtManifest {
public:
    // Each loader appends one line per problem to `errors`; a bad entry is skipped, not fatal.
    bool LoadAnimals(const std::string& path, std::vector<std::string>& errors);
    bool LoadUi(const std::string& path, std::vector<std::string>& errors);

    const std::vector<AnimalSpec>& Animals() const { return animals_; }
    const std::vector<UiPiece>& Pieces() const { return pieces_; }
    const std::string& FontPath() const { return fontPath_; }
    int AnimalSize() const { return animalSize_; }
    int CreatureSize() const { return creatureSize_; }
    const AnimalSpec* FindAnimal(const std::string& name) const;

private:
    std::vector<AnimalSpec> animals_;
    std::vector<UiPiece> pieces_;
    std::string fontPath_ = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    int animalSize_ = 256;
    int creatureSize_ = 384;
};

}  // namespace artgen
