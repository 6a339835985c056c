#pragma once
// The saved-data store the engine is running with, for game code: Prefs::GetInt("Money", 0).
// Until the engine hands one over with Use(), calls go to an empty in-memory store.
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace lw {

class Prefs {
  public:
    // `store` is not owned; pass nullptr before destroying it.
    static void Use(PrefsStore* store);
    static PrefsStore& Store();

    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = "") {
        return Store().GetString(key, def);
    }
    static std::string_view GetStringView(std::string_view key, std::string_view def = "") {
        return Store().GetStringView(key, def);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static PrefsStore::Type TypeOf(std::string_view key) { return Store().TypeOf(key); }

    static void SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
    static void SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
    static void SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Commit() { Store().Commit(); }
};

}  // namespace lw
