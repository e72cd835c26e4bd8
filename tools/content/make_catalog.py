#!/usr/bin/env python3
"""Writes the catalogue CSV, text and picture list files under assets/catalog/.

The creature texts are authored in mix2_source.txt and mix3_source.txt next to this
script (one creature a line: animals|name|description|skill); the animal table and the
power table are authored below. Run check_catalog.py afterwards.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "catalog"))

# (member, enum value, rarity, locked), in catalogue order. Two-animal animals come
# first (DOG is row 1 for the first-run tutorial), three-animal animals last.
ANIMALS = [
    ("DOG", 12, "1.0", False), ("CAT", 13, "1.0", False), ("FOWL", 14, "1.0", False),
    ("PIG", 15, "1.5", False), ("FROG", 16, "1.0", False), ("RABBIT", 17, "1.5", False),
    ("GUINEA", 18, "1.0", False), ("HAMSTER", 19, "1.0", False), ("LIZARD", 20, "2.0", False),
    ("BULL", 21, "2.5", False), ("PARROT", 22, "2.0", False), ("TURTLE", 23, "2.0", False),
    ("SQUIRREL", 24, "1.5", False), ("MONKEY", 25, "2.5", False), ("SHARK", 26, "4.0", True),
    ("LION", 27, "4.0", True), ("TIGER", 28, "4.0", True), ("DINOSAUR", 29, "4.5", True),
    ("ELEPHANT", 30, "3.0", False), ("HIPPO", 31, "3.0", False), ("DRAGON", 32, "5.0", True),
    ("RHINO", 33, "3.5", False), ("EAGLE", 34, "3.5", False), ("DOLPHIN", 35, "3.0", False),
    ("TOOTHLESS", 36, "5.0", True), ("PANDA", 37, "3.0", False), ("ROBOT", 38, "3.0", False),
    ("ROBOT2", 39, "3.5", False), ("GRIMACE", 40, "2.5", False),
    ("TANK", 41, "5.0", True), ("CRUISE", 42, "4.5", False), ("X", 43, "5.0", True),
    ("G", 44, "3.5", False), ("FLYCAM", 45, "3.0", False), ("HEADPHONE", 46, "2.0", False),
    ("PENGUIN", 47, "2.0", False), ("REINDEER", 48, "3.5", False), ("SNOWMAN", 49, "4.0", False),
]

# Star value -> power: 50 per star, so stars 2..10 give 100..500.
POWERS = [(star, 50 * star) for star in range(2, 11)]

MIX2_FIRST_INDEX = 1
MIX3_FIRST_INDEX = 1001


def read_source(name):
    rows = []
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("|")
            if len(parts) != 4:
                sys.exit(f"{name}:{number}: expected 4 fields, got {len(parts)}")
            rows.append(tuple(p.strip() for p in parts))
    return rows


def matches(picture, tokens):
    return all(t.upper() in picture or t.lower() in picture for t in tokens)


def order_pictures(records):
    """records: list of (tokens, own picture) in preferred order. Returns the picture
    list ordered so that every record's own picture is the first one that matches it."""
    pictures = [own for _, own in records]
    before = {p: set() for p in pictures}  # picture -> pictures that must come after it
    indegree = {p: 0 for p in pictures}
    for tokens, own in records:
        if not matches(own, tokens):
            sys.exit(f"picture {own} does not match its own tokens {tokens}")
        for other in pictures:
            if other != own and matches(other, tokens) and other not in before[own]:
                before[own].add(other)
                indegree[other] += 1
    rank = {p: i for i, p in enumerate(pictures)}
    ready = sorted((p for p in pictures if indegree[p] == 0), key=rank.get)
    ordered = []
    while ready:
        p = ready.pop(0)
        ordered.append(p)
        for q in before[p]:
            indegree[q] -= 1
            if indegree[q] == 0:
                ready.append(q)
        ready.sort(key=rank.get)
    if len(ordered) != len(pictures):
        sys.exit("picture names cannot be ordered: a cycle of matches")
    return ordered


def write(name, lines):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    mix2 = read_source("mix2_source.txt")
    mix3 = read_source("mix3_source.txt")

    write("animals.csv", ["Id,Name,Rarity,Lock"] + [
        f"{i},{m},{r},{'x' if locked else ''}" for i, (m, _, r, locked) in enumerate(ANIMALS, 1)])
    write("power.csv", ["Rarity,Power"] + [f"{s},{p}" for s, p in POWERS])

    records = [([m], f"animal_{m}") for m, _, _, _ in ANIMALS]
    for prefix, first, rows, csv_name in (("duo", MIX2_FIRST_INDEX, mix2, "mix2"),
                                          ("trio", MIX3_FIRST_INDEX, mix3, "mix3")):
        table, descriptions, skills = ["Index,Animals,Name"], ["Description"], ["Skill"]
        for offset, (animals, name, description, skill) in enumerate(rows):
            index = first + offset
            members = animals.split()
            table.append(f"{index},{' '.join(members)},{name}")
            descriptions.append(description)
            skills.append(skill)
            records.append((members, f"{prefix}_{index:04d}_{'_'.join(members)}"))
        write(f"{csv_name}.csv", table)
        write(f"{csv_name}_description.txt", descriptions)
        write(f"{csv_name}_skill.txt", skills)

    write("pictures.txt", order_pictures(records))


if __name__ == "__main__":
    main()
