/*
 * Makes a shareable PNG of one creature. FaceOf collects the texts and sprite names, Layout turns
 * them into draw commands with backgrounds ahead of what lies on them, RenderPng passes the
 * commands to the picture maker, and Save writes the bytes to a file. Positions are in canvas
 * units with y pointing up, while the layout measures down from the card's top edge. CardPath
 * stands apart and builds the file path a caller can give to Save.
 */
#include "game/shell/card/ShareCard.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PictureMaker.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalItem.h"
#include "game/content/RarityEnum.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;

namespace {

// The card fills the canvas's top part: its top edge is the canvas's.
constexpr float kTop = engine::Canvas::kHeight / 2;
// Half the card's height, 675 units, below the top edge.
constexpr float kCentreY = kTop - ShareCard::kHeight / 2.f;

const Color kInk = Color::Hex(0x3a1a6b);
const Color kBrown = Color::Hex(0x5a3a28);
const Color kRarity = Color::Hex(0xc2410c);

// The plates of the collection cells, by rarity class.
const char* PlateOf(RarityEnum rarity) {
    // Values without a case of their own share the common plate.
    switch (rarity) {
        case RarityEnum::Legendary:
            return "cell_bg_legendary";
        case RarityEnum::Epic:
            return "cell_bg_epic";
        case RarityEnum::Very_Rare:
            return "cell_bg_very_rare";
        case RarityEnum::Rare:
            return "cell_bg_rare";
        default:
            return "cell_bg_common";
    }
}

std::string TwoDigits(int v) {
    // Pads with a zero, so 7 gives "07"; numbers of more than two digits are kept whole.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// The star value is worked out first because the rarity follows from it, and the rarity in turn
// picks both the word and the plate.
ShareCard::Face ShareCard::FaceOf(const Mix2AnimalItem& c, MixType type,
                                  const AnimalAsset& animals) {
    Face f;
    f.name = c.Name;
    f.icon = c.Icon;
    f.stars = CreatureRarity::StarValueOf(c, type, animals);
    const RarityEnum rarity = CreatureRarity::GetRarity(f.stars);
    f.rarityWord = RarityEnumLabel(rarity);
    f.plate = PlateOf(rarity);
    f.isMix2 = type == MixType::Mix2;
    for (AnimalNameEnum id : c.AnimalIds) {
        const AnimalItem* a = animals.GetData(id);
        // An id without animal data is left out of both the icons and the names, so the two stay
        // in step.
        if (!a) continue;
        f.animalIcons.push_back(a->Icon);
        // The separator goes in front of a name once there is text before it, giving "A + B" with
        // none at either end.
        if (!f.animalNames.empty()) f.animalNames += " + ";
        f.animalNames += a->Name;
    }
    f.description = c.Info.Description;
    // An empty skill stays empty, so AddText skips the line instead of drawing a bare "Skill: "
    // label.
    f.skill = c.Info.Skill.empty() ? std::string() : "Skill: " + c.Info.Skill;
    return f;
}

namespace {

// An upright command of `size` centred on `centre`, its corners worked out once.
void PlaceAt(engine::DrawCommand& c, Vec2 centre, Vec2 size) {
    // The transform only moves, without turning or scaling; the rectangle is laid around the
    // origin so that the move puts its middle on `centre`.
    c.transform = engine::Affine{1, 0, 0, 1, centre.x, centre.y};
    c.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    // The corners run around the rectangle: (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin,
    // yMax).
    for (int i = 0; i < 4; ++i) {
        const float x = (i == 1 || i == 2) ? c.rect.xMax() : c.rect.xMin;
        const float y = i >= 2 ? c.rect.yMax() : c.rect.yMin;
        c.corners[i] = c.transform.Apply({x, y});
    }
}

}  // namespace

void ShareCard::AddImage(std::string_view sprite, Vec2 centre, Vec2 size, Color color) {
    // No name means no command, so a missing icon leaves a gap on its plate.
    if (sprite.empty()) return;
    const engine::Sprite s = sprites_->Get(sprite);
    engine::DrawCommand& c = commands_.emplace_back();
    c.kind = engine::DrawCommand::Kind::Image;
    PlaceAt(c, centre, size);
    c.color = color;
    // When the registry has no such sprite, the command keeps the name that was asked for.
    c.sprite = s.empty() ? sprite : s.name;
    c.spriteWidth = s.width;
    c.spriteHeight = s.height;
}

void ShareCard::AddText(std::string_view text, Vec2 centre, Vec2 size, float fontSize, Color color,
                        bool bold, engine::TextStyle::Alignment align) {
    if (text.empty()) return;
    engine::DrawCommand& c = commands_.emplace_back();
    c.kind = engine::DrawCommand::Kind::Text;
    PlaceAt(c, centre, size);
    c.color = color;
    c.text = text;
    c.textStyle.fontSize = fontSize;
    c.textStyle.alignment = align;
    c.textStyle.bold = bold;
    c.textStyle.wrap = true;
    // Long names and texts shrink to fit rather than run off the card.
    c.textStyle.autoSize = true;
    c.textStyle.fontSizeMax = fontSize;
    // The lower limit must not exceed the upper one: a size of 80 may shrink to 24, while a size
    // under 24 stays fixed.
    c.textStyle.fontSizeMin = std::min(fontSize, 24.f);
}

// The face is moved into the card before any command is made, because the commands view its
// strings. Laying out again replaces those strings, so the old commands are cleared with them.
void ShareCard::Layout(Face face, const engine::SpriteRegistry& sprites) {
    sprites_ = &sprites;
    face_ = std::move(face);
    commands_.clear();
    const Face& f = face_;
    // Turns a distance below the card's top edge into a canvas height; 0 is the top edge and 1350
    // the bottom one.
    const auto y = [](float fromTop) { return kTop - fromTop; };

    AddImage("bg_home", {0, kCentreY}, {float(kWidth), float(kHeight)});
    AddText("Chimera Lab", {0, y(70)}, {1000, 100}, 60, kInk, true);

    // The creature on its rarity plate.
    AddImage(f.plate, {0, y(360)}, {470, 470});
    AddImage(f.icon, {0, y(360)}, {400, 400});
    AddText(f.name, {0, y(650)}, {1020, 110}, 80, kInk, true);

    // The star row as the result screen lights it, and the rarity word.
    const int lit = std::clamp(f.stars, 0, kStarSlots);
    for (int i = 0; i < kStarSlots; ++i) {
        // Centres the row on x = 0: the five slots stand at -240, -120, 0, 120 and 240.
        const Vec2 at{(i - (kStarSlots - 1) / 2.f) * 120.f, y(755)};
        if (i < lit) {
            // A lit star has a larger, slightly transparent coloured star added before the gold
            // one, so it shows as a rim around it.
            AddImage(f.isMix2 ? "star_yellow" : "star_red", at, {124, 124}, Color{1, 1, 1, 0.8f});
            AddImage("star_gold", at, {100, 100});
        } else {
            AddImage("star_silver", at, {92, 92}, Color{1, 1, 1, 0.45f});
        }
    }
    AddText(f.rarityWord, {0, y(840)}, {800, 80}, 56, kRarity, true);

    // The animals it was made from.
    const float step = 130.f;
    // Centres the row for any number of icons: three start at -130 and stand at -130, 0 and 130.
    // The size becomes a float before 1 is taken off, so an empty list does not wrap around.
    const float first = -(float(f.animalIcons.size()) - 1) / 2.f * step;
    for (size_t i = 0; i < f.animalIcons.size(); ++i) {
        const Vec2 at{first + float(i) * step, y(935)};
        AddImage("plate_purple", at, {112, 112});
        AddImage(f.animalIcons[i], at, {88, 88});
    }
    AddText(f.animalNames, {0, y(1020)}, {1000, 60}, 40, kInk, true);

    // Its texts on a board.
    AddImage("panel_small", {0, y(1195)}, {1020, 280});
    AddText(f.description, {0, y(1140)}, {870, 130}, 34, kBrown, false);
    AddText(f.skill, {0, y(1265)}, {870, 100}, 34, kBrown, true);
}

bool ShareCard::RenderPng(engine::Engine& engine, const Mix2AnimalItem& creature, MixType type,
                          const AnimalAsset& animals, std::string& png, std::string& error) {
    // The card lives until DrawPng has returned, which the commands need as they view its texts.
    ShareCard card;
    card.Layout(FaceOf(creature, type, animals), engine.Get<engine::SpriteRegistry>());
    return engine.Get<engine::PictureMaker>().DrawPng(card.commands(), kWidth, kHeight, png, error);
}

bool ShareCard::Save(engine::Engine& engine, const Mix2AnimalItem& creature, MixType type,
                     const AnimalAsset& animals, const fs::path& file, std::string& error) {
    std::string png;
    if (!RenderPng(engine, creature, type, animals, png, error)) return false;
    std::error_code ec;
    // The overload with an error code does not throw when the folder cannot be made; the result of
    // the write below decides what is returned.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const auto written = engine::AtomicFile::Write(file, png);
    if (!written) error = written.error;
    return bool(written);
}

// Each run of other characters becomes one dash, with none at the start, so "Fire  Fox!" gives
// "Fire-Fox". The time goes down to seconds, so two cards of the same creature within one second
// get the same path.
fs::path ShareCard::CardPath(const fs::path& dataDir, const std::string& creatureName,
                             const engine::LocalDateTime& w) {
    std::string name;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values other
    // than EOF.
    for (unsigned char ch : creatureName) {
        if (std::isalnum(ch))
            name += char(ch);
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    if (name.size() > 48) name.resize(48);
    if (name.empty()) name = "creature";
    return dataDir / "cards" /
           (name + "-" + std::to_string(w.year) + TwoDigits(w.month) + TwoDigits(w.day) + "-" +
            TwoDigits(w.hour) + TwoDigits(w.minute) + TwoDigits(w.second) + ".png");
}
