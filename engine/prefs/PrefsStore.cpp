#include "engine/prefs/PrefsStore.h"

#include <bit>

#include "engine/core/Log.h"

namespace lw {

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

void PrefsStore::MarkAllDirty() {
    for (auto& [key, entry] : map_) MarkDirty(entry, key);
}

void PrefsStore::Commit() {
    HandleCheckResult();
    CommitChanges();
    // A check starts after the commit, so the backup it makes holds the latest progress.
    StartDueCheck();
}

void PrefsStore::CommitChanges() {
    if (status_.state == SaveState::ReadOnly || status_.state == SaveState::NotSaved) {
        if (Now() < nextRetry_ || !RetryNow()) return;
    }
    if (!HasPendingChanges()) return;
    if (!db_.IsOpen()) {
        // Only a detached store gets here: nothing is meant to be kept.
        if (status_.state == SaveState::Detached) ClearDirty();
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
        if (db_.FailedReadOnly()) {
            // The file became read-only under the game: the connection is dropped and the file tried again
            // like a save that could not be written at start.
            db_.Close();
            Log::Warning("Save file cannot be written (" + db_.Error() +
                         "); progress will not be kept until this is fixed.");
            SetState(SaveState::ReadOnly, db_.Error());
            ScheduleRetry();
            return;
        }
        // Commits run every frame: a failure is logged when it starts or changes, not on every retry.
        std::string line = "Saving progress failed: " + db_.Error();
        if (line != failure_) {
            Log::Error(line);
            failure_ = std::move(line);
            status_.commitFailing = true;
            status_.problem = db_.Error();
            status_.worksAgain = false;
            Changed();
        }
        return;
    }
    ClearDirty();
    if (!failure_.empty()) {
        Log::Info("Saving progress works again.");
        failure_.clear();
        status_.commitFailing = false;
        status_.problem.clear();
        status_.worksAgain = true;
        Changed();
    }
}

}  // namespace lw
