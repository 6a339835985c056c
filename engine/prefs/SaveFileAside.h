#pragma once
// Moves an unreadable save file out of the way so the game can start fresh without destroying it.
// The file keeps its bytes under "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC); when that name is taken a counter
// follows ("-2", "-3", ...). Its write-ahead log travels with it, since the latest commits may sit only
// there; SQLite would otherwise discard it when the fresh file is created.
#include <ctime>
#include <filesystem>
#include <string>

namespace lw {

class SaveFileAside {
  public:
    // The first free aside name for `file` at time `now`, as a bare file name (no directory).
    static std::string FreeName(const std::filesystem::path& file, std::time_t now);

    // Renames `file` (and its "-wal" log, if any) aside; removes its "-shm" index, which is rebuilt on
    // open. Returns false, leaving the file where it was, when the rename fails. `movedTo` gets the
    // bare file name that was used.
    static bool Move(const std::filesystem::path& file, std::time_t now, std::string& movedTo);
};

}  // namespace lw
