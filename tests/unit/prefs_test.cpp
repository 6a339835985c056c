/*
 * Checks the key-value save store against real SQLite files in scratch folders: what survives a
 * close, a kill or a failed commit, what becomes of a file that cannot be read, and how typed
 * values are compared and kept. The persistence tests write through one store, end it by Close, by
 * its destructor or by SIGKILL, then open the same folder again, so the last checks see what
 * reached the disk. Tests of typing, change tracking and the static facade use OpenInMemory
 * instead. Several checks compare log lines as exact text, so rewording a message in the store
 * breaks them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveFileAside.h"

#include "scratch_dir.h"

namespace lw {
namespace {
namespace fs = std::filesystem;

// A fresh folder per test, removed after; the save file goes inside it.
class TempDir : public ScratchDir {
  public:
    // Must match the name the store uses inside the folder given to Open: tests plant, damage or
    // inspect the file through this path.
    fs::path save() const { return path() / "save.db"; }
};

// Gives each test a folder and an empty captured log of its own, with helpers that look at the
// folder, the log and the database without going through the store.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // an empty path, where a relative name would land in the working directory.
        ASSERT_FALSE(dir.path().empty());
        // Lines captured by an earlier test in the same process could otherwise satisfy
        // Log::Contains or raise CountLog.
        Log::ClearCaptured();
    }

    // File names in the data folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        // Directory order is unspecified, so a caller that indexes the result has to sort it
        // first.
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        }
        return out;
    }

    // Counts lines equal to the whole text, not lines that merely contain it; each comparison adds
    // 0 or 1.
    int CountLog(const std::string& line) const {
        int n = 0;
        for (const auto& l : Log::Captured()) n += l == line;
        return n;
    }

    // Runs fixed SQL on the save file through a connection of its own.
    void RawSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.save().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        // Runs every statement in the string, separated by semicolons, and stops at the first
        // error.
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        // The message belongs to SQLite and is null on success, so it is copied before being
        // freed.
        std::string msg = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        // Asserted last because a failed ASSERT returns at once and would skip the free and the
        // close above. It ends only this helper; the calling test carries on.
        ASSERT_EQ(rc, SQLITE_OK) << msg;
    }

    // A fixture member outlives the stores local to a test body, so the commit made by their
    // destructors still finds the folder.
    TempDir dir;
};

// Replaces the whole content. The temporary stream is destroyed at the end of the statement, so
// the bytes are written out before the caller opens the file.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies raw bytes without skipping whitespace. A missing file reads as an empty string, so
// callers that care must check that it exists.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "save.db.corrupt-" followed by YYYYMMDD-HHMMSS and nothing else.
bool IsAsideName(const std::string& name) {
    const std::string prefix = "save.db.corrupt-";
    // The 15 characters are 8 date digits, a dash and 6 time digits, as in 20231114-221320. A name
    // with a counter ("-2") or a "-wal" ending is longer and is refused.
    if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 15) return false;
    for (std::size_t n = 0; n < 15; ++n) {
        const char c = name[prefix.size() + n];
        // Index 8 is the dash between date and time. The cast matters because isdigit is undefined
        // for negative char values.
        if (n == 8 ? c != '-' : !std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Repeatable noise: the seed is fixed, so each run gets the same bytes. Unsigned arithmetic wraps
// at 32 bits, and the top byte is taken because the low bits of such a generator repeat quickly.
// The first step gives x = 87628868, whose top byte is 5, so the data cannot begin with SQLite's
// "SQLite format 3" header.
std::string Garbage(std::size_t n) {
    std::string s(n, '\0');
    std::uint32_t x = 12345;
    for (char& c : s) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return s;
}

TEST_F(PrefsTest, ReopenAfterCloseKeepsEveryKeyOfEveryType) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        EXPECT_TRUE(s.IsPersistent());
        s.SetInt("Money", 78200);
        s.SetFloat("theScreenWidth", 1920.5f);
        s.SetString("OldDate", "2024-03-01");
        s.SetString("Switched", "was text");
        s.SetInt("Switched", 7);  // a write with another type replaces the type
        s.Close();
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    // Five writes but four keys: "Switched" was written twice and counts once.
    EXPECT_EQ(s.Size(), 4u);
    EXPECT_EQ(s.GetInt("Money"), 78200);
    EXPECT_EQ(s.GetFloat("theScreenWidth"), 1920.5f);
    EXPECT_EQ(s.GetString("OldDate"), "2024-03-01");
    EXPECT_EQ(s.TypeOf("Switched"), PrefsStore::Type::Int);
    EXPECT_EQ(s.GetInt("Switched"), 7);
    // The earlier text is gone, not hidden behind the int, so a string read falls back to the
    // default.
    EXPECT_EQ(s.GetString("Switched", "def"), "def");
}

TEST_F(PrefsTest, DataFolderIsCreatedAndAnEmptyFileCountsAsNew) {
    const std::string nested = (dir.path() / "a" / "b").string();
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(nested));
        s.SetInt("FirstPlay", 1);
    }  // the destructor closes, which commits
    PrefsStore s;
    ASSERT_TRUE(s.Open(nested));
    EXPECT_EQ(s.GetInt("FirstPlay"), 1);
    s.Close();

    // A zero-byte file, as a crash during the very first start could leave, is a new store, not a corrupt
    // one.
    WriteFile(dir.save(), "");
    // The same object is opened on another folder; a size of 0 also shows that the values of the
    // previous folder were let go.
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_TRUE(FilesStartingWith("save.db.corrupt-").empty());
}

TEST_F(PrefsTest, KilledProcessLosesNothingCommitted) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PrefsStore s;
        // The child leaves through _exit, never by returning: a return would carry it back into
        // gtest as a second test run and remove the folder the parent still needs.
        if (!s.Open(dir.str())) _exit(3);
        s.SetInt("Money", 100);
        s.SetString("OldDate", "2024-01-01");
        s.Commit();
        s.SetInt("Money", 250);  // a second commit over the first
        s.SetFloat("theScreenHeight", 1080.0f);
        s.Commit();
        s.SetInt("Uncommitted", 1);
        // SIGKILL cannot be caught, so no destructor runs and nothing closes the database. The
        // exit below is reached only if the signal failed, and the parent then reports code 4.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The child never closed: its commits sit in the write-ahead log.
    EXPECT_TRUE(fs::exists(dir.path() / "save.db-wal"));

    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.GetInt("Money"), 250);
    EXPECT_EQ(s.GetString("OldDate"), "2024-01-01");
    EXPECT_EQ(s.GetFloat("theScreenHeight"), 1080.0f);
    EXPECT_FALSE(s.HasKey("Uncommitted"));
}

// One way to spoil a save. The builder is a plain function pointer, so its lambda cannot capture
// and works from the path alone.
struct UnreadableCase {
    const char* name;
    void (*make)(const fs::path& save);
};

// Each builder starts in a fresh folder with nothing at the save path. The cases range from files
// that are no database, through healthy databases with the wrong content, to a cut-off save and a
// path that is not a file.
const UnreadableCase kUnreadable[] = {
    {"garbage bytes", [](const fs::path& save) { WriteFile(save, Garbage(8192)); }},
    {"text file", [](const fs::path& save) { WriteFile(save, "Money=100\nGold=5\n"); }},
    {"foreign database",
     [](const fs::path& save) {
         // SQLite opens this file without complaint, so only a look at its content can tell that
         // it is not a save.
         sqlite3* db = nullptr;
         sqlite3_open(save.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"right format number, wrong table",
     [](const fs::path& save) {
         sqlite3* db = nullptr;
         sqlite3_open(save.c_str(), &db);
         // The format number alone would let this through, but the table has two columns where
         // real rows take five values.
         sqlite3_exec(db, "CREATE TABLE prefs(key TEXT, value TEXT); PRAGMA user_version=2", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
     }},
    {"truncated save",
     [](const fs::path& save) {
         {
             // The inner scope closes the store before the file is cut; otherwise its closing
             // commit would come after the damage. 3000 values of 100 characters make over 300,000
             // bytes, so half the file takes many pages with it.
             PrefsStore s;
             s.Open(save.parent_path().string());
             for (int n = 0; n < 3000; ++n) s.SetString("Key" + std::to_string(n), std::string(100, 'x'));
         }
         fs::resize_file(save, fs::file_size(save) / 2);
     }},
    {"folder in the way", [](const fs::path& save) { fs::create_directory(save); }},
};

TEST_F(PrefsTest, UnreadableSaveIsMovedAsideAndTheStoreStartsFresh) {
    for (const auto& c : kUnreadable) {
        SCOPED_TRACE(c.name);
        // A folder per case, not the fixture's, so that exactly one moved file can be expected
        // each time.
        TempDir local;
        Log::ClearCaptured();
        c.make(local.save());
        // Stays empty for the folder case, which skips the byte comparison below.
        const std::string before = fs::is_regular_file(local.save()) ? ReadFile(local.save()) : "";

        PrefsStore s;
        // False here means the earlier progress was not loaded, not that saving is off: the store
        // is persistent and starts empty.
        EXPECT_FALSE(s.Open(local.str()));
        EXPECT_TRUE(s.IsPersistent());
        EXPECT_EQ(s.Size(), 0u);

        std::vector<std::string> aside;
        for (const auto& e : fs::directory_iterator(local.path())) {
            const std::string name = e.path().filename().string();
            if (IsAsideName(name)) aside.push_back(name);
        }
        // Fatal, because aside[0] is read next.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(Log::Contains("Save file was unreadable and was moved aside to " + aside[0] +
                                  "; starting fresh."));
        if (!before.empty()) {
            EXPECT_TRUE(ReadFile(local.path() / aside[0]) == before);  // moved exactly as found
        }

        // The fresh store works and persists.
        s.SetInt("Gold", 3400);
        s.Close();
        // True this time: the fresh file is accepted as an ordinary save and not moved aside
        // again.
        EXPECT_TRUE(s.Open(local.str()));
        EXPECT_EQ(s.GetInt("Gold"), 3400);
    }
}

TEST_F(PrefsTest, StaleWriteAheadLogTravelsWithTheUnreadableFile) {
    // A save big enough that one change touches only a few of its pages.
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        for (int n = 0; n < 3000; ++n) s.SetString("Key" + std::to_string(n), std::string(100, 'x'));
    }
    // A killed run leaves its last commit in the log, then the main file is damaged.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PrefsStore s;
        if (!s.Open(dir.str())) _exit(3);
        s.SetInt("Money", 999);
        s.Commit();
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(fs::exists(dir.path() / "save.db-wal"));
    // Garbage of the same length: the size is read while the argument is evaluated, before
    // WriteFile truncates the file. The log beside it is left untouched.
    WriteFile(dir.save(), Garbage(fs::file_size(dir.save())));

    PrefsStore s;
    EXPECT_FALSE(s.Open(dir.str()));
    auto aside = FilesStartingWith("save.db.corrupt-");
    // A name sorts before the same name with "-wal" added, so the main file comes first.
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 2u);  // the file and its log (which holds the last commit), under one name
    EXPECT_EQ(aside[1], aside[0] + "-wal");
    EXPECT_EQ(s.Size(), 0u);
    s.SetInt("Gold", 1);
    s.Close();
    EXPECT_TRUE(s.Open(dir.str()));
    // Only "Gold" is there: neither the 3000 old keys nor "Money" from the old log leaked into the
    // fresh save.
    EXPECT_EQ(s.Size(), 1u);
}

TEST_F(PrefsTest, AsideNameGetsACounterWhenTaken) {
    const std::time_t t = 1700000000;  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(SaveFileAside::FreeName(dir.save(), t), "save.db.corrupt-20231114-221320");
    WriteFile(dir.path() / "save.db.corrupt-20231114-221320", "first");
    // The first name has no number, so the second file of the same second gets 2.
    EXPECT_EQ(SaveFileAside::FreeName(dir.save(), t), "save.db.corrupt-20231114-221320-2");

    WriteFile(dir.save(), "second");
    std::string moved;
    // Move picks the name by the same rule as FreeName and hands back the bare file name, which
    // has to be joined to the folder.
    ASSERT_TRUE(SaveFileAside::Move(dir.save(), t, moved));
    EXPECT_EQ(moved, "save.db.corrupt-20231114-221320-2");
    EXPECT_FALSE(fs::exists(dir.save()));
    EXPECT_EQ(ReadFile(dir.path() / "save.db.corrupt-20231114-221320"), "first");
    EXPECT_EQ(ReadFile(dir.path() / moved), "second");
    EXPECT_EQ(SaveFileAside::FreeName(dir.save(), t), "save.db.corrupt-20231114-221320-3");
}

TEST_F(PrefsTest, UnusableFolderRunsInMemory) {
    WriteFile(dir.path() / "file", "not a folder");
    PrefsStore s;
    // A folder cannot be made below a regular file, whatever rights the tests run with, so this
    // fails for root too.
    EXPECT_FALSE(s.Open((dir.path() / "file" / "data").string()));
    EXPECT_TRUE(Log::Contains("Save file could not be created; progress will not be kept."));
    EXPECT_FALSE(s.IsPersistent());
    EXPECT_EQ(s.Status().state, SaveState::NotSaved);
    s.SetInt("Money", 5);
    s.Commit();
    EXPECT_EQ(s.GetInt("Money"), 5);
    EXPECT_TRUE(s.HasPendingChanges()) << "kept for the retries";
}

TEST_F(PrefsTest, TypedGetOfAnotherTypeReadsTheDefault) {
    PrefsStore s;
    s.OpenInMemory();
    s.SetInt("i", 42);
    s.SetFloat("f", 2.5f);
    s.SetString("s", "text");
    s.SetString("empty", "");

    // The last three fields are what each getter should return when asked with the defaults -1,
    // -1.0f and "def". For "f", holding 2.5, GetInt gives -1, GetFloat 2.5 and GetString "def".
    // The "empty" row shows that a stored empty text is a value and not an absent key.
    struct Row {
        const char* key;
        PrefsStore::Type type;
        int i;
        float f;
        const char* str;
    };
    const Row rows[] = {
        {"i", PrefsStore::Type::Int, 42, -1.0f, "def"},
        {"f", PrefsStore::Type::Float, -1, 2.5f, "def"},
        {"s", PrefsStore::Type::String, -1, -1.0f, "text"},
        {"empty", PrefsStore::Type::String, -1, -1.0f, ""},
        {"absent", PrefsStore::Type::None, -1, -1.0f, "def"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(s.TypeOf(r.key), r.type);
        EXPECT_EQ(s.HasKey(r.key), r.type != PrefsStore::Type::None);
        EXPECT_EQ(s.GetInt(r.key, -1), r.i);
        EXPECT_EQ(s.GetFloat(r.key, -1.0f), r.f);
        EXPECT_EQ(s.GetString(r.key, "def"), r.str);
        EXPECT_EQ(s.GetStringView(r.key, "def"), r.str);
    }
    // An int is not silently widened to a float, nor a numeric text parsed.
    s.SetString("Money", "100");
    EXPECT_EQ(s.GetInt("Money", 0), 0);
}

TEST_F(PrefsTest, DeletesPersistAfterCommit) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetInt("c", 3);
    s.Commit();

    s.DeleteKey("a");
    s.DeleteKey("b");
    s.SetString("b", "again");  // deleted and written again within one commit
    s.SetInt("new", 9);
    s.DeleteKey("new");  // written and deleted within one commit
    s.DeleteKey("never existed");
    EXPECT_FALSE(s.HasKey("a"));
    // No Commit came before this, so Close has to write the deletes itself.
    s.Close();

    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("b"), "again");
    EXPECT_EQ(s.GetInt("c"), 3);
    EXPECT_FALSE(s.HasKey("new"));
    EXPECT_EQ(s.Size(), 2u);

    // The wipe and the write after it go out together. Old rows must go without taking "after"
    // along, so the wipe has to apply before the write.
    s.DeleteAll();
    s.SetInt("after", 1);
    EXPECT_EQ(s.Size(), 1u);
    s.Close();
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.Size(), 1u);
    EXPECT_EQ(s.GetInt("after"), 1);
}

TEST_F(PrefsTest, AwkwardKeysAndTextsRoundTrip) {
    // The texts must differ from each other, since each becomes a key and the size check expects
    // two rows per text. The one with a NUL is built with its length, 10, because a plain literal
    // would end at the NUL.
    const std::vector<std::string> texts = {
        "it's",
        "say \"hi\"",
        "two words",
        " padded ",
        "a;b;c",
        "x'); DROP TABLE prefs;--",
        "\"; DELETE FROM prefs; --",
        "Level 5",
        "Level5 cost",
        "süre",
        "Уровень пройден",
        "المستوى مكتمل",
        "🚗 park",
        "line\nbreak\ttab",
        "%s %d ?1 :key @x $y",
        std::string("nul\0inside", 10),
        std::string(3000, 'k'),
        "",
    };
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        for (std::size_t n = 0; n < texts.size(); ++n) {
            // The index wraps round, so the last text, the empty one, is a key holding "it's", and
            // the 3000-character key holds the empty text.
            s.SetString(texts[n], texts[(n + 1) % texts.size()]);  // each text as a key and as a value
            s.SetInt(texts[n] + "#", static_cast<int>(n));
        }
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));  // the table is still there
    EXPECT_EQ(s.Size(), texts.size() * 2);
    for (std::size_t n = 0; n < texts.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s.TypeOf(texts[n]), PrefsStore::Type::String);
        EXPECT_EQ(s.GetString(texts[n], "<absent>"), texts[(n + 1) % texts.size()]);
        EXPECT_EQ(s.GetInt(texts[n] + "#", -1), static_cast<int>(n));
    }
    EXPECT_FALSE(s.HasKey("nul"));  // the text after the NUL is part of the key
}

TEST_F(PrefsTest, NumbersRoundTripBitForBit) {
    // Values that a detour through text or a plain number column could change. SQLite stores a NaN
    // bound as a double as NULL, so the two NaN entries would not survive that way.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            0.0f,
                            16777217.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::epsilon(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0x7fc12345u)};  // a NaN with a payload
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0, 1, 78200};
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        for (std::size_t n = 0; n < std::size(floats); ++n) s.SetFloat("f" + std::to_string(n), floats[n]);
        for (std::size_t n = 0; n < std::size(ints); ++n) s.SetInt("i" + std::to_string(n), ints[n]);
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    for (std::size_t n = 0; n < std::size(floats); ++n) {
        SCOPED_TRACE(n);
        // Compared as bits because == would call -0.0 and 0.0 equal and a NaN unequal to itself.
        // The default 99 is not in the list, so a missing key cannot pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("f" + std::to_string(n), 99.0f)),
                  std::bit_cast<std::uint32_t>(floats[n]));
    }
    for (std::size_t n = 0; n < std::size(ints); ++n)
        EXPECT_EQ(s.GetInt("i" + std::to_string(n), 99), ints[n]);
}

TEST_F(PrefsTest, RowsThatCannotBeReadAreDroppedAndTheRestKept) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        s.SetInt("Money", 10);
    }
    // Valid SQL rows that break one rule each: a type number of 9, a type 1 row holding
    // 1099511627776 (2 to the 40th, beyond a 32-bit int), and a type 3 row with no text.
    RawSql(
        "INSERT INTO prefs VALUES('unknown type', 9, 1, NULL, NULL);"
        "INSERT INTO prefs VALUES('too big', 1, 1099511627776, NULL, NULL);"
        "INSERT INTO prefs VALUES('no text', 3, NULL, NULL, NULL);");
    PrefsStore s;
    // Bad rows do not make the whole file unreadable: Open still succeeds.
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.GetInt("Money"), 10);
    EXPECT_FALSE(s.HasKey("unknown type"));
    EXPECT_FALSE(s.HasKey("too big"));
    EXPECT_FALSE(s.HasKey("no text"));
    EXPECT_TRUE(Log::Contains("Save file had 3 unreadable value(s); they were dropped."));
}

TEST_F(PrefsTest, FailedCommitIsLoggedOnceAndRetried) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    s.SetInt("Money", 1);
    s.Commit();

    // Another connection holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.save().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without writing anything, and holds it until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    s.Commit();            // nothing changed: no transaction is even tried
    s.SetInt("Money", 1);  // the same value is no change either
    s.Commit();
    EXPECT_FALSE(s.HasPendingChanges());
    EXPECT_EQ(CountLog("Saving progress failed: database is locked"), 0);

    s.SetInt("Money", 2);
    s.SetString("OldDate", "2024-05-05");
    s.Commit();
    s.Commit();
    EXPECT_EQ(CountLog("Saving progress failed: database is locked"), 1);  // not once per frame
    EXPECT_TRUE(s.HasPendingChanges());
    EXPECT_EQ(s.GetInt("Money"), 2);  // reads keep the new value meanwhile

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing new was set since the failures, so this commit has only the kept changes to write.
    s.Commit();
    EXPECT_FALSE(s.HasPendingChanges());
    EXPECT_TRUE(Log::Contains("Saving progress works again."));
    s.Close();

    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.GetInt("Money"), 2);
    EXPECT_EQ(s.GetString("OldDate"), "2024-05-05");
}

TEST_F(PrefsTest, OnlyRealChangesArePending) {
    PrefsStore s;
    s.OpenInMemory();
    s.SetFloat("f", 0.0f);
    s.SetString("s", "a");
    // In a store opened with OpenInMemory, Commit settles the changes. One that fell back to
    // memory because its file failed keeps them pending, as UnusableFolderRunsInMemory checks.
    s.Commit();
    EXPECT_FALSE(s.HasPendingChanges());

    s.SetString("s", "a");
    EXPECT_FALSE(s.HasPendingChanges());
    s.SetFloat("f", -0.0f);  // equal as numbers, different as saved bits
    EXPECT_TRUE(s.HasPendingChanges());
    s.Commit();
    s.SetInt("f", 0);  // same number, another type
    EXPECT_TRUE(s.HasPendingChanges());
    s.Commit();
    // Removing a key that is not there leaves nothing to write.
    s.DeleteKey("absent");
    EXPECT_FALSE(s.HasPendingChanges());
    s.DeleteAll();
    EXPECT_TRUE(s.HasPendingChanges());
}

TEST_F(PrefsTest, FacadeUsesTheStoreItIsGiven) {
    PrefsStore s;
    s.OpenInMemory();
    // The facade works on this very object, as the address check below shows, so the store must
    // stay alive while it is in use.
    Prefs::Use(&s);
    Prefs::SetInt("Money", 500);
    Prefs::SetString("Language", "tr");
    EXPECT_EQ(s.GetInt("Money"), 500);
    EXPECT_EQ(Prefs::GetString("Language"), "tr");
    EXPECT_TRUE(Prefs::HasKey("Money"));
    EXPECT_EQ(&Prefs::Store(), &s);

    // Detached before s goes out of scope, so the facade is not left pointing at a destroyed
    // store.
    Prefs::Use(nullptr);
    EXPECT_NE(&Prefs::Store(), &s);
    EXPECT_FALSE(Prefs::HasKey("Money"));  // the detached store is a different, empty one
    Prefs::SetInt("x", 1);
    EXPECT_EQ(Prefs::GetInt("x"), 1);
    // Leaves no key behind in the detached store, which is reached through static calls and not
    // owned by this test.
    Prefs::DeleteAll();
}

}  // namespace
}  // namespace lw
