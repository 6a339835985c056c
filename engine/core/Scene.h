#pragma once
// A scene: its root objects and the registry of components the engine steps.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace lw {

class Engine;

class Scene : public Lifetime {
  public:
    Scene(Engine& engine, int index, std::string name);
    ~Scene() override;

    int index() const { return index_; }
    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    GameObject* CreateObject(std::string objectName, GameObject* parent = nullptr);
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // "a/b/#1": from the roots; "**/name/rest" finds the first object named so at any depth in tree order.
    GameObject* Find(std::string_view path) const;
    GameObject* FindAnywhere(std::string_view objectName) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    // While a builder fills a scene, creation steps wait until the whole scene exists.
    bool building() const { return building_; }

    size_t componentCount() const { return components_.size(); }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    static void Prune(std::vector<std::unique_ptr<GameObject>>& list);
    void Register(Component* c);
    void QueueStart(Component* c);
    void Unregister(Component* c);
    void AwakeAll();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyPause(bool paused);
    void NoteDestroyed() { anyDestroyed_ = true; }
    void FlushDestroyed();
    void DestroyAll();
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
    void AdoptRoot(std::unique_ptr<GameObject> object);

    Engine& engine_;
    int index_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startScratch_;
    bool building_ = false;
    bool anyDestroyed_ = false;
};

// Index -> name and builder, in build order.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

// The answer of a background load: progress rises from 0 to 0.9 over a few frames; the swap happens at
// the start of the frame after that, and isDone turns true.
struct AsyncOperation {
    int sceneIndex = 0;
    float progress = 0.0f;
    bool isDone = false;
};

}  // namespace lw
