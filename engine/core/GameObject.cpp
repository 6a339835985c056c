/*
 * Keeps the object tree and runs the creation, enable and disable steps of components as objects
 * are shown, hidden, moved or destroyed. Each object is owned by its parent's child list or, for a
 * root, by its scene. Attach and RefreshActive share per-component flags that are set before the
 * matching callback, so callbacks may change the tree or the active state without a step running
 * twice. Destroying only marks objects; the scene frees them later.
 */
#include "engine/core/GameObject.h"

#include <charconv>

#include "engine/core/Scene.h"

namespace lw {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {}

GameObject::~GameObject() = default;

// Position in the parent's list, or among the scene's roots for a parentless object; -1 when the
// object is in neither.
int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject* GameObject::CreateChild(std::string childName) {
    return scene_->CreateObject(std::move(childName), this);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this) return;
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& list = parent_->children_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == this) {
                // Ownership is taken out before the slot is erased; erasing a slot that still
                // owned this object would delete it in the middle of the call.
                self = std::move(*it);
                list.erase(it);
                break;
            }
    } else {
        self = scene_->ReleaseRoot(this);
    }
    if (!self) return;
    parent_ = newParent;
    if (newParent) {
        if (newParent->scene_ != scene_) MoveToScene(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self));
    }
    // A root counts as having an active parent, so only its own flag decides.
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

// Accepts "#" followed by digits to the very end: "#2" gives 2, while "#", "#2x" and a number too
// large for size_t fail and are then looked up as ordinary names.
static bool ParseChildIndex(std::string_view seg, size_t& index) {
    if (seg.size() < 2 || seg[0] != '#') return false;
    auto r = std::from_chars(seg.data() + 1, seg.data() + seg.size(), index);
    return r.ec == std::errc() && r.ptr == seg.data() + seg.size();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    size_t index = 0;
    if (ParseChildIndex(childName, index)) return child(index);
    for (auto& c : children_)
        if (c->IsAlive() && c->name == childName) return c.get();
    return nullptr;
}

// For "a/#2" the first pass finds child "a" and leaves "#2", which selects its third child. An
// empty path returns this object, and a missing segment ends the search with null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        at = at->FindChild(seg);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

// Depth first: a match inside the first child's branch wins over a later sibling of that child.
// The object itself is not tested.
GameObject* GameObject::FindInDescendants(std::string_view childName) const {
    for (auto& c : children_) {
        if (c->IsAlive() && c->name == childName) return c.get();
        if (GameObject* g = c->FindInDescendants(childName)) return g;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    scene_->Register(raw);
    // On a hidden object, or while the scene is being built, the creation step waits for the first
    // showing or for AwakeAll.
    if (activeInHierarchy_ && !scene_->building()) {
        raw->awoken_ = true;
        raw->Awake();
        // Everything is tested again because Awake may have destroyed or disabled the component,
        // hidden the object, or already caused OnEnable by toggling it.
        if (raw->IsAlive() && raw->enabled_ && activeInHierarchy_ && !raw->enableNotified_) {
            raw->enableNotified_ = true;
            raw->OnEnable();
        }
        if (raw->IsAlive()) scene_->QueueStart(raw);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged effective state ends the walk here: switching on an object under a hidden
    // parent changes only its own flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    bool deferAwake = scene_->building();
    if (now) {
        // Indexed because a callback may add components and reallocate the list.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->IsAlive() || deferAwake) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (!activeInHierarchy_) return;  // hidden again by its own creation step
            if (c->IsAlive() && c->enabled_ && !c->enableNotified_) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
            if (c->IsAlive() && !c->started_ && !c->startQueued_) scene_->QueueStart(c);
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // OnDisable answers an earlier OnEnable, so a component that was not enabled gets no
            // notice.
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->StopAllRoutines();
        }
    }
    // Passes the current field rather than the local value, since a callback above may have
    // changed it.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::Destroy() {
    if (!IsAlive()) return;
    MarkDestroyedRecursive();
    scene_->NoteDestroyed();
}

void GameObject::MarkDestroyedRecursive() {
    for (auto& c : components_) {
        if (!c->IsAlive()) continue;
        // OnDisable runs before the lifetimes end, so handles to this object still work inside it.
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
        c->MarkDestroyed();
    }
    EndLifetime();
    for (auto& ch : children_) ch->MarkDestroyedRecursive();
}

void GameObject::MoveToScene(Scene* scene) {
    // Must come before scene_ changes, while it still names the scene holding the registrations.
    for (auto& c : components_) scene_->Unregister(c.get());
    scene_ = scene;
    for (auto& c : components_) {
        if (!c->IsAlive()) continue;
        scene->Register(c.get());
        // A component still waiting for its first-frame step is queued again in the new scene.
        if (c->awoken_ && !c->started_) scene->QueueStart(c.get());
    }
    for (auto& ch : children_) ch->MoveToScene(scene);
}

}  // namespace lw
