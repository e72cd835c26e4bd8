#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace artgen {

// One picture the catalogue asks for and the animals it is drawn from.
struct PictureJob {
    std::string name;
    std::vector<std::string> animals;  // empty when nothing could be resolved
};

// Reads the catalogue's picture names and works out each picture's animals.
//
// A name is split at '_'; its tokens that are known animal names, in order, are the picture's
// animals (`animal_DOG`, `duo_0012_DOG_CAT`). When a two-animal name (`duo_`, `mix2_`) or a
// three-animal name (`trio_`, `mix3_`) carries fewer animal tokens than it needs, its first
// number is looked up as `Index` in mix2.csv / mix3.csv and that row's `Animals` are used.
class PictureList {
public:
    explicit PictureList(std::set<std::string> knownAnimals);

    // Each loader tolerates a missing file (appending to `warnings`) and skips bad lines.
    void LoadCreatureCsv(const std::string& path, int animalCount,
                         std::vector<std::string>& warnings);
    void LoadPictureNames(const std::string& path, std::vector<std::string>& warnings);

    // Adds a name unless it is already listed.
    void Add(const std::string& name, std::vector<std::string>& warnings);

    const std::vector<PictureJob>& Jobs() const { return jobs_; }

    // Splits one CSV line, honouring double quotes; exposed for the creature catalogues.
    static std::vector<std::string> SplitCsv(const std::string& line);

private:
    std::vector<std::string> Resolve(const std::string& name,
                                     std::vector<std::string>& warnings) const;

    std::set<std::string> known_;
    std::map<int, std::vector<std::string>> mix2_;
    std::map<int, std::vector<std::string>> mix3_;
    std::vector<PictureJob> jobs_;
    std::set<std::string> names_;
};

}  // namespace artgen
