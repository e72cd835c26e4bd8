/*
 * Reads the animal and interface-piece manifests from JSON into the lists that ArtManifest keeps.
 * A file that cannot be opened or is not a JSON object makes a load return false. A bad entry
 * inside a readable file adds a message to errors, and the load still returns true, so a caller
 * has to look at both. Entries are checked before they are stored, and FindAnimal then searches
 * the stored animals by name.
 */
#include "ArtManifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace artgen {

namespace {

std::optional<nlohmann::json> ReadJson(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back("cannot open " + path);
        return std::nullopt;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    // Anything but an object is refused here because the loaders call value() on the result, which
    // throws for other JSON types.
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back("not a JSON object: " + path);
        return std::nullopt;
    }
    return j;
}

// Accepts "1F436", "U+1F436" or "0x1F436".
std::optional<uint32_t> ParseCodepoint(std::string text) {
    if (text.rfind("U+", 0) == 0 || text.rfind("u+", 0) == 0 || text.rfind("0x", 0) == 0) {
        text = text.substr(2);
    }
    // Six hex digits fit easily in 32 bits, so the loop below cannot overflow. A bare prefix such
    // as "U+" ends up empty and is refused.
    if (text.empty() || text.size() > 6) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        value *= 16;
        if (c >= '0' && c <= '9') {
            value += c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value += c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value += c - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    // Six digits can still exceed Unicode's last code point: "110000" is refused, while "U+1F436"
    // gives 128054.
    if (value > 0x10FFFF) return std::nullopt;
    return value;
}

}  // namespace

bool ArtManifest::LoadAnimals(const std::string& path, std::vector<std::string>& errors) {
    auto j = ReadJson(path, errors);
    if (!j) return false;
    // A missing key keeps the member's present value. Sizes are pulled into range without a
    // message, so 5000 becomes 2048.
    fontPath_ = j->value("font", fontPath_);
    animalSize_ = std::clamp(j->value("animalSize", animalSize_), 16, 2048);
    creatureSize_ = std::clamp(j->value("creatureSize", creatureSize_), 16, 2048);
    const auto list = j->value("animals", nlohmann::json::array());
    std::set<std::string> seen;
    for (const auto& e : list) {
        if (!e.is_object()) {
            errors.push_back(path + ": an animal entry is not an object");
            continue;
        }
        AnimalSpec a;
        a.name = e.value("name", "");
        a.drawing = e.value("drawing", "");
        auto cp = ParseCodepoint(e.value("codepoint", ""));
        // A bad codepoint is tolerated when a drawing is given; the codepoint is then stored as 0.
        if (a.name.empty() || (!cp && a.drawing.empty())) {
            errors.push_back(path + ": animal '" + a.name +
                             "' needs a name and a codepoint or a drawing");
            continue;
        }
        // The name is claimed after the check above, so an invalid entry does not block a later
        // valid one. The set lives for one call, so names from an earlier load are not compared.
        if (!seen.insert(a.name).second) {
            errors.push_back(path + ": animal '" + a.name + "' listed twice, first kept");
            continue;
        }
        a.codepoint = cp.value_or(0);
        a.isFace = e.value("shape", "body") == "face";
        if (e.contains("tint")) {
            a.tint = Color::Parse(e.value("tint", ""));
            // A bad tint costs the animal its tint but not its place in the list.
            if (!a.tint) errors.push_back(path + ": animal '" + a.name + "' has a bad tint");
        }
        a.tintAmount = std::clamp(e.value("tintAmount", 0.8), 0.0, 1.0);
        animals_.push_back(a);
    }
    return true;
}

bool ArtManifest::LoadUi(const std::string& path, std::vector<std::string>& errors) {
    auto j = ReadJson(path, errors);
    if (!j) return false;
    const auto list = j->value("pieces", nlohmann::json::array());
    std::set<std::string> seen;
    for (const auto& e : list) {
        if (!e.is_object()) {
            errors.push_back(path + ": a piece entry is not an object");
            continue;
        }
        UiPiece p;
        p.name = e.value("name", "");
        p.kind = e.value("kind", "");
        p.width = e.value("width", 0);
        p.height = e.value("height", 0);
        p.text = e.value("text", "");
        // Both sides must lie between 1 and 4096; a missing size reads as 0 and is refused.
        if (p.name.empty() || p.kind.empty() || p.width <= 0 || p.height <= 0 || p.width > 4096 ||
            p.height > 4096) {
            errors.push_back(path + ": piece '" + p.name + "' needs a name, a kind and a size");
            continue;
        }
        if (!seen.insert(p.name).second) {
            errors.push_back(path + ": piece '" + p.name + "' listed twice, first kept");
            continue;
        }
        for (const auto& c : e.value("colors", nlohmann::json::array())) {
            // Non-string values count as bad colours too. They are left out of the list, so the
            // colours after them move up one place.
            auto color = c.is_string() ? Color::Parse(c.get<std::string>()) : std::nullopt;
            if (color) {
                p.colors.push_back(*color);
            } else {
                errors.push_back(path + ": piece '" + p.name + "' has a bad colour");
            }
        }
        pieces_.push_back(p);
    }
    return true;
}

// The pointer refers to an element of animals_, so do not hold it across another LoadAnimals,
// which may move the elements. An unknown name gives nullptr.
const AnimalSpec* ArtManifest::FindAnimal(const std::string& name) const {
    for (const auto& a : animals_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

}  // namespace artgen
