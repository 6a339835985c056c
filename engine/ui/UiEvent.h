#pragma once
// A list of actions bound to a control (a button's click, a slider's value change), run in the order
// they were added. Listeners may add listeners or clear the list while it runs.
#include <functional>
#include <memory>
#include <vector>

namespace lw {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) {
        if (listener) listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    void RemoveAll() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        // Listeners added during the run wait for the next one; a cleared list stops the run.
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            std::shared_ptr<Listener> keep = listeners_[i];
            (*keep)(args...);
        }
    }

  private:
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace lw
