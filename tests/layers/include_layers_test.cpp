// The folders' include rules, read off the source tree: a folder includes only the layers
// below it, so a change low down never needs anything from above.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The macro must name the tests folder without a trailing slash, since parent_path of "x/tests/"
// is "x/tests" and not "x".
const fs::path kRoot = fs::path(CHIMERA_TEST_DIR).parent_path();

struct Include {
    std::string file;  // relative to the root
    std::string target;
};

// Reads line by line with no preprocessor, so an include inside a disabled #if block counts too,
// while one behind // does not match. Both the quoted and the angle-bracket form are taken. A
// folder that does not exist makes the iterator throw, which fails the test.
std::vector<Include> IncludesUnder(const std::string& folder) {
    std::vector<Include> out;
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".inl") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, kInclude))
                out.push_back({fs::relative(entry.path(), kRoot).string(), m[1]});
    }
    return out;
}

// game/<folder>/... -> <folder>; screens/<area> counts as screens.
std::string GameFolder(const std::string& path) {
    // The path must begin with "game/", as the prefix is cut by length and not checked.
    // "game/shell/BG.h" gives "shell"; a file directly in game/ gives its own file name, which has
    // no layer and so fails the layer test.
    const std::string rest = path.substr(std::string("game/").size());
    return rest.substr(0, rest.find('/'));
}

// A folder may include those with a smaller number. Folders that share a number, such as services
// and battle at 3, may not include each other. A new folder under game/ needs an entry here once
// an include between game files involves it.
const std::map<std::string, int> kGameLayers = {
    {"base", 0},      {"content", 1}, {"data", 2},    {"services", 3}, {"battle", 3},
    {"reminders", 3}, {"shell", 4},   {"screens", 5}, {"scenes", 6},   {"automation", 7},
};

bool StartsWith(const std::string& s, const std::string& prefix) {
    // compare cuts the range to the string's length, so a string shorter than the prefix just
    // compares unequal.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// game/screens/<area>/... -> <area>, or empty outside the screens.
std::string ScreenArea(const std::string& path) {
    static const std::string kScreens = "game/screens/";
    if (!StartsWith(path, kScreens)) return "";
    const std::string rest = path.substr(kScreens.size());
    return rest.substr(0, rest.find('/'));
}

// The header of every screen and popup the table names, by its class.
std::vector<std::string> TableHeaders() {
    std::ifstream table(kRoot / "game/shell/ScreenTable.inl");
    // The second group is the class, the macro's second argument: a line starting
    // CHIMERA_POPUP(Foo, FooPopup) yields "FooPopup". The argument spacing must be exactly one
    // space after the comma.
    static const std::regex kLine(R"(^CHIMERA_(SCREEN|POPUP)\(\w+, (\w+)\))");
    std::vector<std::string> classes, headers;
    std::string line;
    std::smatch m;
    while (std::getline(table, line))
        if (std::regex_search(line, m, kLine)) classes.push_back(m[2]);
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "game/screens"))
        for (const std::string& c : classes)
            if (entry.path().filename() == c + ".h")
                headers.push_back(fs::relative(entry.path(), kRoot).string());
    // Headers are matched by file name anywhere under the screens, so a count that differs means a
    // class without its header or a file name used twice.
    EXPECT_EQ(headers.size(), classes.size()) << "every screen and popup of the table has a header";
    return headers;
}

std::string Folder(const std::string& path) {
    return fs::path(path).parent_path().string();
}

}  // namespace

TEST(IncludeLayers, EngineKnowsNothingOfTheGame) {
    for (const Include& inc : IncludesUnder("engine"))
        EXPECT_FALSE(StartsWith(inc.target, "game/")) << inc.file << " includes " << inc.target;
}

TEST(IncludeLayers, OnlyTheSdlBackendAndTheAppKnowSdl) {
    for (const std::string folder : {"engine", "game"})
        for (const Include& inc : IncludesUnder(folder)) {
            // The backend's own files are exempt from both checks below. Folders beside engine and
            // game are not walked, so the rule does not reach them.
            if (StartsWith(inc.file, "engine/backend/sdl/")) continue;
            EXPECT_FALSE(StartsWith(inc.target, "SDL")) << inc.file << " includes " << inc.target;
            EXPECT_FALSE(StartsWith(inc.target, "engine/backend/sdl/"))
                << inc.file << " includes " << inc.target;
        }
}

TEST(IncludeLayers, GameFoldersIncludeOnlyTheLayersBelow) {
    for (const Include& inc : IncludesUnder("game")) {
        if (!StartsWith(inc.target, "game/")) continue;
        const std::string from = GameFolder(inc.file), to = GameFolder(inc.target);
        // Both assertions come before the at() calls, which would throw on an unknown folder, and
        // they make a folder without a layer fail with its name.
        ASSERT_TRUE(kGameLayers.count(from)) << "game/" << from << " has no layer";
        ASSERT_TRUE(kGameLayers.count(to)) << inc.target << " is in a folder with no layer";
        if (from == to) continue;
        // The comparison is strict: shell (4) may include content (1), but battle (3) including
        // services (3) fails.
        EXPECT_LT(kGameLayers.at(to), kGameLayers.at(from))
            << inc.file << " includes " << inc.target << " from a layer at or above its own";
    }
}

TEST(IncludeLayers, ScreenAreasIncludeNothingOfEachOther) {
    for (const Include& inc : IncludesUnder("game/screens")) {
        const std::string to = ScreenArea(inc.target);
        // An empty area means the target lies outside the screens; whether that is allowed is for
        // the layer test to decide.
        if (to.empty()) continue;
        EXPECT_EQ(ScreenArea(inc.file), to) << inc.file << " includes " << inc.target;
    }
}

// Screens reach each other by id: a screen's or popup's folder includes no other's header.
TEST(IncludeLayers, NoScreenIncludesAnother) {
    const std::vector<std::string> headers = TableHeaders();
    std::vector<std::string> screenFolders;
    for (const std::string& h : headers) screenFolders.push_back(Folder(h));
    for (const Include& inc : IncludesUnder("game/screens")) {
        const std::string from = Folder(inc.file);
        if (std::find(screenFolders.begin(), screenFolders.end(), from) == screenFolders.end())
            continue;  // a part of its own (the tutorial) may look into the screens it points at
        // Only headers of classes in the table are restricted. Other headers in a screen's folder,
        // such as shared helpers, pass this test.
        if (std::find(headers.begin(), headers.end(), inc.target) == headers.end()) continue;
        EXPECT_EQ(Folder(inc.target), from) << inc.file << " includes " << inc.target;
    }
}

TEST(IncludeLayers, OnlyTheDesktopStandInsDraw) {
    for (const Include& inc : IncludesUnder("engine/services")) {
        // Files in the desktop folder may use the interface and tween code; the remaining services
        // may reach neither those nor the desktop folder itself.
        if (StartsWith(inc.file, "engine/services/desktop/")) continue;
        EXPECT_FALSE(StartsWith(inc.target, "engine/ui/"))
            << inc.file << " includes " << inc.target;
        EXPECT_FALSE(StartsWith(inc.target, "engine/tween/"))
            << inc.file << " includes " << inc.target;
        EXPECT_FALSE(StartsWith(inc.target, "engine/services/desktop/"))
            << inc.file << " includes " << inc.target;
    }
}
