#include "engine/core/BrowserStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Files = std::vector<std::string>;

TEST(StorageSyncQueue, OneCopyAtATimeAndOneMoreForWhatChangedMeanwhile) {
    engine::StorageSyncQueue q;
    Files failed;
    EXPECT_TRUE(q.FileReplaced("/save/prefs.json"));
    // While the copy runs, later replaces wait, each file once.
    EXPECT_FALSE(q.FileReplaced("/save/prefs.json"));
    EXPECT_FALSE(q.FileReplaced("/save/events.jsonl"));
    EXPECT_FALSE(q.FileReplaced("/save/prefs.json"));
    EXPECT_TRUE(q.CopyEnded(true, failed));
    EXPECT_TRUE(failed.empty());
    // The second copy carried both, each once; nothing is left after it.
    EXPECT_FALSE(q.CopyEnded(false, failed));
    EXPECT_EQ(failed, (Files{"/save/prefs.json", "/save/events.jsonl"}));
    EXPECT_FALSE(q.copying());
}

TEST(StorageSyncQueue, AFailedCopyFailsTheSavesItCarriedOnly) {
    engine::StorageSyncQueue q;
    Files failed;
    ASSERT_TRUE(q.FileReplaced("/save/prefs.json"));
    ASSERT_FALSE(q.FileReplaced("/save/reminders.json"));
    // The first copy fails: only what it carried is reported; the waiting one gets its copy.
    EXPECT_TRUE(q.CopyEnded(false, failed));
    EXPECT_EQ(failed, (Files{"/save/prefs.json"}));
    EXPECT_FALSE(q.CopyEnded(false, failed));
    EXPECT_EQ(failed, (Files{"/save/reminders.json"}));
    EXPECT_FALSE(q.copying());
    // A later save starts a copy of its own again.
    EXPECT_TRUE(q.FileReplaced("/save/prefs.json"));
    EXPECT_FALSE(q.CopyEnded(true, failed));
    EXPECT_TRUE(failed.empty());
}

TEST(StorageSyncQueue, AnEndWithNoCopyRunningChangesNothing) {
    engine::StorageSyncQueue q;
    Files failed{"stale"};
    EXPECT_FALSE(q.CopyEnded(false, failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(q.FileReplaced("/save/prefs.json"));
}

}  // namespace
