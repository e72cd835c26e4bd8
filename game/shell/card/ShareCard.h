#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/LocalDateTime.h"
#include "engine/ui/DrawCommand.h"
#include "game/content/MixType.h"

namespace engine {
class Engine;
class SpriteRegistry;
}  // namespace engine
class AnimalAsset;
struct Mix2AnimalItem;

// The picture a player shares of one creature, 1080 x 1350: its picture on its rarity plate,
// its name, stars and rarity word, the animals it was made from, its description and skill,
// and the game's name, in the game's own look. Laid out as draw commands for the engine's
// picture maker, so the same renderer draws it as the screens.
class ShareCard {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1350;
    static constexpr int kStarSlots = 5;

    // What the card shows.
    struct Face {
        std::string name;
        std::string icon;
        std::string plate;
        int stars = 0;
        std::string rarityWord;
        bool isMix2 = true;
        std::vector<std::string> animalIcons;
        std::string animalNames;
        std::string description;
        std::string skill;
    };
    static Face FaceOf(const Mix2AnimalItem& creature, MixType type, const AnimalAsset& animals);

    ShareCard() = default;
    ShareCard(const ShareCard&) = delete;
    ShareCard& operator=(const ShareCard&) = delete;

    // Lays the face out; the commands view this card's own texts, so keep it while drawing.
    void Layout(Face face, const engine::SpriteRegistry& sprites);
    const std::vector<engine::DrawCommand>& commands() const { return commands_; }
    const Face& face() const { return face_; }

    // Draws the creature's card as PNG bytes through the engine's picture maker.
    static bool RenderPng(engine::Engine& engine, const Mix2AnimalItem& creature, MixType type,
                          const AnimalAsset& animals, std::string& png, std::string& error);
    // Draws the card and writes it to `file` atomically.
    static bool Save(engine::Engine& engine, const Mix2AnimalItem& creature, MixType type,
                     const AnimalAsset& animals, const std::filesystem::path& file,
                     std::string& error);

    // "cards/NAME-YYYYMMDD-HHMMSS.png" (under the data folder), the name kept to letters,
    // digits and dashes.
    static std::filesystem::path CardPath(const std::filesystem::path& dataDir,
                                          const std::string& creatureName,
                                          const engine::LocalDateTime& when);

private:
    void AddImage(std::string_view sprite, engine::Vec2 centre, engine::Vec2 size,
                  engine::Color color = engine::Color::White());
    void AddText(std::string_view text, engine::Vec2 centre, engine::Vec2 size, float fontSize,
                 engine::Color color, bool bold,
                 engine::TextStyle::Alignment align = engine::TextStyle::Alignment::MiddleCenter);

    const engine::SpriteRegistry* sprites_ = nullptr;
    Face face_;
    std::vector<engine::DrawCommand> commands_;
};
