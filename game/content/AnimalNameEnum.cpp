/*
 * Maps animal identifiers to their names and back through one table, from which the list of all
 * values is also derived. Each lookup scans the table from the start, so names and values have to
 * be unique for the two directions to agree.
 */
#include "game/content/AnimalNameEnum.h"

#include <array>

namespace {

struct Entry {
    AnimalNameEnum value;
    std::string_view name;
};

using A = AnimalNameEnum;

// A new enum member needs a row here and a larger array size. Too many rows fail to compile, but a
// size left too large adds an entry with value 0 and an empty name. Rows stay in value order
// because AllAnimalNames hands them out in this order.
constexpr std::array<Entry, 51> kMembers{{
    {A::None, "None"},
    {A::Mouse, "Mouse"},
    {A::Buffalo, "Buffalo"},
    {A::Tiger, "Tiger"},
    {A::Cat, "Cat"},
    {A::Dragon, "Dragon"},
    {A::Snake, "Snake"},
    {A::Horse, "Horse"},
    {A::Goat, "Goat"},
    {A::Monkey, "Monkey"},
    {A::Chicken, "Chicken"},
    {A::Dog, "Dog"},
    {A::Pig, "Pig"},
    {A::DOG, "DOG"},
    {A::CAT, "CAT"},
    {A::FOWL, "FOWL"},
    {A::PIG, "PIG"},
    {A::FROG, "FROG"},
    {A::RABBIT, "RABBIT"},
    {A::GUINEA, "GUINEA"},
    {A::HAMSTER, "HAMSTER"},
    {A::LIZARD, "LIZARD"},
    {A::BULL, "BULL"},
    {A::PARROT, "PARROT"},
    {A::TURTLE, "TURTLE"},
    {A::SQUIRREL, "SQUIRREL"},
    {A::MONKEY, "MONKEY"},
    {A::SHARK, "SHARK"},
    {A::LION, "LION"},
    {A::TIGER, "TIGER"},
    {A::DINOSAUR, "DINOSAUR"},
    {A::ELEPHANT, "ELEPHANT"},
    {A::HIPPO, "HIPPO"},
    {A::DRAGON, "DRAGON"},
    {A::RHINO, "RHINO"},
    {A::EAGLE, "EAGLE"},
    {A::DOLPHIN, "DOLPHIN"},
    {A::TOOTHLESS, "TOOTHLESS"},
    {A::PANDA, "PANDA"},
    {A::ROBOT, "ROBOT"},
    {A::ROBOT2, "ROBOT2"},
    {A::GRIMACE, "GRIMACE"},
    {A::TANK, "TANK"},
    {A::CRUISE, "CRUISE"},
    {A::X, "X"},
    {A::G, "G"},
    {A::FLYCAM, "FLYCAM"},
    {A::HEADPHONE, "HEADPHONE"},
    {A::PENGUIN, "PENGUIN"},
    {A::REINDEER, "REINDEER"},
    {A::SNOWMAN, "SNOWMAN"},
}};

constexpr std::array<AnimalNameEnum, kMembers.size()> MakeValues() {
    std::array<AnimalNameEnum, kMembers.size()> values{};
    for (std::size_t i = 0; i < kMembers.size(); ++i) values[i] = kMembers[i].value;
    return values;
}

// Built at compile time with static lifetime, so the span from AllAnimalNames stays valid for the
// whole run.
constexpr auto kValues = MakeValues();

}  // namespace

std::span<const AnimalNameEnum> AllAnimalNames() {
    return kValues;
}

std::string_view AnimalNameToString(AnimalNameEnum value) {
    for (const auto& m : kMembers)
        if (m.value == value) return m.name;
    return {};
}

// Case separates members: "Dog" gives 10 and "DOG" gives 12.
std::optional<AnimalNameEnum> AnimalNameFromString(std::string_view name) {
    for (const auto& m : kMembers)
        if (m.name == name) return m.value;
    return std::nullopt;
}

// An empty name means no member, so no row may have one. None counts as a member: -1 passes, 50
// does not.
bool IsAnimalNameValue(std::int32_t value) {
    return !AnimalNameToString(static_cast<AnimalNameEnum>(value)).empty();
}
