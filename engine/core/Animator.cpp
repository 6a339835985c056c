/*
 * Keeps triggers in two lists: a history that grows with every set, and a pending list that holds
 * a name at most once until it is consumed or reset. Bools, floats and integers live in separate
 * maps, so one name can have a value of each type. State is written before a hook is called, so a
 * hook that reads the animator back sees the new value.
 */
#include "engine/core/Animator.h"

#include <algorithm>

namespace lw {

void Animator::SetTrigger(std::string_view name) {
    history_.emplace_back(name);
    lastTrigger_.assign(name.data(), name.size());
    // Setting "open" twice before it is consumed leaves two history entries but one pending entry:
    // TriggerCount gives 2, and a second ConsumeTrigger returns false.
    if (!IsTriggerSet(name)) pending_.emplace_back(name);
    if (onTrigger && isActiveAndEnabled()) {
        auto hook = onTrigger;  // the hook may replace itself
        hook(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(pending_, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = std::find(pending_.begin(), pending_.end(), name);
    if (it == pending_.end()) return false;
    pending_.erase(it);
    return true;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
    if (onBool && isActiveAndEnabled()) {
        // Copied as in SetTrigger: a hook that assigns onBool would otherwise destroy the function
        // still running.
        auto hook = onBool;
        hook(name, value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    auto it = ints_.find(name);
    if (it == ints_.end())
        ints_.emplace(std::string(name), value);
    else
        it->second = value;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

bool Animator::WasTriggered(std::string_view name) const {
    return std::find(history_.begin(), history_.end(), name) != history_.end();
}

int Animator::TriggerCount(std::string_view name) const {
    return static_cast<int>(std::count(history_.begin(), history_.end(), name));
}

void Animator::ClearHistory() {
    // Pending triggers are kept, so IsTriggerSet can still be true after WasTriggered has turned
    // false.
    history_.clear();
    lastTrigger_.clear();
}

}  // namespace lw
