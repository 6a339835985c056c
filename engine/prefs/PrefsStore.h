#pragma once
// The saved-data store: typed key-value pairs (32-bit int, 32-bit float, text) that outlive the app.
//
// Reads come from an in-memory map. Writes change the map at once and mark the key; Commit() writes every
// change since the last commit to the save file in one transaction (the engine commits once per frame and
// at pause, scene change and quit). A value stored with one type reads as the default through a getter of
// another type. Main thread only.
//
// When the save cannot be written the game still plays the player's real progress: a save that exists but
// cannot be written is read as it is (read-only), one that cannot be used at all leaves the store in
// memory, and in both cases every change stays pending while the store tries the file again every
// `retrySeconds`; the first commit that works writes them all. A commit that fails keeps its changes
// pending and is retried with the next one. Status() tells what the player must be told.
//
// In the background the store checks the file with SQLite's quick_check at open and every `checkSeconds`,
// and after each passing check copies it to "save.backup.db" beside it (the last good save). A file found
// damaged by that check is moved aside and written again from memory; a save found unreadable at open is
// moved aside and the backup, when there is one, is offered for restoring. A save of an older format is
// migrated forward at open; one written by a newer version of the game is left untouched (not read, not
// written, not moved) and the store runs in memory (NotSaved) without retrying it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/SaveCheck.h"

namespace lw {

// Whether and how the store keeps what the player does.
enum class SaveState {
    Detached,  // in memory by choice (OpenInMemory): nothing is meant to be kept
    Saved,     // a save file backs the store
    ReadOnly,  // the save was read but cannot be written: changes wait in memory, retried
    NotSaved,  // no save file could be used: the game runs in memory, retried
};

struct SaveStatus {
    SaveState state = SaveState::Detached;
    bool commitFailing = false;  // the last commit failed; its changes are pending
    std::string problem;         // why saving does not work now ("" when it does)
    std::string movedAside;      // full path an unreadable or damaged save was moved to ("" for none)
    std::string backupOffered;   // the last good save's copy that can replace a save found unreadable
    bool worksAgain = false;     // saving failed earlier in this run and works now
    unsigned revision = 0;       // changes whenever anything above changes
    // Progress made now is kept.
    bool Keeping() const { return state == SaveState::Saved && !commitFailing; }
};

class PrefsStore {
  public:
    using Type = PrefsType;
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kBackupName = "save.backup.db";

    // The clock (seconds) of the retries and checks; unset: a monotonic clock. The engine sets its own
    // with SetClock.
    std::function<double()> clock;
    // Times the pending retry and check again on a new clock.
    void SetClock(std::function<double()> newClock);
    // Seconds between tries of a save file that cannot be written; 0 tries at every commit.
    double retrySeconds = 3.0;
    // Seconds between background checks of the save file; negative: none (the first runs at open).
    double checkSeconds = 600.0;

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates <dataDir>/save.db, creating the folder, and loads it. Never throws. A file that
    // cannot be read is moved aside and the store starts empty; a file that cannot be written is read and
    // the store keeps its changes in memory; if no file can be used the store runs in memory. Returns true
    // only when the save was opened and can be written.
    bool Open(const std::string& dataDir);
    // An empty store with no file behind it.
    void OpenInMemory();
    // Commits (trying the file once more when it could not be written), then closes it; the store is left
    // empty and in memory. Returns false, and logs it, when changes could not be saved.
    bool Close();
    // Closes the file without committing, as an abrupt end of the process would: the changes since the
    // last commit are lost. The store is left empty and in memory.
    void Abandon();
    // True while a save file backs the store.
    bool IsPersistent() const { return db_.IsOpen(); }
    const SaveStatus& Status() const { return status_; }
    // Tries a save that cannot be written again now; true when the store can write again.
    bool RetryNow();
    // Replaces everything with the offered backup and saves it; false (nothing changed) when it cannot be
    // read.
    bool RestoreBackup();
    // The player keeps the fresh start: the offer goes away.
    void DeclineBackup();
    // Starts a background check of the file now (it counts as the periodic one); WaitForCheck blocks until
    // it has ended and handles its result.
    void CheckNow();
    void WaitForCheck();

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    // No copy; the view is valid until the key is next written or deleted (or `def` ends).
    std::string_view GetStringView(std::string_view key, std::string_view def = "") const;
    bool HasKey(std::string_view key) const { return map_.find(key) != map_.end(); }
    Type TypeOf(std::string_view key) const;
    std::size_t Size() const { return map_.size(); }

    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);
    void SetString(std::string_view key, std::string_view v);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful commit in one transaction; does nothing when nothing
    // changed. A failed commit is logged and its changes stay pending for the next one.
    void Commit();
    bool HasPendingChanges() const { return dirtyCount_ > 0 || clearAll_; }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        PrefsValue value;
        bool dirty = false;  // listed in dirty_ since the last commit
    };
    using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    const PrefsValue* Find(std::string_view key, Type type) const;
    // The entry for `key`, created (typeless) when absent.
    Entry& Slot(std::string_view key);
    void MarkDirty(Entry& e, std::string_view key);
    void ClearDirty();
    void MarkAllDirty();
    bool Load(const std::string& file, PrefsDatabase::Access access = PrefsDatabase::Access::ReadWrite);
    void Reset();
    // The open steps shared by Open and the retries: an unreadable file is moved aside (Open only), a
    // file that cannot be written is read when `load`.
    void Attach(bool load);
    bool MoveAside(const std::string& why);
    void SetState(SaveState state, std::string problem);
    void Changed() { ++status_.revision; }
    void CommitChanges();
    // A finished background check: a failed one rewrites the file from memory.
    void HandleCheckResult();
    void StartDueCheck();
    void Rescue(const std::string& finding);
    void ScheduleRetry();
    void ScheduleCheck();
    double Now() const;

    Map map_;
    // Keys written or deleted since the last commit. Strings are reused from commit to commit, so a steady
    // frame allocates nothing.
    std::vector<std::string> dirty_;
    std::size_t dirtyCount_ = 0;
    bool clearAll_ = false;  // DeleteAll() since the last commit
    PrefsDatabase db_;
    PrefsDatabase::OpenResult lastOpen_ = PrefsDatabase::OpenResult::Ok;
    std::string failure_;  // the logged commit failure while commits keep failing
    std::string file_;     // the save file's path ("" while detached)
    SaveStatus status_;
    double nextRetry_ = 0;  // steady-clock seconds
    double nextCheck_ = 0;
    bool stopRetry_ = false;
    SaveCheck check_;
};

}  // namespace lw
