#pragma once
// The engine: scenes by index, the frame order, time, input, application services and the scheduler.
//
// One frame (Tick):
//  1. queued platform events -> input state
//  2. a finished background load (or a direct load asked for last frame) is swapped in
//  3. first-frame steps of components waiting for them
//  4. physics: fixed steps of scaled time, then trigger and collision events
//  5. per-frame steps
//  6. routines, tweens, delayed calls; then background results (web answers, ad events)
//  7. late per-frame steps
//  8. deferred destroys are flushed; the saved-data store commits the frame's writes
//  9. (windowed) render, done by the platform after Tick returns
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace lw {

class PrefsStore;

// Something the engine steps at a fixed point of the frame (physics, web answers, ads).
class FrameService {
  public:
    virtual ~FrameService() = default;
    virtual void OnFrame(Engine& engine) = 0;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running on this thread (one at a time).
    static Engine* Current();

    TimeState time;
    Input input;
    Application app;
    Scheduler scheduler;

    // Scenes
    void AddScene(std::string name, std::function<void(Scene&)> build);
    int sceneCount() const { return static_cast<int>(sceneList_.size()); }
    const std::string& sceneName(int index) const { return sceneList_.at(index).name; }
    // Direct load: the scene replaces the current one at the start of the next frame.
    void LoadScene(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Builds a scene at once (tests and start-up).
    void LoadSceneNow(int index);
    Scene& scene() { return *current_; }
    Scene& persistent() { return *persistent_; }
    int sceneIndex() const { return current_ ? current_->index() : -1; }
    long sceneLoadCount() const { return sceneLoadCount_; }

    // A root object of the current scene survives every load from now on.
    void DontDestroyOnLoad(GameObject* object);

    // Paths: "a/b", "#2", "**/name", "DontDestroyOnLoad/..." (see Scene::Find).
    GameObject* Find(std::string_view path);
    GameObject* FindWithTag(std::string_view tag);

    // Services stepped at points 4 (physics) and 6 (background results).
    void SetPhysics(FrameService* physics) { physics_ = physics; }
    void AddService(FrameService* service) { services_.push_back(service); }
    void RemoveService(FrameService* service);
    // Called after every swap, with the new scene (platforms reset per-scene state).
    std::function<void(Scene&)> onSceneLoaded;
    // Called at every swap after the old scene is gone and before the new one (of this index) is built.
    std::function<void(int)> beforeSceneBuild;

    // The store's retries and checks are timed on this engine's unscaled clock while it is set.
    void SetPrefs(PrefsStore* prefs);
    PrefsStore* prefs() const { return prefs_; }

    // Application pause/resume: notices to every component, and the store commits.
    void SetPaused(bool paused);
    // Commits the store and asks the loop to stop.
    void Shutdown();

    // One frame of dt real seconds.
    void Tick(float dt);

  private:
    void SwapScene(int index);
    void CommitPrefs();

    std::vector<SceneEntry> sceneList_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> persistent_;
    int pendingDirect_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int asyncFrames_ = 0;
    long sceneLoadCount_ = 0;
    FrameService* physics_ = nullptr;
    std::vector<FrameService*> services_;
    PrefsStore* prefs_ = nullptr;
    Engine* previous_ = nullptr;
};

}  // namespace lw
