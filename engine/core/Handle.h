#pragma once
// Lifetimes and weak handles. Anything that can outlive its target (tweens, routines, Instance slots,
// delayed calls) keeps a Handle, which reads as empty once the target has been destroyed.
#include <memory>

namespace lw {

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(1)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    bool IsAlive() const { return alive_; }
    std::weak_ptr<char> Watch() const { return token_; }

  protected:
    // Called when the object is marked for destruction: every handle to it goes empty at once.
    void EndLifetime() {
        alive_ = false;
        token_.reset();
    }

  private:
    std::shared_ptr<char> token_;
    bool alive_ = true;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target) : ptr_(target) {  // NOLINT(google-explicit-constructor): handles read like pointers
        if (target) watch_ = target->Watch();
    }
    T* Get() const { return ptr_ && !watch_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> watch_;
};

// The live instance of a class, shared scene-wide. Empties itself when that instance is destroyed.
template <class T>
class InstanceSlot {
  public:
    T* Get() const { return handle_.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Set(T* instance) { handle_ = Handle<T>(instance); }
    void Clear() { handle_.Reset(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    Handle<T> handle_;
};

}  // namespace lw
