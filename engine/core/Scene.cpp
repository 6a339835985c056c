/*
 * Owns a tree of game objects and takes their components through creation, start, per-frame
 * updates, pause and removal. The root list and each parent's child list own the objects, while
 * the component and start lists hold plain pointers. Removal has two stages: objects and
 * components first stop being alive, which makes searches and passes skip them, and FlushDestroyed
 * later drops the pointers, calls OnDestroy and frees the memory. Flags on each component record
 * how far it has come, so that Awake precedes Start and Start precedes Update.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace lw {

Scene::Scene(Engine& engine, int index, std::string name)
    : engine_(engine), index_(index), name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(objectName), this);
    GameObject* raw = obj.get();
    if (parent) {
        // The new child takes its parent's active state, so an object created under a hidden one
        // starts hidden. The returned pointer is only borrowed; the list keeps ownership.
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

// Splits at the first slash: "a/b/c" returns "a" and leaves "b/c" in rest. Without a slash, rest
// is empty.
static std::string_view Head(std::string_view path, std::string_view& rest) {
    size_t slash = path.find('/');
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return path.substr(0, slash);
}

static GameObject* FindDeep(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name,
                            std::string_view rest) {
    for (auto& o : list) {
        if (!o->IsAlive()) continue;
        if (o->name == name) {
            GameObject* hit = rest.empty() ? o.get() : o->Find(rest);
            if (hit) return hit;
        }
        if (GameObject* g = FindDeep(o->children(), name, rest)) return g;
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.starts_with("**/")) {
        std::string_view rest;
        std::string_view name = Head(path.substr(3), rest);
        return FindDeep(roots_, name, rest);
    }
    std::string_view rest;
    std::string_view head = Head(path, rest);
    GameObject* root = nullptr;
    // A lone "#" counts as an ordinary name. "#12" builds i as 1, then 12, while "#1a" gives null.
    if (head.size() > 1 && head[0] == '#') {
        size_t i = 0;
        for (char ch : head.substr(1)) {
            if (ch < '0' || ch > '9') return nullptr;
            i = i * 10 + static_cast<size_t>(ch - '0');
        }
        root = this->root(i);
    } else {
        for (auto& o : roots_)
            if (o->IsAlive() && o->name == head) {
                root = o.get();
                break;
            }
    }
    if (!root) return nullptr;
    return rest.empty() ? root : root->Find(rest);
}

GameObject* Scene::FindAnywhere(std::string_view objectName) const {
    return FindDeep(roots_, objectName, {});
}

static GameObject* FindTagged(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag) {
    for (auto& o : list) {
        if (!o->IsAlive()) continue;
        if (o->activeInHierarchy() && o->tag == tag) return o.get();
        if (GameObject* g = FindTagged(o->children(), tag)) return g;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    return FindTagged(roots_, tag);
}

static void CollectTagged(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag,
                          std::vector<GameObject*>& out) {
    for (auto& o : list) {
        if (!o->IsAlive()) continue;
        // Adds to out without clearing it, so results from several calls can be gathered in one
        // list. Parents come before their children.
        if (o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
        CollectTagged(o->children(), tag, out);
    }
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    CollectTagged(roots_, tag, out);
}

void Scene::Register(Component* c) {
    components_.push_back(c);
}

void Scene::QueueStart(Component* c) {
    // Turns away a component that is already waiting or started, so Start runs once however often
    // this is called.
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void Scene::Unregister(Component* c) {
    std::erase(components_, c);
    // Without this reset QueueStart would refuse the component if it were queued again, here or in
    // another scene.
    if (std::erase(startQueue_, c) > 0) c->startQueued_ = false;
}

void Scene::AwakeAll() {
    // Creation steps of every active object in tree order, then their enable notices.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the first root, and below the first child, is popped first: root A
    // with children B and C, then root D, gives A, B, C, D.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping here also leaves out the whole subtree, since the children are not pushed.
        if (!o->IsAlive() || !o->activeInHierarchy()) continue;
        order.push_back(o);
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* o : order) {
        // Checked again because an earlier Awake in this pass may have destroyed or hidden the
        // object.
        if (!o->IsAlive() || !o->activeInHierarchy()) continue;
        const auto& comps = o->components();
        // Goes by index and reads the size each time, so components added during Awake are reached
        // too and a reallocation does no harm.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->IsAlive() || c->awoken_) continue;
            // Set before the call, so a nested pass begun inside Awake cannot run it a second
            // time.
            c->awoken_ = true;
            c->Awake();
            // Awake may have destroyed, disabled or hidden the component, so all of this is tested
            // after it; the flag keeps OnEnable from coming twice.
            if (c->IsAlive() && c->enabled_ && o->activeInHierarchy() && !c->enableNotified_) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
            // The object may have moved to another scene in a creation step (kept alive across loads).
            if (c->IsAlive()) o->scene_->QueueStart(c);
        }
    }
}

void Scene::RunStarts() {
    // Only components queued before this pass began; those added by a Start wait for the next frame.
    if (startQueue_.empty()) return;
    // After the swap, a Start can add to startQueue_ without disturbing the list being walked.
    startScratch_.swap(startQueue_);
    startQueue_.clear();
    for (size_t i = 0; i < startScratch_.size(); ++i) {
        Component* c = startScratch_[i];
        if (!c->IsAlive()) continue;
        if (c->enabled_ && c->object_->activeInHierarchy()) {
            c->startQueued_ = false;
            c->started_ = true;
            c->Start();
        } else {
            // startQueued_ stays true here, so QueueStart cannot add a second entry.
            startQueue_.push_back(c);  // waits until shown and enabled
        }
    }
    startScratch_.clear();
}

void Scene::RunUpdates() {
    // The count is fixed up front, so components registered during an Update are not visited in
    // this pass.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && c->IsAlive() && c->object_->activeInHierarchy()) c->Update();
    }
}

void Scene::RunLateUpdates() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && c->IsAlive() && c->object_->activeInHierarchy()) c->LateUpdate();
    }
}

void Scene::NotifyPause(bool paused) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Unlike the updates, this asks only for awoken_, so disabled and hidden components hear
        // of a pause too.
        if (c->IsAlive() && c->awoken_) c->OnApplicationPause(paused);
    }
}

void Scene::Prune(std::vector<std::unique_ptr<GameObject>>& list) {
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto& o : list) {
        if (!o->IsAlive()) {
            // Moving leaves a null entry, which is erased after the loop so that the iteration is
            // not upset.
            dead.push_back(std::move(o));
            continue;
        }
        auto& comps = o->components_;
        for (auto& c : comps)
            if (!c->IsAlive() && c->awoken_) {
                c->OnDestroy();
                // Cleared after the notice so that it cannot be sent to this component twice.
                c->awoken_ = false;
            }
        std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
        Prune(o->children_);
    }
    std::erase_if(list, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
    // Freed after the lists are consistent again, so OnDestroy may still look around the scene.
    for (auto& o : dead) {
        // The recursion above did not enter dead objects, so this walk brings OnDestroy to their
        // descendants as well. Components that never awoke get no notice, and the memory goes when
        // dead leaves scope.
        std::vector<GameObject*> stack{o.get()};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            for (auto& c : g->components_)
                if (c->awoken_) c->OnDestroy();
            for (auto& ch : g->children_) stack.push_back(ch.get());
        }
    }
}

void Scene::FlushDestroyed() {
    if (!anyDestroyed_) return;
    // Cleared before the work, so a mark set again by an OnDestroy survives for the next flush.
    anyDestroyed_ = false;
    // These plain pointers have to go before Prune frees the components they point to.
    std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    Prune(roots_);
}

void Scene::DestroyAll() {
    for (auto& o : roots_)
        if (o->IsAlive()) o->MarkDestroyedRecursive();
    // Set by hand so that FlushDestroyed does not return early.
    anyDestroyed_ = true;
    EndLifetime();
    FlushDestroyed();
}

// Hands ownership to the caller, or returns null if the object is not a root here. Its scene_ is
// left as it was, which is how AdoptRoot can tell that a move is needed.
std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == object) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    if (object->scene_ != this) object->MoveToScene(this);
    roots_.push_back(std::move(object));
}

}  // namespace lw
