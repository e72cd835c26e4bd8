#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Identifies an animal everywhere: catalogue, user record, mixing screens. The values are
// stored in save records and the screens rely on some of them, so they never change.
// The mixed-case members (0..11) are a set apart from the upper-case ones (12..49).
enum class AnimalNameEnum : std::int32_t {
    None = -1,
    Mouse = 0,
    Buffalo = 1,
    Tiger = 2,
    Cat = 3,
    Dragon = 4,
    Snake = 5,
    Horse = 6,
    Goat = 7,
    Monkey = 8,
    Chicken = 9,
    Dog = 10,
    Pig = 11,
    DOG = 12,
    CAT = 13,
    FOWL = 14,
    PIG = 15,
    FROG = 16,
    RABBIT = 17,
    GUINEA = 18,
    HAMSTER = 19,
    LIZARD = 20,
    BULL = 21,
    PARROT = 22,
    TURTLE = 23,
    SQUIRREL = 24,
    MONKEY = 25,
    SHARK = 26,
    LION = 27,
    TIGER = 28,
    DINOSAUR = 29,
    ELEPHANT = 30,
    HIPPO = 31,
    DRAGON = 32,
    RHINO = 33,
    EAGLE = 34,
    DOLPHIN = 35,
    TOOTHLESS = 36,
    PANDA = 37,
    ROBOT = 38,
    ROBOT2 = 39,
    GRIMACE = 40,
    TANK = 41,
    CRUISE = 42,
    X = 43,
    G = 44,
    FLYCAM = 45,
    HEADPHONE = 46,
    PENGUIN = 47,
    REINDEER = 48,
    SNOWMAN = 49,
};

// Every member, in value order (None first).
std::span<const AnimalNameEnum> AllAnimalNames();

// The member's name as written ("DOG", "Mouse", "None"); empty for a value that is no member.
std::string_view AnimalNameToString(AnimalNameEnum value);

// The member with exactly this name (case-sensitive); nothing when no member has it.
std::optional<AnimalNameEnum> AnimalNameFromString(std::string_view name);

// Whether the number is the value of a member.
bool IsAnimalNameValue(std::int32_t value);
