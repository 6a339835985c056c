// The file side of the saved-data store: opening, reading a save that cannot be written, the retries, the
// background check with its backup, and closing.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveFileAside.h"
#include "engine/prefs/SteadyClock.h"

namespace lw {
namespace fs = std::filesystem;

namespace {
// The log and index files that SQLite made beside a write-protected save took its permissions; once the
// save can be written again they follow it, or every write would still fail.
void MatchCompanionPermissions(const std::string& file) {
    std::error_code ec;
    const fs::perms perms = fs::status(file, ec).permissions();
    // If the save itself is missing or still write-protected there is nothing to copy yet; the
    // companions stay as they are and the next retry looks again.
    if (ec || ::access(file.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = file + suffix;
        if (fs::exists(companion, ec) && ::access(companion.c_str(), W_OK) != 0)
            fs::permissions(companion, perms, ec);
    }
}
}  // namespace

PrefsStore::~PrefsStore() {
    Close();
}

bool PrefsStore::Open(const std::string& dataDir) {
    // Runs before file_ changes, because Close still commits the previous store's pending changes
    // to the old path.
    Close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    file_ = (fs::path(dataDir) / kFileName).string();
    // The revision is carried over the reset, so someone who remembers 7 sees 8 next and not a 0
    // that could match an older value.
    const unsigned revision = status_.revision;
    status_ = SaveStatus{};
    status_.revision = revision + 1;
    stopRetry_ = false;

    if (Load(file_)) {
        SetState(SaveState::Saved, "");
        ScheduleCheck();
        return true;
    }
    // If the move fails, lastOpen_ is still Unreadable and control falls to the NotSaved end. If
    // the second Load fails, lastOpen_ holds its result, and the branches below judge that one.
    if (lastOpen_ == PrefsDatabase::OpenResult::Unreadable && MoveAside("unreadable")) {
        if (Load(file_)) {
            SetState(SaveState::Saved, "");
            // While a backup is offered no check is scheduled: a passing check would copy the
            // fresh, empty save over the backup the player may want. RestoreBackup and
            // DeclineBackup schedule it later.
            const fs::path backup = fs::path(dataDir) / kBackupName;
            if (fs::is_regular_file(backup, ec)) {
                status_.backupOffered = backup.string();
                Log::Info("A backup of the last good save is offered: " + status_.backupOffered);
            } else {
                ScheduleCheck();
            }
            return false;
        }
    }
    // Copied now, because the read-only Load below opens the database again and the player must be
    // told why writing failed.
    const std::string why = db_.Error();
    if (lastOpen_ == PrefsDatabase::OpenResult::Newer) {
        // A newer game's save: not read (its meaning may have changed), never written nor moved aside, so
        // the newer version finds it as it left it.
        Log::Error("Save file " + file_ +
                   " was written by a newer version of the game and is left untouched (" + why +
                   "); progress will not be kept. Play it with the newer version.");
        Reset();
        SetState(SaveState::NotSaved, "the save was written by a newer version of the game");
        stopRetry_ = true;
        return false;
    }
    // Failed can also mean that no file exists, for example in an unwritable folder; then there is
    // nothing to read.
    if (lastOpen_ == PrefsDatabase::OpenResult::Failed && fs::exists(file_, ec) &&
        Load(file_, PrefsDatabase::Access::ReadOnly)) {
        db_.Close();  // everything is in memory; the file is tried again for writing later
        Log::Warning("Save file cannot be written (" + why +
                     "); playing from it read-only. Progress will not be kept until this is fixed.");
        SetState(SaveState::ReadOnly, why);
        ScheduleRetry();
        return false;
    }
    Log::Info("Save file error: " + why);
    Log::Error("Save file could not be created; progress will not be kept.");
    Reset();
    SetState(SaveState::NotSaved, why);
    ScheduleRetry();
    return false;
}

bool PrefsStore::Load(const std::string& file, PrefsDatabase::Access access) {
    // Drops pending changes as well as values, so Load must not run on a store whose changes still
    // matter. Rows go into the map without MarkDirty, so a freshly loaded store has nothing to
    // commit.
    Reset();
    int skipped = 0;
    lastOpen_ = db_.Open(
        file, [this](std::string_view key, PrefsValue&& v) { map_[std::string(key)].value = std::move(v); },
        skipped, access);
    if (lastOpen_ != PrefsDatabase::OpenResult::Ok) {
        // Rows may have reached the map before the open failed; half a save must not pass for
        // progress.
        Reset();
        return false;
    }
    if (skipped > 0)
        Log::Warning("Save file had " + std::to_string(skipped) + " unreadable value(s); they were dropped.");
    return true;
}

bool PrefsStore::MoveAside(const std::string& why) {
    // The connection is closed even when the move then fails, so a caller that wants to go on with
    // the file must open it again.
    db_.Close();
    std::string moved;
    if (!SaveFileAside::Move(fs::path(file_), std::time(nullptr), moved)) return false;
    status_.movedAside = (fs::path(file_).parent_path() / moved).string();
    Changed();
    if (why == "unreadable")
        Log::Warning("Save file was unreadable and was moved aside to " + moved + "; starting fresh.");
    else
        Log::Warning("Save file was damaged (" + why + ") and was moved aside to " + moved +
                     "; the progress in memory was written to a new save file.");
    return true;
}

void PrefsStore::OpenInMemory() {
    Close();
}

bool PrefsStore::Close() {
    check_.Wait();
    nextCheck_ = 1e300;  // no new check while closing
    // A check that failed just before quitting is still acted on: Rescue marks the whole map, and
    // the Commit below writes it to the new file.
    HandleCheckResult();
    if (status_.state == SaveState::ReadOnly || status_.state == SaveState::NotSaved) {
        nextRetry_ = 0;
        RetryNow();
    }
    Commit();
    // Must be read before Reset, which empties the pending list. A run that could not save but
    // changed nothing counts as kept.
    const bool kept = status_.state == SaveState::Detached || !HasPendingChanges();
    if (!kept)
        Log::Error(
            "Quitting with progress that could not be saved: " +
            (status_.problem.empty() ? std::string("the save file cannot be written") : status_.problem));
    db_.Close();
    Reset();
    file_.clear();
    const unsigned revision = status_.revision;
    status_ = SaveStatus{};
    status_.revision = revision + 1;
    return kept;
}

void PrefsStore::Abandon() {
    check_.Wait();
    // Takes the finished result and drops it, so no Rescue writes anything here.
    check_.Poll();
    nextCheck_ = 1e300;
    db_.Close();
    Reset();
    file_.clear();
    const unsigned revision = status_.revision;
    status_ = SaveStatus{};
    status_.revision = revision + 1;
}

void PrefsStore::Reset() {
    map_.clear();
    // Only the count goes to zero; the strings in dirty_ stay for reuse by MarkDirty.
    dirtyCount_ = 0;
    clearAll_ = false;
    failure_.clear();
}

void PrefsStore::SetState(SaveState state, std::string problem) {
    if (status_.state == state && status_.problem == problem) return;
    status_.state = state;
    status_.problem = std::move(problem);
    Changed();
}

void PrefsStore::SetClock(std::function<double()> newClock) {
    // The time left is measured on the old clock before the swap. With the old clock at 100, a
    // retry due at 102 and a new clock at 5, the retry moves to 7; an overdue one becomes due at
    // once.
    const double retryIn = nextRetry_ - Now();
    const double checkIn = nextCheck_ - Now();
    clock = std::move(newClock);
    nextRetry_ = Now() + (retryIn > 0 ? retryIn : 0);
    nextCheck_ = Now() + (checkIn > 0 ? checkIn : 0);
}

double PrefsStore::Now() const {
    return clock ? clock() : SteadySeconds();
}

void PrefsStore::ScheduleRetry() {
    nextRetry_ = Now() + retrySeconds;
}

void PrefsStore::ScheduleCheck() {
    // Due immediately: the next Commit that finds the store Saved starts the check, and CheckNow
    // then sets the periodic time.
    nextCheck_ = Now();
}

bool PrefsStore::RetryNow() {
    if (status_.state == SaveState::Saved) return true;
    if (status_.state == SaveState::Detached || stopRetry_) return false;
    // Set before trying, so every failing return below already has its next try timed.
    ScheduleRetry();
    MatchCompanionPermissions(file_);
    int rows = 0;
    int skipped = 0;
    // Rows are counted and not loaded, because the map holds the progress of this run and must not
    // be overwritten by the file.
    auto count = [&rows](std::string_view, PrefsValue&&) { ++rows; };
    PrefsDatabase::OpenResult r = db_.Open(file_, count, skipped);
    // A ReadOnly store does not move the file aside; it reports the problem and tries again later.
    if (r == PrefsDatabase::OpenResult::Unreadable && status_.state == SaveState::NotSaved &&
        MoveAside("unreadable")) {
        rows = 0;
        r = db_.Open(file_, count, skipped);
    }
    if (r != PrefsDatabase::OpenResult::Ok) {
        // Compared first, so the same error on each retry does not raise the revision.
        if (status_.problem != db_.Error()) {
            status_.problem = db_.Error();
            Changed();
        }
        return false;
    }
    if (status_.state == SaveState::NotSaved && rows > 0) {
        // Progress that could not be read at the start: it is not overwritten with this run's.
        db_.Close();
        stopRetry_ = true;
        Log::Error("The save file " + file_ +
                   " can be read now but could not be at the start; it is kept as it is. Restart the game "
                   "to play it.");
        status_.problem = "restart the game to play the save file";
        Changed();
        return false;
    }
    // The file is empty here, so every entry must be written. After ReadOnly the file already
    // holds the loaded values and the pending changes are enough.
    if (status_.state == SaveState::NotSaved) MarkAllDirty();
    Log::Info("Saving progress works again.");
    SetState(SaveState::Saved, "");
    status_.worksAgain = true;
    Changed();
    ScheduleCheck();
    return true;
}

void PrefsStore::HandleCheckResult() {
    const SaveCheck::Result r = check_.Poll();
    if (r == SaveCheck::Result::Failed && status_.state == SaveState::Saved) Rescue(check_.Finding());
}

void PrefsStore::StartDueCheck() {
    // A passing check replaces the backup, so none starts by itself while that backup is on offer.
    if (status_.state != SaveState::Saved || checkSeconds < 0 || !status_.backupOffered.empty()) return;
    if (Now() < nextCheck_) return;
    CheckNow();
}

void PrefsStore::CheckNow() {
    if (status_.state != SaveState::Saved) return;
    nextCheck_ = Now() + (checkSeconds < 0 ? 0 : checkSeconds);
    check_.Start(file_, (fs::path(file_).parent_path() / kBackupName).string());
}

void PrefsStore::WaitForCheck() {
    check_.Wait();
    HandleCheckResult();
}

// The file failed its check while the game holds everything it had: the damaged file goes aside and a
// new one is written from memory.
void PrefsStore::Rescue(const std::string& finding) {
    Log::Error("Save file failed its check: " + finding);
    if (!MoveAside(finding)) {
        Log::Error("The damaged save file could not be moved aside; the game goes on writing to it.");
        int skipped = 0;
        // MoveAside closed the connection. The rows read are ignored, since the map is at least as
        // new as the file.
        db_.Open(
            file_, [](std::string_view, PrefsValue&&) {}, skipped);
        return;
    }
    int skipped = 0;
    if (db_.Open(
            file_, [](std::string_view, PrefsValue&&) {}, skipped) != PrefsDatabase::OpenResult::Ok) {
        SetState(SaveState::NotSaved, db_.Error());
        ScheduleRetry();
    }
    // Needed whether or not the new file opened: it starts without the old rows, so the whole map
    // stays pending until a commit succeeds.
    MarkAllDirty();
}

bool PrefsStore::RestoreBackup() {
    const std::string path = status_.backupOffered;
    if (path.empty()) return false;
    status_.backupOffered.clear();
    Changed();
    // Filled apart from the live map, so a backup that fails halfway leaves the current progress
    // alone.
    Map restored;
    PrefsDatabase backup;
    int skipped = 0;
    const auto r = backup.Open(
        path,
        [&restored](std::string_view key, PrefsValue&& v) {
            restored[std::string(key)].value = std::move(v);
        },
        skipped, PrefsDatabase::Access::ReadOnly);
    backup.Close();
    if (r != PrefsDatabase::OpenResult::Ok) {
        Log::Error("The backup " + path + " could not be read: " + backup.Error());
        ScheduleCheck();
        return false;
    }
    map_ = std::move(restored);
    dirtyCount_ = 0;
    // The commit first deletes all rows, which removes keys the fresh start wrote and the backup
    // lacks. Restored entries arrive unmarked, so MarkAllDirty lists each once.
    clearAll_ = true;
    MarkAllDirty();
    Log::Info("The backup " + path + " was restored.");
    Commit();
    ScheduleCheck();
    return true;
}

void PrefsStore::DeclineBackup() {
    if (status_.backupOffered.empty()) return;
    status_.backupOffered.clear();
    Changed();
    // Checks resume, and the first one that passes replaces the declined backup with the current
    // save.
    ScheduleCheck();
}

}  // namespace lw
