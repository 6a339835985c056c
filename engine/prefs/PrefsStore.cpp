#include "engine/prefs/PrefsStore.h"

#include <bit>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/SaveFileAside.h"

namespace lw {
namespace fs = std::filesystem;

PrefsStore::~PrefsStore() {
    Close();
}

bool PrefsStore::Open(const std::string& dataDir) {
    Close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const fs::path file = fs::path(dataDir) / "save.db";

    if (Load(file.string())) return true;
    if (lastOpen_ == PrefsDatabase::OpenResult::Unreadable) {
        std::string moved;
        if (SaveFileAside::Move(file, std::time(nullptr), moved)) {
            Log::Warning("Save file was unreadable and was moved aside to " + moved + "; starting fresh.");
            if (Load(file.string())) return false;
        }
    }
    Log::Info("Save file error: " + db_.Error());
    Log::Error("Save file could not be created; progress will not be kept.");
    Reset();
    return false;
}

bool PrefsStore::Load(const std::string& file) {
    Reset();
    int skipped = 0;
    lastOpen_ = db_.Open(
        file, [this](std::string_view key, PrefsValue&& v) { map_[std::string(key)].value = std::move(v); },
        skipped);
    if (lastOpen_ != PrefsDatabase::OpenResult::Ok) {
        Reset();
        return false;
    }
    if (skipped > 0)
        Log::Warning("Save file had " + std::to_string(skipped) + " unreadable value(s); they were dropped.");
    return true;
}

void PrefsStore::OpenInMemory() {
    Close();
}

void PrefsStore::Close() {
    Commit();
    db_.Close();
    Reset();
}

void PrefsStore::Reset() {
    map_.clear();
    dirtyCount_ = 0;
    clearAll_ = false;
    failure_.clear();
}

const PrefsValue* PrefsStore::Find(std::string_view key, Type type) const {
    auto it = map_.find(key);
    return it != map_.end() && it->second.value.type == type ? &it->second.value : nullptr;
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    const PrefsValue* v = Find(key, Type::Int);
    return v ? v->i : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    const PrefsValue* v = Find(key, Type::Float);
    return v ? v->f : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    return std::string(GetStringView(key, def));
}

std::string_view PrefsStore::GetStringView(std::string_view key, std::string_view def) const {
    const PrefsValue* v = Find(key, Type::String);
    return v ? std::string_view(v->s) : def;
}

PrefsStore::Type PrefsStore::TypeOf(std::string_view key) const {
    auto it = map_.find(key);
    return it != map_.end() ? it->second.value.type : Type::None;
}

PrefsStore::Entry& PrefsStore::Slot(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end()) it = map_.emplace(std::string(key), Entry{}).first;
    return it->second;
}

void PrefsStore::MarkDirty(Entry& e, std::string_view key) {
    if (e.dirty) return;
    e.dirty = true;
    if (dirtyCount_ < dirty_.size())
        dirty_[dirtyCount_].assign(key);
    else
        dirty_.emplace_back(key);
    ++dirtyCount_;
}

// An unchanged value (same type, same bits) is not marked, so writing the same value every frame costs no
// transaction.
void PrefsStore::SetInt(std::string_view key, int v) {
    Entry& e = Slot(key);
    if (e.value.type == Type::Int && e.value.i == v) return;
    e.value.type = Type::Int;
    e.value.i = v;
    e.value.f = 0.0f;
    e.value.s.clear();
    MarkDirty(e, key);
}

void PrefsStore::SetFloat(std::string_view key, float v) {
    Entry& e = Slot(key);
    if (e.value.type == Type::Float &&
        std::bit_cast<std::uint32_t>(e.value.f) == std::bit_cast<std::uint32_t>(v))
        return;
    e.value.type = Type::Float;
    e.value.i = 0;
    e.value.f = v;
    e.value.s.clear();
    MarkDirty(e, key);
}

void PrefsStore::SetString(std::string_view key, std::string_view v) {
    Entry& e = Slot(key);
    if (e.value.type == Type::String && e.value.s == v) return;
    e.value.type = Type::String;
    e.value.i = 0;
    e.value.f = 0.0f;
    e.value.s.assign(v);
    MarkDirty(e, key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end()) return;
    // The key stays listed; at commit a listed key that is gone from the map is deleted from the file.
    MarkDirty(it->second, key);
    map_.erase(it);
}

void PrefsStore::DeleteAll() {
    map_.clear();
    dirtyCount_ = 0;
    clearAll_ = true;
}

void PrefsStore::ClearDirty() {
    for (std::size_t n = 0; n < dirtyCount_; ++n) {
        auto it = map_.find(dirty_[n]);
        if (it != map_.end()) it->second.dirty = false;
    }
    dirtyCount_ = 0;
    clearAll_ = false;
}

void PrefsStore::Commit() {
    if (!HasPendingChanges()) return;
    if (!db_.IsOpen()) {
        ClearDirty();
        return;
    }
    // A key deleted and written again is listed twice; both entries then write its final state.
    bool ok = db_.Begin() && (!clearAll_ || db_.ClearAll());
    for (std::size_t n = 0; ok && n < dirtyCount_; ++n) {
        const std::string& key = dirty_[n];
        auto it = map_.find(key);
        ok = it != map_.end() ? db_.Put(key, it->second.value) : db_.Remove(key);
    }
    ok = ok && db_.End();
    if (!ok) {
        db_.Abort();
        // Commits run every frame: a failure is logged when it starts or changes, not on every retry.
        std::string line = "Saving progress failed: " + db_.Error();
        if (line != failure_) {
            Log::Error(line);
            failure_ = std::move(line);
        }
        return;
    }
    ClearDirty();
    if (!failure_.empty()) {
        Log::Info("Saving progress works again.");
        failure_.clear();
    }
}

}  // namespace lw
