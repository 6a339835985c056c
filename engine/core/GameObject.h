#pragma once
// Objects of a scene: name, tag, active flag, parent and ordered children, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace lw {

class Scene;

class GameObject : public Lifetime {
  public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Showing an object for the first time runs the creation steps of its components inside this call.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;

    GameObject* CreateChild(std::string childName);
    // Moves this object under another parent (nullptr: a root of its scene), keeping its local pose.
    void SetParent(GameObject* newParent);

    // Relative lookup: "a/b/#2" (a segment #N is the N-th child).
    GameObject* Find(std::string_view path) const;
    GameObject* FindChild(std::string_view childName) const;
    GameObject* FindInDescendants(std::string_view childName) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene* scene() const { return scene_; }
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Marks this object and its descendants destroyed; they take no further steps and are freed at the
    // end of the frame.
    void Destroy();
    bool isDestroyed() const { return !IsAlive(); }

  private:
    friend class Scene;
    friend class Engine;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void MarkDestroyedRecursive();
    void MoveToScene(Scene* scene);

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

// Destroys an object (deferred to the end of the frame); null is ignored.
inline void Destroy(GameObject* object) {
    if (object) object->Destroy();
}

}  // namespace lw
