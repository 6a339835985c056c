#pragma once
// The file side of the saved-data store: one SQLite file holding one table.
//
//   prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)
//   WITHOUT ROWID, the save format number in PRAGMA user_version (kFormatVersion).
//
//   type 1 (int):    ivalue is the value.
//   type 2 (float):  ivalue is the float's IEEE-754 bit pattern, which is what loading reads: a REAL column
//                    turns NaN into NULL and -0 into 0. fvalue is a readable copy for people inspecting the
//                    file.
//   type 3 (string): svalue is the UTF-8 text.
//
// Journal: WAL with synchronous=NORMAL, so a committed transaction survives a killed process (only a power
// loss or OS crash can take back the last commits). Keys and values always travel as bound parameters of
// statements prepared once at open; no SQL text is ever built from data.
//
// A save of an older format is brought forward at open (SaveMigration), in one transaction; one of a newer
// format is refused as it is (Newer) and never written.
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lw {

class PrefsDatabase {
  public:
    // The save format this build writes and reads; older ones are migrated forward at open.
    static constexpr int kFormatVersion = 2;

    enum class OpenResult {
        Ok,
        Unreadable,  // not a database, corrupt, someone else's schema, or a path that cannot be opened as a
                     // file
        Failed,      // the file may be fine but cannot be used now (unwritable folder, locked, disk full)
        Newer,       // written by a newer version of the game (a higher save format): left untouched
    };
    using RowSink = std::function<void(std::string_view key, PrefsValue&& value)>;
    // ReadOnly reads a file that exists without changing anything (no journal switch, no table created);
    // the connection cannot write.
    enum class Access { ReadWrite, ReadOnly };

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates the file, checks or creates the table and hands every stored value to `sink`.
    // On anything but Ok the connection is closed again. `skipped` counts rows that could not be read.
    OpenResult Open(const std::string& path, const RowSink& sink, int& skipped,
                    Access access = Access::ReadWrite);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The open connection, for a backup taken from it (null when closed).
    sqlite3* Handle() const { return db_; }
    // Message of the last failure.
    const std::string& Error() const { return error_; }
    // The SQLite result code of the last failed write step.
    int ErrorCode() const { return errorCode_; }
    // The last failed write found the file read-only (it was made so while open).
    bool FailedReadOnly() const;

    // One write transaction. Each call returns false on failure (see Error()); Abort() then undoes it.
    bool Begin();
    bool ClearAll();
    bool Put(std::string_view key, const PrefsValue& value);
    bool Remove(std::string_view key);
    bool End();
    void Abort();

  private:
    OpenResult Setup(const std::string& path, const RowSink& sink, int& skipped, Access access);
    OpenResult CheckSchema(const std::string& path, bool& fresh, int& format);
    OpenResult CreateTable();
    OpenResult Load(const RowSink& sink, int& skipped);
    OpenResult Fail(int rc, const std::string& path);
    bool Step(sqlite3_stmt* stmt);
    bool Prepare(const char* sql, sqlite3_stmt*& stmt);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clearAll_ = nullptr;
    std::string error_;
    int errorCode_ = 0;
};

}  // namespace lw
