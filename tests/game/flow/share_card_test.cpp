// The collection's Share: the card goes to cards/ in the data folder, a note says where or why
// not, and the path goes to the clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameWorld.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/StoredRecord.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/TestToast.h"
#include "engine/ui/PictureMaker.h"

namespace {

namespace fs = std::filesystem;

// ASSERT_TRUE returns from this helper only, so after a failed command the calling test still runs
// its next line. The size check keeps a one-word command from reading words[1].
void Do(GameWorld& w, engine::ScriptArgs words) {
    auto r = w.runner->Execute(words);
    ASSERT_TRUE(r.ok()) << words[0] << " " << (words.size() > 1 ? words[1] : "") << ": "
                        << r.message;
}

// The single saved creature gives the collection the cell that SelectInCollection clicks.
const char* kUser =
    R"({"startTimeString":"x","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,)"
    R"("savedCreatureList":[{"creatureIndex":1001,"type":1}],"savedFavoriteList":[],)"
    R"("unlockedAnimal":[12,13,14,15],"TutorialStep":6})";

// The record is stored before Open so that the launch finds it. The clock is fixed ahead of the
// share because the card's file name carries it: 2027-05-06 and 07:08 become 20270506-0708.
void SelectInCollection(GameWorld& w) {
    w.prefs().SetString("DataUser", engine::StoredRecord::Encode(*engine::Json::TryParse(kUser)));
    w.Open();
    Do(w, {"clock", "2027-05-06", "07:08"});
    Do(w, {"wait-until", "10", "shown", "ScreenHome"});
    Do(w, {"click", "ScreenHome/btnCollection"});
    Do(w, {"wait-until", "1", "shown", "ScreenCollection"});
    Do(w, {"click", "ScreenCollection/cellItem#0"});
}

// Returns a placeholder when there is no toast service or no message yet, so a comparison fails
// with readable text instead of calling back() on an empty list.
std::string LastToast(GameWorld& w) {
    auto* toast = w.engine.Get<engine::Services>().Find<engine::TestToast>();
    return toast && !toast->messages.empty() ? toast->messages.back() : "<no toast>";
}

TEST(ShareCardFlow, TheCardGoesToTheDataFolderAndItsPathToTheClipboard) {
    TempDir data;
    GameWorld w(data.Path(), true);
    // What the drawing backends do, in small: the commands come in, PNG bytes go out.
    size_t drawnCommands = 0;
    // The stub writes the requested size as the file's content, so reading the file back proves
    // both that these bytes were saved and that the card was asked for at 1080x1350.
    w.engine.Get<engine::PictureMaker>().SetDraw(
        [&](const std::vector<engine::DrawCommand>& commands, int width, int height,
            std::string& png, std::string&) {
            drawnCommands = commands.size();
            png = "png " + std::to_string(width) + "x" + std::to_string(height);
            return true;
        });
    SelectInCollection(w);
    Do(w, {"click", "ScreenCollection/btnShare"});
    EXPECT_GT(drawnCommands, 20u);
    const std::string clip = w.engine.Get<engine::Clipboard>().lastText();
    ASSERT_EQ(fs::path(clip).parent_path(), data.Path() / "cards");
    // rfind with position 0 matches only at the start, which makes this a prefix test; whatever
    // follows the minute in the name is left open.
    EXPECT_EQ(fs::path(clip).filename().string().rfind("Beatwaddle-20270506-0708", 0), 0u) << clip;
    std::ifstream in(clip, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "png 1080x1350");
    EXPECT_EQ(LastToast(w), "Card saved: cards/" + fs::path(clip).filename().string());
}

// No draw function is set here, and that is the one difference in setup from the test above. The
// click still has to succeed as a command; the failure shows only in the note, the absent cards
// folder and the clipboard.
TEST(ShareCardFlow, WithoutAPictureMakerTheNoteSaysWhyAndNothingIsWritten) {
    TempDir data;
    GameWorld w(data.Path(), true);
    SelectInCollection(w);
    Do(w, {"click", "ScreenCollection/btnShare"});
    EXPECT_EQ(LastToast(w), "Card not saved: this build draws no pictures");
    EXPECT_FALSE(fs::exists(data.Path() / "cards"));
    EXPECT_EQ(w.engine.Get<engine::Clipboard>().lastText(), "");
}

}  // namespace
