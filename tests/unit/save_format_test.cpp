// The save format number: saves of older formats are migrated forward, saves of newer ones are left alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveMigration.h"

#include "scratch_dir.h"

namespace lw {
namespace {
namespace fs = std::filesystem;

// Builds real save files, stamps them with a chosen format number and checks what opening them
// does to their contents. MakeSave writes through PrefsStore and closes it, then changes the
// number over a separate SQLite connection, and FormatOnDisk reads it back the same way, so the
// checks don't depend on what the store reports. Older and newer formats are counted from this
// constant, so the tests move along when the format is raised.
constexpr int kCurrent = PrefsDatabase::kFormatVersion;

class SaveFormatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With an empty path the save's name would become relative and land in the working
        // directory.
        ASSERT_FALSE(dir.path().empty());
        Log::ClearCaptured();
    }
    fs::path save() const { return dir.path() / PrefsStore::kFileName; }

    // A closed save holding a few values, then stamped with `format`.
    void MakeSave(int format) {
        {
            // The inner scope destroys the store, and with it its hold on the file, before the
            // file is opened again for stamping.
            PrefsStore s;
            ASSERT_TRUE(s.Open(dir.str()));
            s.SetInt("Money", 1250);
            s.SetFloat("Volume", 0.25f);
            s.SetString("Car", "Hatch");
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(save().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, ("PRAGMA user_version=" + std::to_string(format)).c_str(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    // Opens read-only so that looking can't alter the file, and gives -1 if a step fails.
    // Finalizing and closing run in either case: SQLite accepts null for both, and a failed open
    // can still leave a handle to close.
    int FormatOnDisk() const {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        int v = -1;
        if (sqlite3_open_v2(save().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            v = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return v;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to make two listings comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    static std::string Bytes(const fs::path& p) {
        // Binary mode keeps the bytes as they are. A file that can't be opened gives an empty
        // string, which is why the caller checks for that first.
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ScratchDir dir;
};

TEST_F(SaveFormatTest, NewSaveCarriesTheCurrentFormat) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    s.SetInt("Money", 1);
    // Closed before the number is read, so that the file is complete on disk.
    s.Close();
    EXPECT_EQ(FormatOnDisk(), kCurrent);
}

TEST_F(SaveFormatTest, OlderSaveIsMigratedForwardKeepingEveryValue) {
    for (int from = SaveMigration::kOldestFormat; from < kCurrent; ++from) {
        SCOPED_TRACE(from);
        // All passes share the fixture's directory, so the save migrated in the pass before has to
        // go first.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        Log::ClearCaptured();
        MakeSave(from);

        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        EXPECT_TRUE(s.Status().Keeping());
        EXPECT_EQ(s.GetInt("Money"), 1250);
        // 0.25 is exact in binary, so comparing with == is sound here.
        EXPECT_EQ(s.GetFloat("Volume"), 0.25f);
        EXPECT_EQ(s.GetString("Car"), "Hatch");
        EXPECT_TRUE(Log::Contains("Save file migrated from save format " + std::to_string(from) + " to " +
                                  std::to_string(kCurrent) + "."));
        // A change made after the migration must reach the file too; the reopening below looks for
        // 1300, not the 1250 first saved.
        s.SetInt("Money", 1300);
        s.Close();
        EXPECT_EQ(FormatOnDisk(), kCurrent);

        // Once migrated it opens as a current save: no second migration, progress kept.
        Log::ClearCaptured();
        ASSERT_TRUE(s.Open(dir.str()));
        EXPECT_EQ(s.GetInt("Money"), 1300);
        EXPECT_FALSE(Log::Contains("Save file migrated from save format " + std::to_string(kCurrent)));
    }
}

TEST_F(SaveFormatTest, NewerSaveIsRefusedAndLeftUntouched) {
    // Covers the very next format and one far ahead, as both must be refused in the same way.
    for (int format : {kCurrent + 1, kCurrent + 40}) {
        SCOPED_TRACE(format);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        Log::ClearCaptured();
        MakeSave(format);
        // Taken after stamping, so the comparison at the end covers only what the store does.
        const std::vector<std::string> filesBefore = Files();
        const std::string before = Bytes(save());
        ASSERT_FALSE(before.empty());

        PrefsStore s;
        s.retrySeconds = 0;  // every commit would try the file again if it were allowed to
        // Open reports failure, yet the store stays usable: the values set below live in memory
        // only.
        EXPECT_FALSE(s.Open(dir.str()));
        EXPECT_EQ(s.Status().state, SaveState::NotSaved);
        EXPECT_EQ(s.Status().problem, "the save was written by a newer version of the game");
        EXPECT_TRUE(s.Status().movedAside.empty());
        EXPECT_EQ(s.Size(), 0u);  // nothing of it is read
        EXPECT_TRUE(
            Log::Contains("Save file " + save().string() +
                          " was written by a newer version of the game and is left untouched (save format " +
                          std::to_string(format) + ", this version reads up to " + std::to_string(kCurrent) +
                          "); progress will not be kept. Play it with the newer version."));

        // The game plays on in memory; nothing it does reaches the file.
        s.SetInt("Money", 5);
        s.Commit();
        // An explicit retry is refused as well, since trying again can't make a newer format
        // readable.
        EXPECT_FALSE(s.RetryNow());
        s.Commit();
        EXPECT_EQ(s.GetInt("Money"), 5);
        s.Close();
        EXPECT_EQ(Bytes(save()), before);
        // The same list of names means that no copy, renamed save or journal was left next to the
        // file.
        EXPECT_EQ(Files(), filesBefore);
        EXPECT_EQ(FormatOnDisk(), format);
    }
}

TEST_F(SaveFormatTest, MigrationFromAnUnknownFormatFailsLeavingTheFileAlone) {
    MakeSave(kCurrent);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save().c_str(), &db), SQLITE_OK);
    std::string error;
    // Calls the migration directly on an open connection, one format below the oldest it knows,
    // and expects an error naming that format.
    EXPECT_FALSE(SaveMigration::Run(db, SaveMigration::kOldestFormat - 1, error));
    EXPECT_EQ(error, "no migration from save format " + std::to_string(SaveMigration::kOldestFormat - 1));
    // A save already in the current format succeeds without a migration step, so the number read
    // at the end is unchanged after both calls.
    EXPECT_TRUE(SaveMigration::Run(db, kCurrent, error));  // nothing to do
    sqlite3_close(db);
    EXPECT_EQ(FormatOnDisk(), kCurrent);
}

}  // namespace
}  // namespace lw
