#pragma once
// The animator model: triggers and parameters that scene content reacts to. What was set stays
// observable (the last trigger, the history of triggers in order, the parameter values), and a scene
// builder may attach the real effect through onTrigger / onBool (slide a panel in on "garagemenu_open").
// A disabled animator, or one on a hidden object, records what it is told but plays nothing (the hooks
// are not called).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class Animator : public Component {
  public:
    void SetTrigger(std::string_view name);
    // Withdraws a trigger that has not been consumed yet.
    void ResetTrigger(std::string_view name);
    // Whether a trigger is set and not yet consumed or reset.
    bool IsTriggerSet(std::string_view name) const;
    // Consumes a set trigger (what a transition does); returns whether it was set.
    bool ConsumeTrigger(std::string_view name);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // false when never set
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when never set
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;  // 0 when never set

    // Observation
    const std::string& lastTrigger() const { return lastTrigger_; }
    const std::vector<std::string>& triggerHistory() const { return history_; }
    bool WasTriggered(std::string_view name) const;
    int TriggerCount(std::string_view name) const;
    void ClearHistory();

    // Hooks for the effect of a trigger or a bool (called only while active and enabled).
    std::function<void(std::string_view trigger)> onTrigger;
    std::function<void(std::string_view name, bool value)> onBool;

    // The animation speed multiplier (content may read it).
    float speed = 1.0f;

  private:
    std::vector<std::string> history_;
    std::string lastTrigger_;
    std::vector<std::string> pending_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace lw
