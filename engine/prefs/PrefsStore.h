#pragma once
// The saved-data store: typed key-value pairs (32-bit int, 32-bit float, text) that outlive the app.
//
// Reads come from an in-memory map. Writes change the map at once and mark the key; Commit() writes every
// change since the last commit to the save file in one transaction (the engine commits once per frame and
// at pause, scene change and quit). A value stored with one type reads as the default through a getter of
// another type. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"

namespace lw {

class PrefsStore {
  public:
    using Type = PrefsType;

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates <dataDir>/save.db, creating the folder, and loads it. Never throws. A file that
    // cannot be read is moved aside and the store starts empty; if no file can be used the store runs in
    // memory only. Returns false in both of those cases.
    bool Open(const std::string& dataDir);
    // An empty store with no file behind it.
    void OpenInMemory();
    // Commits, then closes the file; the store is left empty and in memory.
    void Close();
    // True while a save file backs the store.
    bool IsPersistent() const { return db_.IsOpen(); }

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
    bool Load(const std::string& file);
    void Reset();

    Map map_;
    // Keys written or deleted since the last commit. Strings are reused from commit to commit, so a steady
    // frame allocates nothing.
    std::vector<std::string> dirty_;
    std::size_t dirtyCount_ = 0;
    bool clearAll_ = false;  // DeleteAll() since the last commit
    PrefsDatabase db_;
    PrefsDatabase::OpenResult lastOpen_ = PrefsDatabase::OpenResult::Ok;
    std::string failure_;  // the logged commit failure while commits keep failing
};

}  // namespace lw
