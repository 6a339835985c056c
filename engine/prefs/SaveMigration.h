#pragma once
// Brings a save of an older format forward to PrefsDatabase::kFormatVersion: each step turns format N into
// N + 1, and every step due runs in one transaction with the new format number, so a save is either wholly
// migrated or left as it was.
//
// Format 1: the prefs table. Format 2: the same table; from here on the format number travels with the
// game's version (`lotwright --version`), so its step changes nothing but the number.
// A step that changes the table must also teach the schema check the older layout.
#include <string>

struct sqlite3;

namespace lw {

class SaveMigration {
  public:
    // The oldest format a save can be migrated from.
    static constexpr int kOldestFormat = 1;

    // Migrates the open save from `from` (kOldestFormat up to the current format) to the current format.
    // False, with `error` set and the file unchanged, when a step fails.
    static bool Run(sqlite3* db, int from, std::string& error);
};

}  // namespace lw
