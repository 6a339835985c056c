#pragma once
// A SQLite VFS over the default one for tests: a disk that fills up after a set number of written bytes
// (writes past it fail with SQLITE_FULL), and a switch that makes every save file it opens read-only.
// Install() makes it the default VFS for connections opened afterwards; Remove() puts the default back.
#include <sqlite3.h>

#include <cstdint>

namespace lw::testing {

class LimitedVfs {
  public:
    static void Install();
    static void Remove();
    // Bytes that may still be written before the disk is full; negative: no limit.
    static void SetBudget(std::int64_t bytes);
    // While set, a save file cannot be opened for writing (as a write-protected file).
    static void SetReadOnly(bool on);
};

}  // namespace lw::testing
