// A save the player can trust: a save that cannot be written is played from as it is and written once it
// can be; a full disk keeps the changes pending until there is room; quitting says when progress is lost;
// the background check keeps a backup of the last good save, offered when the save is found unreadable,
// and a file damaged during play is written again from memory.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "LimitedVfs.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "scratch_dir.h"

namespace lw {
namespace {
namespace fs = std::filesystem;
using testing::LimitedVfs;

// A fresh folder per test, removed after (its permissions given back first); the save goes inside it.
class Dir : public ScratchDir {
  public:
    fs::path save() const { return path() / "save.db"; }
};

void MakeSave(const std::string& dir, int money) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir));
    s.SetInt("Money", money);
    s.SetString("Language", "TUR");
}

// Runs `body` in a child process that cannot override file permissions (as "nobody" when the tests run as
// root) and returns its exit code: 0 when every check held, else the line of the first that did not.
int WithoutPrivileges(const fs::path& dir, int (*body)(const fs::path&)) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (geteuid() == 0) {
            for (const auto& e : fs::recursive_directory_iterator(dir))
                if (chown(e.path().c_str(), 65534, 65534) != 0) _exit(200);
            if (chown(dir.c_str(), 65534, 65534) != 0 || setgroups(0, nullptr) != 0 || setgid(65534) != 0 ||
                setuid(65534) != 0)
                _exit(201);
        }
        Log::SetEcho(false);
        _exit(body(dir));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

#define CHECK_OR_LINE(cond) \
    if (!(cond)) return __LINE__ % 200

// Progress 12,345 in a save that cannot be written: it is played, the change to 500 waits, and once the
// file (or its folder) is writable again the change is written.
int PlayFromUnwritable(const fs::path& dir, fs::perms locked, const fs::path& target) {
    fs::permissions(target, locked);
    PrefsStore s;
    s.retrySeconds = 0;
    CHECK_OR_LINE(!s.Open(dir.string()));
    CHECK_OR_LINE(s.Status().state == SaveState::ReadOnly);
    CHECK_OR_LINE(!s.Status().problem.empty());
    CHECK_OR_LINE(s.GetInt("Money") == 12345);
    CHECK_OR_LINE(s.GetString("Language") == "TUR");
    s.SetInt("Money", 500);
    s.Commit();
    CHECK_OR_LINE(s.HasPendingChanges());
    CHECK_OR_LINE(s.GetInt("Money") == 500);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    s.Commit();
    CHECK_OR_LINE(s.Status().state == SaveState::Saved && s.Status().worksAgain);
    CHECK_OR_LINE(!s.HasPendingChanges());
    CHECK_OR_LINE(s.Close());
    CHECK_OR_LINE(s.Open(dir.string()));
    CHECK_OR_LINE(s.GetInt("Money") == 500 && s.GetString("Language") == "TUR");
    return 0;
}

TEST(SaveKeeping, AWriteProtectedSaveIsPlayedAndWrittenOnceItCanBe) {
    Dir dir;
    MakeSave(dir.str(), 12345);
    EXPECT_EQ(WithoutPrivileges(dir.path(),
                                [](const fs::path& d) {
                                    return PlayFromUnwritable(d, fs::perms::owner_read, d / "save.db");
                                }),
              0);
}

TEST(SaveKeeping, ASaveInAFolderThatCannotBeWrittenIsPlayedAndWrittenOnceItCanBe) {
    Dir dir;
    MakeSave(dir.str(), 12345);
    EXPECT_EQ(WithoutPrivileges(dir.path(),
                                [](const fs::path& d) {
                                    return PlayFromUnwritable(
                                        d, fs::perms::owner_read | fs::perms::owner_exec, d);
                                }),
              0);
}

// The same through the test VFS, which refuses to open save files for writing whoever runs the tests.
TEST(SaveKeeping, ReadOnlyStoreRetriesAndSaysWhenSavingWorksAgain) {
    Dir dir;
    MakeSave(dir.str(), 12345);
    LimitedVfs::Install();
    LimitedVfs::SetReadOnly(true);
    Log::ClearCaptured();
    PrefsStore s;
    s.retrySeconds = 0;
    EXPECT_FALSE(s.Open(dir.str()));
    EXPECT_EQ(s.Status().state, SaveState::ReadOnly);
    EXPECT_FALSE(s.Status().Keeping());
    EXPECT_EQ(s.GetInt("Money"), 12345);
    s.SetInt("Gold", 7);
    const unsigned revision = s.Status().revision;
    for (int frame = 0; frame < 5; ++frame) s.Commit();
    EXPECT_EQ(s.Status().revision, revision) << "nothing new to tell while it keeps failing";
    EXPECT_TRUE(s.HasPendingChanges());
    LimitedVfs::SetReadOnly(false);
    s.Commit();
    EXPECT_TRUE(s.Status().Keeping());
    EXPECT_TRUE(s.Status().worksAgain);
    EXPECT_TRUE(Log::Contains("Saving progress works again."));
    s.Close();
    LimitedVfs::Remove();
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.GetInt("Money"), 12345);
    EXPECT_EQ(s.GetInt("Gold"), 7);
}

// Saves that cannot be used at all: the game runs in memory, quitting says the progress is lost, and a
// retry writes everything once the path works.
TEST(SaveKeeping, UnusablePathsRunInMemoryAndSayProgressIsLostAtQuit) {
    Dir dir;
    struct Case {
        const char* name;
        fs::path dataDir;
        void (*fix)(const fs::path& dataDir);
    };
    const fs::path dangling = dir.path() / "dangling";
    fs::create_directories(dangling);
    fs::create_symlink(dir.path() / "gone" / "save.db", dangling / "save.db");
    const fs::path tooLong = dir.path() / std::string(300, 'x');
    fs::path blocked = dir.path() / "blocked";
    std::ofstream(dir.path() / "blocked") << "a file where the folder should be";
    const Case cases[] = {
        {"dangling link", dangling,
         [](const fs::path& d) { fs::create_directories(fs::read_symlink(d / "save.db").parent_path()); }},
        {"path too long", tooLong, nullptr},
        {"folder is a file", blocked / "data",
         [](const fs::path& d) {
             fs::remove(d.parent_path());
             fs::create_directories(d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::ClearCaptured();
        PrefsStore s;
        s.retrySeconds = 0;
        EXPECT_FALSE(s.Open(c.dataDir.string()));
        EXPECT_EQ(s.Status().state, SaveState::NotSaved);
        s.SetInt("Money", 78200);
        s.Commit();
        EXPECT_EQ(s.GetInt("Money"), 78200);
        EXPECT_TRUE(s.HasPendingChanges()) << "kept for a later retry";
        if (!c.fix) {
            EXPECT_FALSE(s.Close());
            bool said = false;
            for (const auto& line : Log::Captured())
                said = said || line.rfind("Quitting with progress that could not be saved: ", 0) == 0;
            EXPECT_TRUE(said);
            continue;
        }
        c.fix(c.dataDir);
        s.Commit();
        EXPECT_TRUE(s.Status().Keeping());
        EXPECT_TRUE(s.Close());
        ASSERT_TRUE(s.Open(c.dataDir.string()));
        EXPECT_EQ(s.GetInt("Money"), 78200);
    }
}

// A full disk: the commit fails once in the log and the status, the changes stay pending and readable,
// and they are written once there is room again. Run on a small tmpfs where the machine allows mounting
// one, and always through the test VFS's write limit.
void FillAndFree(const std::string& dataDir, const std::function<void()>& fill,
                 const std::function<void()>& free) {
    Log::ClearCaptured();
    PrefsStore s;
    s.checkSeconds = -1;
    ASSERT_TRUE(s.Open(dataDir));
    s.SetInt("Money", 100);
    s.Commit();
    fill();
    for (int n = 0; n < 40; ++n) s.SetString("Note" + std::to_string(n), std::string(2000, 'a' + n % 26));
    s.SetInt("Money", 200);
    for (int frame = 0; frame < 10; ++frame) s.Commit();
    EXPECT_TRUE(s.Status().commitFailing);
    EXPECT_FALSE(s.Status().Keeping());
    EXPECT_TRUE(s.HasPendingChanges());
    EXPECT_EQ(s.GetInt("Money"), 200);
    int failures = 0;
    for (const auto& line : Log::Captured()) failures += line.rfind("Saving progress failed: ", 0) == 0;
    EXPECT_EQ(failures, 1);
    free();
    s.Commit();
    EXPECT_TRUE(s.Status().Keeping());
    EXPECT_TRUE(s.Status().worksAgain);
    EXPECT_TRUE(s.Close());
    ASSERT_TRUE(s.Open(dataDir));
    EXPECT_EQ(s.GetInt("Money"), 200);
    EXPECT_EQ(s.GetString("Note39"), std::string(2000, 'a' + 39 % 26));
}

TEST(SaveKeeping, AFullDiskKeepsChangesPendingUntilThereIsRoom) {
    Dir dir;
    LimitedVfs::Install();
    FillAndFree(
        dir.str(), [] { LimitedVfs::SetBudget(4096); }, [] { LimitedVfs::SetBudget(-1); });
    LimitedVfs::Remove();
}

TEST(SaveKeeping, AFullTmpfsKeepsChangesPendingUntilThereIsRoom) {
    Dir dir;
    const fs::path mnt = dir.path() / "small";
    fs::create_directories(mnt);
    if (mount("lw-test", mnt.c_str(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here; the VFS case covers a full disk";
    const fs::path filler = mnt / "filler";
    FillAndFree((mnt / "data").string(),
                [&filler] {
                    std::ofstream out(filler, std::ios::binary);
                    const std::string block(4096, 'f');
                    while (out.write(block.data(), block.size())) {
                    }
                },
                [&filler] { fs::remove(filler); });
    umount2(mnt.c_str(), MNT_DETACH);
}

void Damage(const fs::path& file) {
    // Page 2 onwards holds the table: garbage there is found by the check.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096);
    const std::string junk(8192, '\x5a');
    f.write(junk.data(), junk.size());
}

TEST(SaveKeeping, TheLastGoodSaveIsBackedUpAndOfferedWhenTheSaveIsUnreadable) {
    Dir dir;
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.str()));
        for (int n = 0; n < 300; ++n) s.SetInt("Level " + std::to_string(n), 1);
        s.SetInt("Money", 4242);
        s.Commit();
        s.CheckNow();
        s.WaitForCheck();
    }
    ASSERT_TRUE(fs::exists(dir.path() / "save.backup.db"));
    Damage(dir.save());

    Log::ClearCaptured();
    PrefsStore s;
    EXPECT_FALSE(s.Open(dir.str()));
    EXPECT_EQ(s.Size(), 0u) << "a fresh start until the player answers";
    EXPECT_FALSE(s.Status().movedAside.empty());
    EXPECT_TRUE(fs::exists(s.Status().movedAside));
    EXPECT_EQ(s.Status().backupOffered, (dir.path() / "save.backup.db").string());
    s.SetInt("Money", 78200);  // the first play of the fresh start
    s.Commit();
    EXPECT_TRUE(s.RestoreBackup());
    EXPECT_TRUE(s.Status().backupOffered.empty());
    EXPECT_EQ(s.GetInt("Money"), 4242);
    EXPECT_EQ(s.GetInt("Level 299"), 1);
    s.Close();
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.GetInt("Money"), 4242);
    EXPECT_EQ(s.Size(), 301u);
}

TEST(SaveKeeping, ASaveDamagedDuringPlayIsWrittenAgainFromMemory) {
    Dir dir;
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir.str()));
    for (int n = 0; n < 300; ++n) s.SetInt("Level " + std::to_string(n), 1);
    s.SetInt("Money", 999);
    s.Commit();
    s.Close();  // folds the log into the file
    ASSERT_TRUE(s.Open(dir.str()));
    s.WaitForCheck();
    Damage(dir.save());
    s.CheckNow();
    s.WaitForCheck();
    s.Commit();
    EXPECT_FALSE(s.Status().movedAside.empty());
    EXPECT_TRUE(s.Status().Keeping());
    s.Close();
    ASSERT_TRUE(s.Open(dir.str()));
    EXPECT_EQ(s.GetInt("Money"), 999);
    EXPECT_EQ(s.Size(), 301u);
}

}  // namespace
}  // namespace lw
