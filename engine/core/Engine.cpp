/*
 * Drives two scenes through one frame at a time: the current one, replaced at each load, and a
 * persistent one that outlives loads. LoadScene and LoadSceneAsync only record a request; Tick
 * carries it out between input and the first-frame steps, and LoadSceneNow goes straight to the
 * same SwapScene. Wherever both scenes are stepped, the persistent one goes first. Work that runs
 * scene code makes this engine the thread's current one and restores the earlier value afterwards.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace lw {

namespace {
thread_local Engine* g_current = nullptr;
// Frames a background load takes before it reports 0.9 (ready to swap).
constexpr int kAsyncLoadFrames = 4;
}  // namespace

// The engine that was current is remembered, so engines nested on one thread must be destroyed in
// reverse order of creation.
Engine::Engine() : previous_(g_current) {
    g_current = this;
    persistent_ = std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad");
    current_ = std::make_unique<Scene>(*this, -1, "Empty");
}

Engine::~Engine() {
    // Detached first, because the store's clock captures this engine.
    SetPrefs(nullptr);
    // Code run by the teardown below must get this engine from Current(), even if another one was
    // made current since.
    g_current = this;
    current_.reset();
    persistent_.reset();
    scheduler.Clear();
    g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::AddScene(std::string name, std::function<void(Scene&)> build) {
    sceneList_.push_back({std::move(name), std::move(build)});
}

void Engine::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list.");
        return;
    }
    pendingDirect_ = index;
}

// A newer request replaces the pending one, whose operation then stays at its last progress and is
// not completed.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list.");
        return op;  // never completes, as a load of a missing scene never would
    }
    pendingAsync_ = op;
    asyncFrames_ = 0;
    return op;
}

void Engine::LoadSceneNow(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list.");
        return;
    }
    SwapScene(index);
}

// The index must already be checked, as it is used on the scene list directly.
void Engine::SwapScene(int index) {
    Engine* saved = g_current;
    g_current = this;
    // Writes made by the old scene are committed before it is torn down.
    CommitPrefs();
    current_.reset();  // destroys the old scene: its routines, tweens and delayed calls die with it
    // Built only after the reset, so the old and new scenes do not overlap; in between,
    // sceneIndex() reads -1.
    current_ = std::make_unique<Scene>(*this, index, sceneList_[index].name);
    time.levelLoadTime = time.time;
    time.timeSinceLevelLoad = 0;
    ++sceneLoadCount_;
    if (beforeSceneBuild) beforeSceneBuild(index);
    // While this is set, adding components or showing objects runs no creation steps. AwakeAll
    // runs them once the whole scene is built, so a creation step can look up objects built after
    // its own.
    current_->building_ = true;
    if (sceneList_[index].build) sceneList_[index].build(*current_);
    current_->building_ = false;
    current_->AwakeAll();
    if (onSceneLoaded) onSceneLoaded(*current_);
    g_current = saved;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    while (object->parent()) object = object->parent();  // as the host engines do: the whole root goes
    if (object->scene() == persistent_.get()) return;
    auto owned = object->scene()->ReleaseRoot(object);
    if (owned) persistent_->AdoptRoot(std::move(owned));
}

GameObject* Engine::Find(std::string_view path) {
    constexpr std::string_view kPersistent = "DontDestroyOnLoad/";
    if (path.starts_with(kPersistent)) return persistent_->Find(path.substr(kPersistent.size()));
    if (path.starts_with("**/")) {
        if (GameObject* g = current_->Find(path)) return g;
        return persistent_->Find(path);
    }
    return current_->Find(path);
}

GameObject* Engine::FindWithTag(std::string_view tag) {
    if (GameObject* g = current_->FindWithTag(tag)) return g;
    return persistent_->FindWithTag(tag);
}

void Engine::RemoveService(FrameService* service) {
    std::erase(services_, service);
}

void Engine::CommitPrefs() {
    if (prefs_) prefs_->Commit();
}

// The commit follows the notices, so values that components save on pause are included.
void Engine::SetPaused(bool paused) {
    if (app.paused_ == paused) return;
    app.paused_ = paused;
    Engine* saved = g_current;
    g_current = this;
    persistent_->NotifyPause(paused);
    current_->NotifyPause(paused);
    if (paused) CommitPrefs();
    g_current = saved;
}

void Engine::SetPrefs(PrefsStore* prefs) {
    if (prefs_) prefs_->SetClock(nullptr);
    prefs_ = prefs;
    if (prefs_) prefs_->SetClock([this] { return time.unscaledTime; });
}

void Engine::Shutdown() {
    CommitPrefs();
    app.quitRequested_ = true;
}

void Engine::Tick(float dt) {
    Engine* saved = g_current;
    g_current = this;
    if (dt < 0) dt = 0;

    time.unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, scaled time advances 0.01 and unscaled time 0.02.
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    time.timeSinceLevelLoad = time.time - time.levelLoadTime;
    ++time.frameCount;

    // 1. input
    input.BeginFrame();

    // 2. scene swap
    if (pendingDirect_ >= 0) {
        // Cleared before the swap, so a load requested while the new scene is built survives to
        // the next frame. A direct load also drops any background load.
        int index = pendingDirect_;
        pendingDirect_ = -1;
        pendingAsync_.reset();
        SwapScene(index);
    } else if (pendingAsync_) {
        if (pendingAsync_->progress >= 0.9f) {
            // Moved out first for the same reason: a request made during the swap must not be
            // lost.
            auto op = std::move(pendingAsync_);
            SwapScene(op->sceneIndex);
            op->progress = 1.0f;
            op->isDone = true;
        } else {
            ++asyncFrames_;
            // Progress reads 0.225, 0.45, 0.675, then 0.9 on the fourth frame; the swap comes on
            // the fifth.
            pendingAsync_->progress =
                std::min(0.9f, 0.9f * static_cast<float>(asyncFrames_) / kAsyncLoadFrames);
        }
    }

    // 3. first-frame steps
    persistent_->RunStarts();
    current_->RunStarts();

    // 4. physics
    if (physics_) physics_->OnFrame(*this);

    // 5. per-frame steps
    persistent_->RunUpdates();
    current_->RunUpdates();

    // 6. routines, tweens, delayed calls, background results
    scheduler.Tick(time);
    // Indexed because a service may add another while being stepped, which can reallocate the
    // list.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnFrame(*this);

    // 7. late per-frame steps
    persistent_->RunLateUpdates();
    current_->RunLateUpdates();

    // 8. flush and commit
    persistent_->FlushDestroyed();
    current_->FlushDestroyed();
    CommitPrefs();

    g_current = saved;
}

}  // namespace lw
