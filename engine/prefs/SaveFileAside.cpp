/*
 * Renames a save to a timestamped name in its own directory, then deals with the SQLite side files
 * beside it. The name is picked first, the main file moves next, and the log and index are touched
 * only after that rename has succeeded.
 */
#include "engine/prefs/SaveFileAside.h"

#include <system_error>

namespace lw {
namespace fs = std::filesystem;

namespace {
std::string Stamp(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    return buf;
}

bool Taken(const fs::path& p) {
    std::error_code ec;
    // symlink_status: a dangling link still occupies the name.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}
}  // namespace

std::string SaveFileAside::FreeName(const fs::path& file, std::time_t now) {
    const std::string base = file.filename().string() + ".corrupt-" + Stamp(now);
    const fs::path dir = file.parent_path();
    std::string name = base;
    // The log's name must be free as well, because Move uses the same name for both.
    for (int n = 2; Taken(dir / name) || Taken(dir / (name + "-wal")); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

bool SaveFileAside::Move(const fs::path& file, std::time_t now, std::string& movedTo) {
    const std::string name = FreeName(file, now);
    const fs::path dir = file.parent_path();
    std::error_code ec;
    fs::rename(file, dir / name, ec);
    if (ec) return false;
    movedTo = name;

    fs::path wal = file;
    wal += "-wal";
    if (Taken(wal)) {
        fs::rename(wal, dir / (name + "-wal"), ec);
        // A log that cannot follow is removed, so it does not lie beside the next save created
        // under the old name.
        if (ec) fs::remove(wal, ec);
    }
    fs::path shm = file;
    shm += "-shm";
    fs::remove(shm, ec);
    return true;
}

}  // namespace lw
