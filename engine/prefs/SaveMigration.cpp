/*
 * Runs the chain of format steps on an open save inside one SQLite transaction, from its own
 * number up to the current one. The first failure stops the chain, keeps its error text for the
 * caller and the log, and rolls everything back.
 */
#include "engine/prefs/SaveMigration.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace lw {
namespace {

// The statements that turn format `from` into `from + 1` ("" when only the number changes).
const char* StepFrom(int from) {
    switch (from) {
        case 1:
            return "";  // format 2 keeps format 1's table
        default:
            return nullptr;
    }
}

bool Exec(sqlite3* db, const std::string& sql, std::string& error) {
    if (sql.empty()) return true;
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

}  // namespace

bool SaveMigration::Run(sqlite3* db, int from, std::string& error) {
    constexpr int current = PrefsDatabase::kFormatVersion;
    if (from >= current) return true;
    if (from < kOldestFormat) {
        error = "no migration from save format " + std::to_string(from);
        return false;
    }
    // IMMEDIATE takes the write lock here, so a lock conflict shows before a step has run.
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    bool ok = true;
    for (int v = from; ok && v < current; ++v) {
        const char* step = StepFrom(v);
        if (!step) {
            error = "no migration from save format " + std::to_string(v);
            ok = false;
        } else {
            ok = Exec(db, step, error);
        }
    }
    // The number is stored in the database header, so it commits or rolls back together with the
    // steps.
    ok = ok && Exec(db, "PRAGMA user_version=" + std::to_string(current), error) && Exec(db, "COMMIT", error);
    if (!ok) {
        // SQLite ends the transaction itself on some errors; autocommit is then back on and there
        // is nothing to roll back.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Warning("Save file could not be migrated from save format " + std::to_string(from) + ": " +
                     error);
        return false;
    }
    Log::Info("Save file migrated from save format " + std::to_string(from) + " to " +
              std::to_string(current) + ".");
    return true;
}

}  // namespace lw
