/*
 * Turns a list of picture names into drawing jobs, each holding the animals to show. Creature
 * catalogues map an index to animals, and Resolve falls back on them when a name does not spell
 * out enough. Names are resolved as they are added, so catalogues have to be loaded before the
 * names that rely on them. Problems with the input are collected as warnings, and loading goes on
 * where it can.
 */
#include "PictureList.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace artgen {

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Keeps empty pieces, so "a__b" gives "a", "" and "b". The result always has at least one element,
// which Resolve relies on when it takes the first token.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// A picture name becomes a file name: only a safe character set, never a path.
bool IsSafeName(const std::string& name) {
    // Refusing a leading dot rules out hidden files as well as "." and "..".
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace

PictureList::PictureList(std::set<std::string> knownAnimals) : known_(std::move(knownAnimals)) {}

// Reads one line at a time, so a quoted cell cannot span lines. Inside quotes a comma is plain
// text and a doubled quote stands for one; outside them a carriage return is dropped, which
// handles Windows line ends.
std::vector<std::string> PictureList::SplitCsv(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cur += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

void PictureList::LoadCreatureCsv(const std::string& path, int animalCount,
                                  std::vector<std::string>& warnings) {
    std::ifstream in(path);
    if (!in) {
        warnings.push_back("no creature catalogue at " + path);
        return;
    }
    // Any count other than 3 goes into the two-animal table.
    auto& table = animalCount == 3 ? mix3_ : mix2_;
    std::string line;
    int indexCol = -1, animalsCol = -1;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (Trim(line).empty()) continue;
        auto cells = SplitCsv(line);
        // The first line that is not blank is the header. It fixes the column positions, so the
        // columns may come in any order and extra ones are ignored.
        if (indexCol < 0) {
            for (size_t i = 0; i < cells.size(); ++i) {
                const std::string h = Lower(Trim(cells[i]));
                if (h == "index") indexCol = static_cast<int>(i);
                if (h == "animals") animalsCol = static_cast<int>(i);
            }
            if (indexCol < 0 || animalsCol < 0) {
                warnings.push_back(path + ": header lacks Index or Animals");
                return;
            }
            continue;
        }
        if (static_cast<int>(cells.size()) <= std::max(indexCol, animalsCol)) {
            warnings.push_back(path + ":" + std::to_string(lineNo) + ": too few cells");
            continue;
        }
        int index = 0;
        try {
            // stoi throws both when there is no number and when it does not fit an int; either way
            // only this row is skipped.
            index = std::stoi(Trim(cells[indexCol]));
        } catch (...) {
            warnings.push_back(path + ":" + std::to_string(lineNo) + ": bad Index");
            continue;
        }
        std::vector<std::string> animals;
        std::istringstream words(cells[animalsCol]);
        std::string w;
        while (words >> w) animals.push_back(w);
        // emplace does not overwrite, so the first row for an index wins, even across several
        // files loaded into the same table.
        table.emplace(index, animals);
    }
}

void PictureList::LoadPictureNames(const std::string& path, std::vector<std::string>& warnings) {
    std::ifstream in(path);
    if (!in) {
        warnings.push_back("no picture list at " + path);
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        Add(line, warnings);
    }
}

void PictureList::Add(const std::string& name, std::vector<std::string>& warnings) {
    if (!IsSafeName(name)) {
        warnings.push_back("picture name '" + name + "' is not a plain file name, skipped");
        return;
    }
    // A repeated name is dropped silently before it is resolved, so it yields one job and one set
    // of warnings.
    if (!names_.insert(name).second) return;
    PictureJob job{name, Resolve(name, warnings)};
    if (job.animals.empty()) {
        warnings.push_back("picture '" + name + "': no known animal in it, drawn as a placeholder");
    }
    // A job without animals is still queued, so each accepted name gets a picture.
    jobs_.push_back(std::move(job));
}

std::vector<std::string> PictureList::Resolve(const std::string& name,
                                              std::vector<std::string>& warnings) const {
    const auto tokens = Split(name, '_');
    std::vector<std::string> animals;
    for (const auto& t : tokens) {
        // Keeps the animals in the order the name gives them and drops repeats. The match is
        // case-sensitive, unlike the kind prefix below.
        if (known_.count(t) != 0 && std::find(animals.begin(), animals.end(), t) == animals.end()) {
            animals.push_back(t);
        }
    }
    const std::string kind = Lower(tokens.front());
    const size_t wanted = (kind == "mix2" || kind == "duo")    ? 2
                          : (kind == "mix3" || kind == "trio") ? 3
                                                               : 0;
    // Names without a creature prefix never use the catalogue. Those with enough animals return
    // all of them, even if there are more than the kind calls for.
    if (wanted == 0 || animals.size() >= wanted) return animals;

    // The name lacks its animals: take them from the catalogue row of its index.
    const auto& table = wanted == 3 ? mix3_ : mix2_;
    // Token 0 is the kind, so the search for an index starts after it.
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        // At most nine digits are accepted, so the stoi below cannot overflow a 32-bit int.
        // Leading zeros are harmless: "007" looks up row 7.
        if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            })) {
            continue;
        }
        auto row = table.find(std::stoi(t));
        // Only the first numeric token counts as the index. If it has no row, the search ends and
        // the animals found in the name are used.
        if (row == table.end()) break;
        std::vector<std::string> fromRow;
        for (const auto& a : row->second) {
            if (known_.count(a) != 0) {
                fromRow.push_back(a);
            } else {
                warnings.push_back("picture '" + name + "': unknown animal '" + a + "'");
            }
        }
        // The row replaces the animals from the name instead of adding to them: if row 12 holds
        // dog and fox, "mix2_cat_12" gives dog and fox. Unknown animals are left out, so the
        // result can be short or empty.
        return fromRow;
    }
    return animals;
}

}  // namespace artgen
