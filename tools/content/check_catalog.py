#!/usr/bin/env python3
"""Checks the catalogue files under assets/catalog/ the way the catalogue import reads them.

Cells are cut at every ',' and '\n' with no quoting, read in groups of the column count,
the first group is the header; description and skill texts are cut at '\n' only and line k
belongs to data row k. Exits 1 and lists every broken rule, 0 when all hold.
Usage: check_catalog.py [CATALOG_DIR]   (default: assets/catalog of this repository)
"""
import difflib
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "catalog"))

# Upper-case members of AnimalNameEnum, the only names the import recognises.
MEMBERS = dict(zip(
    "DOG CAT FOWL PIG FROG RABBIT GUINEA HAMSTER LIZARD BULL PARROT TURTLE SQUIRREL MONKEY "
    "SHARK LION TIGER DINOSAUR ELEPHANT HIPPO DRAGON RHINO EAGLE DOLPHIN TOOTHLESS PANDA "
    "ROBOT ROBOT2 GRIMACE TANK CRUISE X G FLYCAM HEADPHONE PENGUIN REINDEER SNOWMAN".split(),
    range(12, 50)))
NONE = -1
ROBOT, ROBOT2, GRIMACE = 38, 39, 40
NAME_OF = {v: k for k, v in MEMBERS.items()}
CLASSES = ["Common", "Rare", "Very_Rare", "Epic", "Legendary"]
# Identifiers whose display texts must stay generic.
BANNED = ["toothless", "grimace"]

errors = []


def fail(message):
    errors.append(message)


def read(name):
    with open(os.path.join(ROOT, name), encoding="utf-8", newline="") as f:
        return f.read()


def cells_of(text, columns, name):
    cells = re.split(r"[,\n]", text)
    rows = len(cells) // columns - 1
    groups = [cells[(r + 1) * columns:(r + 2) * columns] for r in range(max(rows, 0))]
    # The flat groups must be the physical lines, or a stray comma shifted the cells.
    lines = [line for line in text.split("\n")]
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines):
        if line.count(",") != columns - 1:
            fail(f"{name}: line {number} has {line.count(',') + 1} cells, not {columns}")
    if len(lines) != rows + 1:
        fail(f"{name}: {len(lines)} lines for {rows} data rows")
    if "\r" in text or '"' in text:
        fail(f"{name}: holds a carriage return or a double quote")
    return groups


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def parse_float(cell):
    try:
        return f32(float(cell.strip()))
    except ValueError:
        return 0.0


def parse_int(cell):
    try:
        return int(cell.strip())
    except ValueError:
        return 0


def member(piece):
    return MEMBERS.get(piece.upper(), NONE)


def tokens(cell, separators):
    return re.split("[" + re.escape(separators) + "]", cell)


def text_lines(name, rows):
    text = read(name)
    lines = text.split("\n")
    if lines[-1] == "":
        lines.pop()  # the break that ends the last line starts no line of its own
    if len(lines) != rows + 1:
        fail(f"{name}: {len(lines)} lines (header included) for {rows} data rows")
    lines += [""] * (rows + 1 - len(lines))
    if '"' in text or "\r" in text:
        fail(f"{name}: holds a double quote or a carriage return")
    return [line.replace('"', "") for line in lines[1:rows + 1]]


def sentences(text):
    return len(re.findall(r"[.!?](?=\s|$)", text))


def star_value(ids, rarity, three):
    total = f32(-5.0) if three else f32(0.0)
    for animal in ids:
        if animal in rarity:
            total = f32(total + rarity[animal])
    return round(total)  # Python rounds exact halves to the even neighbour


def rarity_class(star):
    if star >= 10:
        return "Legendary"
    if star >= 8:
        return "Epic"
    if star >= 6:
        return "Very_Rare"
    if star >= 4:
        return "Rare"
    return "Common"


def second_step(first, mix2):
    partners = []
    for item in mix2:
        if first in item["ids"]:
            for animal in item["ids"]:
                if animal != first and animal not in partners:
                    partners.append(animal)
    partners.sort()
    for animal, position in ((ROBOT, 1 if first < 14 else 2), (ROBOT2, 4 if first < 16 else 5),
                             (GRIMACE, 6 if first <= 16 else 7)):
        if animal in partners:
            partners.remove(animal)
            partners.insert(min(position, len(partners)), animal)
    return partners


def picture_for(picture_list, toks):
    for picture in picture_list:
        if all(t.upper() in picture or t.lower() in picture for t in toks):
            return picture
    return None


def main():
    global ROOT
    if len(sys.argv) > 1:
        ROOT = sys.argv[1]
    # Animal table.
    animals = []
    for cells in cells_of(read("animals.csv"), 4, "animals.csv"):
        name = cells[1].strip()
        animals.append({"id": member(name), "name": name.replace("_", " "),
                        "rarity": parse_float(cells[2]), "lock": cells[3].strip() != "",
                        "tokens": tokens(name, " _.")})
    ids = [a["id"] for a in animals]
    if sorted(ids) != sorted(MEMBERS.values()):
        fail(f"animals.csv: expected each of the 38 upper-case members once, got {ids}")
    locked = [NAME_OF.get(a["id"]) for a in animals if a["lock"]]
    if not 6 <= len(locked) <= 10:
        fail(f"animals.csv: {len(locked)} locked animals, want 6 to 10")
    rarity = {a["id"]: a["rarity"] for a in animals}
    unlocked = {a["id"] for a in animals if not a["lock"]}

    # Creature tables.
    catalogs = {}
    for key, separators, three in (("mix2", " .", False), ("mix3", " _.", True)):
        table = cells_of(read(f"{key}.csv"), 3, f"{key}.csv")
        descriptions = text_lines(f"{key}_description.txt", len(table))
        skills = text_lines(f"{key}_skill.txt", len(table))
        items = []
        for row, cells in enumerate(table):
            raw = cells[1].strip()
            name = cells[2] if three else cells[2].strip().replace("_", " ")
            items.append({"index": parse_int(cells[0]),
                          "ids": [member(p) for p in tokens(raw, separators)],
                          "name": name, "tokens": tokens(raw, "_ ."),
                          "description": descriptions[row] if row < len(descriptions) else "",
                          "skill": skills[row] if row < len(skills) else ""})
            if three and name != name.strip():
                fail(f"{key}.csv: name {name!r} has white space at an end")
        catalogs[key] = items

    mix2, mix3 = catalogs["mix2"], catalogs["mix3"]
    if len(mix2) < 200:
        fail(f"mix2: {len(mix2)} creatures, want at least 200")
    if len(mix3) < 56:
        fail(f"mix3: {len(mix3)} creatures, want at least 56")

    for key, size, low, high in (("mix2", 2, 1, 999), ("mix3", 3, 1001, 1999)):
        items = catalogs[key]
        indices = [c["index"] for c in items]
        if len(set(indices)) != len(indices):
            fail(f"{key}: repeated Index")
        if any(not low <= i <= high for i in indices):
            fail(f"{key}: Index outside {low}..{high}")
        sets = set()
        for c in items:
            if len(c["ids"]) != size or NONE in c["ids"] or len(set(c["ids"])) != size:
                fail(f"{key} {c['index']}: animals {c['ids']} are not {size} distinct members")
            s = frozenset(c["ids"])
            if s in sets:
                fail(f"{key} {c['index']}: animal set made twice")
            sets.add(s)

    names = [c["name"] for c in mix2 + mix3]
    if len(set(n.lower() for n in names)) != len(names):
        fail("creature names are not unique")
    for key in ("mix2", "mix3"):
        for c in catalogs[key]:
            if not c["name"] or "_" in c["name"] or "  " in c["name"]:
                fail(f"{key} {c['index']}: bad name {c['name']!r}")
            if not 2 <= sentences(c["description"]) <= 3:
                fail(f"{key} {c['index']}: description is not two or three sentences")
            if sentences(c["skill"]) != 1 or ":" not in c["skill"]:
                fail(f"{key} {c['index']}: skill is not one sentence naming a skill")
            for text in (c["name"], c["description"], c["skill"]):
                if text != text.strip() or any(b in text.lower() for b in BANNED):
                    fail(f"{key} {c['index']}: text {text!r} has edge spaces or a banned word")

    # Texts specific to each creature: no repeats, no near-copies.
    everything = mix2 + mix3
    for field in ("description", "skill"):
        values = [c[field] for c in everything]
        if len(set(values)) != len(values):
            fail(f"repeated {field}")
    skill_names = [c["skill"].split(":")[0].lower() for c in everything]
    if len(set(skill_names)) != len(skill_names):
        fail("repeated skill name")
    for c in everything:
        c["words"] = re.findall(r"[a-z]+", c["description"].lower())
    for i, a in enumerate(everything):
        for b in everything[i + 1:]:
            # Compared word by word: a templated text shares most of its words in order.
            matcher = difflib.SequenceMatcher(None, a["words"], b["words"], autojunk=False)
            if matcher.quick_ratio() <= 0.5:
                continue
            ratio = matcher.ratio()
            if ratio > 0.5:
                fail(f"near-copy descriptions: {a['name']} / {b['name']} ({ratio:.2f})")

    # Disjoint animal sets of the two modes.
    set2 = {i for c in mix2 for i in c["ids"]} - {NONE}
    set3 = {i for c in mix3 for i in c["ids"]} - {NONE}
    if len(set2) < 25 or len(set3) < 8:
        fail(f"{len(set2)} two-animal and {len(set3)} three-animal animals, want 25 and 8")
    if set2 & set3:
        fail(f"animals in both modes: {[NAME_OF[i] for i in set2 & set3]}")
    if (set2 | set3) != set(MEMBERS.values()):
        fail("some catalogue animal makes no creature")
    for special in (ROBOT, ROBOT2, GRIMACE):
        partners = {i for c in mix2 if special in c["ids"] for i in c["ids"]} - {special}
        if len(partners) * 2 <= len(set2) - 1:
            fail(f"{NAME_OF[special]} partners only {len(partners)} animals")

    # First run: first animal unlocked and visible on the two-animal screen, and the first
    # cell of the second pick unlocked too.
    first = animals[0]
    if first["lock"] or first["id"] not in set2:
        fail("row 1 animal is locked or makes no two-animal creature")
    order = second_step(first["id"], mix2)
    if not order or order[0] not in unlocked or min(order) not in unlocked:
        fail("the first partner of the first animal is locked")

    # Power table and star values.
    power_rows = [(parse_int(c[0]), parse_int(c[1])) for c in cells_of(read("power.csv"), 2,
                                                                        "power.csv")]
    power_of = {}
    for star, power in power_rows:
        if star in power_of or power in power_of.values():
            fail(f"power.csv: repeated row {star},{power}")
        power_of.setdefault(star, power)
    used_powers = set()
    for key, three in (("mix2", False), ("mix3", True)):
        classes = set()
        for c in catalogs[key]:
            star = star_value(c["ids"], rarity, three)
            classes.add(rarity_class(star))
            if star not in power_of:
                fail(f"{key} {c['index']}: star value {star} has no power row")
                continue
            power = power_of[star]
            used_powers.add(power)
            if not 100 <= power <= 500:
                fail(f"{key} {c['index']}: power {power} outside 100..500")
        if classes != set(CLASSES):
            fail(f"{key}: rarity classes {sorted(classes)} miss some of {CLASSES}")
    for power in range(100, 501, 50):
        if power not in used_powers:
            fail(f"no creature has power {power}")

    # Pictures: every record finds its own, and only its own.
    picture_list = read("pictures.txt").split("\n")
    if picture_list and picture_list[-1] == "":
        picture_list.pop()
    if len(set(picture_list)) != len(picture_list) or "" in picture_list:
        fail("pictures.txt: repeated or empty picture name")
    found = []
    for a in animals:
        picture = picture_for(picture_list, a["tokens"])
        found.append(picture)
        if picture != f"animal_{a['name']}":
            fail(f"animal {a['name']} finds picture {picture}")
    for key, prefix in (("mix2", "duo"), ("mix3", "trio")):
        for c in catalogs[key]:
            picture = picture_for(picture_list, c["tokens"])
            found.append(picture)
            if picture is None or not picture.startswith(f"{prefix}_{c['index']:04d}_"):
                fail(f"{key} {c['index']} finds picture {picture}")
    if sorted(found, key=str) != sorted(picture_list):
        fail("pictures.txt: not one picture per record")

    if errors:
        print("\n".join(errors))
        print(f"{len(errors)} problem(s)")
        return 1
    stars = {}
    for key, three in (("mix2", False), ("mix3", True)):
        for c in catalogs[key]:
            s = star_value(c["ids"], rarity, three)
            stars.setdefault(key, {}).setdefault(s, 0)
            stars[key][s] += 1
    print(f"animals {len(animals)} (locked {len(locked)}: {' '.join(locked)})")
    print(f"two-animal: {len(mix2)} creatures from {len(set2)} animals, stars "
          f"{dict(sorted(stars['mix2'].items()))}")
    print(f"three-animal: {len(mix3)} creatures from {len(set3)} animals, stars "
          f"{dict(sorted(stars['mix3'].items()))}")
    print(f"second pick after {first['name']}: "
          f"{' '.join(NAME_OF[i] for i in order[:9])} ...")
    print(f"pictures {len(picture_list)}: all resolve to their own record")
    print("catalogue OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
