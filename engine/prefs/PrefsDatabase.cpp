#include "engine/prefs/PrefsDatabase.h"

#include "engine/prefs/SaveMigration.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

namespace lw {
namespace {

constexpr std::int64_t kFormat = PrefsDatabase::kFormatVersion;
constexpr const char* kCreate =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
    "svalue TEXT) WITHOUT ROWID";
// Column name, declared type, primary-key position and not-null flag of each column, in order.
constexpr const char* kColumns =
    "key TEXT 1 1,type INTEGER 0 1,ivalue INTEGER 0 0,fvalue REAL 0 0,svalue TEXT 0 0";
constexpr const char* kColumnsQuery =
    "SELECT group_concat(c, ',') FROM (SELECT name || ' ' || type || ' ' || pk || ' ' || \"notnull\" AS c "
    "FROM pragma_table_info('prefs') ORDER BY cid)";

// A one-off statement of fixed text, finalised on scope exit.
class OneOff {
  public:
    OneOff(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~OneOff() { sqlite3_finalize(stmt_); }
    OneOff(const OneOff&) = delete;
    OneOff& operator=(const OneOff&) = delete;
    // Runs to the end; the first row's first column is kept. Returns the SQLite result code.
    int Run() {
        if (rc_ != SQLITE_OK) return rc_;
        int rc;
        bool first = true;
        while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
            if (first) {
                const unsigned char* t = sqlite3_column_text(stmt_, 0);
                text_ = t ? reinterpret_cast<const char*>(t) : "";
                number_ = sqlite3_column_int64(stmt_, 0);
                first = false;
            }
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    const std::string& Text() const { return text_; }
    std::int64_t Number() const { return number_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
    std::string text_;
    std::int64_t number_ = 0;
};

bool InInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

std::string_view ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
             : std::string_view();
}

void BindText(sqlite3_stmt* stmt, int col, std::string_view text) {
    // A null pointer would bind NULL rather than an empty text.
    sqlite3_bind_text(stmt, col, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

// "file:" URI of a path opened as an unchanging file; the characters a URI gives a meaning are escaped.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

PrefsDatabase::~PrefsDatabase() {
    Close();
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path, const RowSink& sink, int& skipped,
                                              Access access) {
    Close();
    error_.clear();
    skipped = 0;
    std::error_code ec;
    const bool logBefore = std::filesystem::exists(path + "-wal", ec);
    OpenResult r = Setup(path, sink, skipped, access);
    // A newer game's save is left as found: the log and index files that opening it made go again (a log it
    // left behind itself stays, unapplied).
    if (r == OpenResult::Newer && db_ && !logBefore)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (r != OpenResult::Ok) Close();
    return r;
}

PrefsDatabase::OpenResult PrefsDatabase::Setup(const std::string& path, const RowSink& sink, int& skipped,
                                               Access access) {
    const bool readOnly = access == Access::ReadOnly;
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK && readOnly && OneOff(db_, "PRAGMA user_version").Run() != SQLITE_OK &&
        !std::filesystem::exists(path + "-wal")) {
        // Reading a write-ahead-log file needs its index beside it; in a folder we cannot write into,
        // and with no log left over, the file alone is the whole save and is read as unchanging.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) return Fail(rc, path);
    sqlite3_extended_result_codes(db_, 1);
    // Until the file has passed every check, closing must not fold a leftover write-ahead log into it: a file
    // we give up on is moved aside as found, log included.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another instance of the game may hold the file for a moment.
    sqlite3_busy_timeout(db_, 1000);

    // Everything is checked before the first write, so a file that turns out not to be ours is moved aside
    // exactly as it was found. The first read of the header fails on a file that is not a database.
    bool fresh = false;
    int format = 0;
    OpenResult r = CheckSchema(path, fresh, format);
    if (r != OpenResult::Ok) return r;
    if (!fresh) {
        OneOff check(db_, "PRAGMA quick_check");
        if ((rc = check.Run()) != SQLITE_OK) return Fail(rc, path);
        if (check.Text() != "ok") {
            error_ = "integrity check failed: " + check.Text();
            return OpenResult::Unreadable;
        }
    }

    if (readOnly) {
        // Nothing is written: an empty file simply holds no values.
        if (fresh) return OpenResult::Ok;
        return Load(sink, skipped);
    }
    // A connection that SQLite could only open for reading (a write-protected file) is not ours to use.
    if (sqlite3_db_readonly(db_, "main") == 1 || ::access(path.c_str(), W_OK) != 0) {
        error_ = "the save file is read-only";
        return OpenResult::Failed;
    }
    if ((rc = OneOff(db_, "PRAGMA journal_mode=WAL").Run()) != SQLITE_OK) return Fail(rc, path);
    if ((rc = OneOff(db_, "PRAGMA synchronous=NORMAL").Run()) != SQLITE_OK) return Fail(rc, path);
    if (fresh && (r = CreateTable()) != OpenResult::Ok) return r;
    if (!fresh && format < kFormat && !SaveMigration::Run(db_, format, error_)) {
        // The file stays as it was (the steps run in one transaction) and is tried again later.
        return OpenResult::Failed;
    }

    if (!Prepare("BEGIN IMMEDIATE", begin_) || !Prepare("COMMIT", commit_) ||
        !Prepare("ROLLBACK", rollback_) ||
        !Prepare("INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)",
                 put_) ||
        !Prepare("DELETE FROM prefs WHERE key = ?1", remove_) || !Prepare("DELETE FROM prefs", clearAll_))
        return Fail(sqlite3_extended_errcode(db_), path);

    r = Load(sink, skipped);
    if (r != OpenResult::Ok) return r;
    // From here on a commit that finds the file locked fails at once and is retried with the next one,
    // rather than stalling a frame.
    sqlite3_busy_timeout(db_, 0);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

PrefsDatabase::OpenResult PrefsDatabase::CheckSchema(const std::string& path, bool& fresh, int& format) {
    OneOff version(db_, "PRAGMA user_version");
    OneOff objects(db_, "SELECT count(*) FROM sqlite_master");
    int rc;
    if ((rc = version.Run()) != SQLITE_OK || (rc = objects.Run()) != SQLITE_OK) return Fail(rc, path);
    fresh = version.Number() == 0 && objects.Number() == 0;
    if (fresh) return OpenResult::Ok;
    if (version.Number() > kFormat) {
        error_ = "save format " + std::to_string(version.Number()) + ", this version reads up to " +
                 std::to_string(kFormat);
        return OpenResult::Newer;
    }
    if (version.Number() < SaveMigration::kOldestFormat) {
        error_ = "unknown file format " + std::to_string(version.Number());
        return OpenResult::Unreadable;
    }
    format = static_cast<int>(version.Number());
    OneOff columns(db_, kColumnsQuery);
    if ((rc = columns.Run()) != SQLITE_OK) return Fail(rc, path);
    if (columns.Text() != kColumns) {
        error_ = "unexpected table layout";
        return OpenResult::Unreadable;
    }
    return OpenResult::Ok;
}

PrefsDatabase::OpenResult PrefsDatabase::CreateTable() {
    // The table and the format number appear together or not at all.
    int rc;
    if ((rc = OneOff(db_, "BEGIN IMMEDIATE").Run()) != SQLITE_OK) return Fail(rc, "");
    if ((rc = OneOff(db_, kCreate).Run()) != SQLITE_OK ||
        (rc = OneOff(db_, ("PRAGMA user_version=" + std::to_string(kFormat)).c_str()).Run()) != SQLITE_OK ||
        (rc = OneOff(db_, "COMMIT").Run()) != SQLITE_OK) {
        OpenResult r = Fail(rc, "");
        if (!sqlite3_get_autocommit(db_)) OneOff(db_, "ROLLBACK").Run();
        return r;
    }
    return OpenResult::Ok;
}

PrefsDatabase::OpenResult PrefsDatabase::Load(const RowSink& sink, int& skipped) {
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "");
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        PrefsValue v;
        const std::int64_t type = sqlite3_column_int64(stmt, 1);
        const bool hasInt = sqlite3_column_type(stmt, 2) == SQLITE_INTEGER;
        const std::int64_t iv = sqlite3_column_int64(stmt, 2);
        if (type == static_cast<int>(PrefsType::Int) && hasInt && InInt32(iv)) {
            v.type = PrefsType::Int;
            v.i = static_cast<std::int32_t>(iv);
        } else if (type == static_cast<int>(PrefsType::Float) && hasInt && InInt32(iv)) {
            v.type = PrefsType::Float;
            v.f = std::bit_cast<float>(static_cast<std::int32_t>(iv));
        } else if (type == static_cast<int>(PrefsType::String) &&
                   sqlite3_column_type(stmt, 4) != SQLITE_NULL) {
            v.type = PrefsType::String;
            v.s = ColumnText(stmt, 4);
        } else {
            ++skipped;
            continue;
        }
        sink(ColumnText(stmt, 0), std::move(v));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Fail(rc, "");
    return OpenResult::Ok;
}

PrefsDatabase::OpenResult PrefsDatabase::Fail(int rc, const std::string& path) {
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenResult::Unreadable;
        case SQLITE_IOERR:
            return rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ ? OpenResult::Unreadable
                                                                            : OpenResult::Failed;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: {
            // Something at the path that cannot be opened as our file (a folder, a file we may not read) is
            // moved aside; a file we may read but not write, or a folder we cannot write into, is not the
            // file's fault: it is read as it is.
            if (path.empty()) return OpenResult::Failed;
            std::error_code ec;
            const auto st = std::filesystem::status(path, ec);
            if (ec || !std::filesystem::exists(st)) return OpenResult::Failed;
            return !std::filesystem::is_regular_file(st) || access(path.c_str(), R_OK) != 0
                       ? OpenResult::Unreadable
                       : OpenResult::Failed;
        }
        default:
            return OpenResult::Failed;
    }
}

bool PrefsDatabase::FailedReadOnly() const {
    return (errorCode_ & 0xff) == SQLITE_READONLY;
}

bool PrefsDatabase::Prepare(const char* sql, sqlite3_stmt*& stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
}

bool PrefsDatabase::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) {
        error_ = sqlite3_errmsg(db_);
        errorCode_ = sqlite3_extended_errcode(db_);
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

void PrefsDatabase::Close() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &put_, &remove_, &clearAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PrefsDatabase::Begin() {
    return db_ && Step(begin_);
}
bool PrefsDatabase::ClearAll() {
    return Step(clearAll_);
}
bool PrefsDatabase::End() {
    return Step(commit_);
}

bool PrefsDatabase::Put(std::string_view key, const PrefsValue& value) {
    BindText(put_, 1, key);
    sqlite3_bind_int(put_, 2, static_cast<int>(value.type));
    switch (value.type) {
        case PrefsType::Int:
            sqlite3_bind_int(put_, 3, value.i);
            break;
        case PrefsType::Float:
            sqlite3_bind_int(put_, 3, std::bit_cast<std::int32_t>(value.f));
            sqlite3_bind_double(put_, 4, value.f);
            break;
        case PrefsType::String:
            BindText(put_, 5, value.s);
            break;
        case PrefsType::None:
            break;
    }
    return Step(put_);
}

bool PrefsDatabase::Remove(std::string_view key) {
    BindText(remove_, 1, key);
    return Step(remove_);
}

void PrefsDatabase::Abort() {
    if (!db_ || sqlite3_get_autocommit(db_)) return;
    const std::string keep = error_;
    Step(rollback_);
    error_ = keep;
}

}  // namespace lw
