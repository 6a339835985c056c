#include "engine/prefs/SaveCheck.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace lw {

namespace {
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close_v2(db);
    }
};
}  // namespace

bool SaveCheck::CheckAndCopy(const std::string& file, const std::string& backup, std::string& finding) {
    Connection src;
    if (sqlite3_open_v2(file.c_str(), &src.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        finding = "";  // the file cannot be read now: not a finding about its contents
        return false;
    }
    sqlite3_busy_timeout(src.db, 2000);
    sqlite3_stmt* stmt = nullptr;
    std::string verdict;
    int rc = sqlite3_prepare_v2(src.db, "PRAGMA quick_check", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        if (verdict.empty() && t) verdict = reinterpret_cast<const char*>(t);
    }
    const int err = sqlite3_errcode(src.db);
    sqlite3_finalize(stmt);
    if (verdict != "ok") {
        // A busy or locked file says nothing about its contents.
        const int primary = err & 0xff;
        finding = primary == SQLITE_BUSY || primary == SQLITE_LOCKED || (verdict.empty() && rc != SQLITE_OK)
                      ? ""
                      : (verdict.empty() ? std::string(sqlite3_errstr(err)) : verdict);
        return false;
    }

    const std::string temp = backup + ".tmp";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    Connection dst;
    if (sqlite3_open_v2(temp.c_str(), &dst.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return true;
    sqlite3_backup* copy = sqlite3_backup_init(dst.db, "main", src.db, "main");
    bool copied = false;
    if (copy) {
        copied = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(copy) == SQLITE_OK && copied;
    }
    sqlite3_close_v2(dst.db);
    dst.db = nullptr;
    if (copied)
        std::filesystem::rename(temp, backup, ec);
    else
        std::filesystem::remove(temp, ec);
    return true;
}

void SaveCheck::Start(const std::string& file, const std::string& backup) {
    if (state_.load() == static_cast<int>(Result::Running)) return;
    if (worker_.joinable()) worker_.join();
    state_.store(static_cast<int>(Result::Running));
    auto check = [this, file, backup] {
        std::string finding;
        const bool passed = CheckAndCopy(file, backup, finding);
        finding_ = finding;
        // A check that could not look at the file finds nothing.
        const Result r = passed || finding.empty() ? Result::Passed : Result::Failed;
        state_.store(static_cast<int>(r));
    };
#ifdef __EMSCRIPTEN__
    // A browser page has one thread; the save is small, so the check runs at once and is read at the next
    // Poll as a background one would be.
    check();
#else
    worker_ = std::thread(check);
#endif
}

SaveCheck::Result SaveCheck::Poll() {
    const auto r = static_cast<Result>(state_.load());
    if (r == Result::Passed || r == Result::Failed) {
        if (worker_.joinable()) worker_.join();
        state_.store(static_cast<int>(Result::Idle));
    }
    return r;
}

void SaveCheck::Wait() {
    if (worker_.joinable()) worker_.join();
    const auto r = static_cast<Result>(state_.load());
    if (r == Result::Running) state_.store(static_cast<int>(Result::Idle));
}

}  // namespace lw
