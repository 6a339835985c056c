#pragma once
// One scheduler for everything time-driven after the per-frame step: routines, tweens and delayed calls.
// Every task is linked to an owner (an object, a component or a scene) and dies with it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace lw {

class ScheduledTask {
  public:
    virtual ~ScheduledTask() = default;
    // Advances the task; returns false once it has finished.
    virtual bool Step(const TimeState& time) = 0;
    // The task has been dropped because its owner died or it was killed.
    virtual void OnDropped() {}

    void LinkTo(const Lifetime& owner) {
        owner_ = owner.Watch();
        ownerKey_ = &owner;
    }
    bool OwnerAlive() const { return !owner_.expired(); }
    const void* ownerKey() const { return ownerKey_; }
    void Kill() { killed_ = true; }
    bool killed() const { return killed_; }

  private:
    std::weak_ptr<char> owner_;
    const void* ownerKey_ = nullptr;
    bool killed_ = false;
};

class Scheduler {
  public:
    ~Scheduler();
    // The task must already be linked to its owner.
    ScheduledTask* Add(std::unique_ptr<ScheduledTask> task);
    void Tick(const TimeState& time);
    // Stops every task linked to this owner.
    void KillOwnedBy(const void* ownerKey);
    size_t Count() const;
    void Clear();

    // Starts a routine: it runs within this call up to its first wait, then is resumed by Tick.
    void StartRoutine(Routine routine, const Lifetime& owner);

    // A one-shot call after a delay; counted in real time unless scaled is asked for.
    void DelayedCall(float seconds, std::function<void()> action, const Lifetime& owner,
                     bool realTime = true);

  private:
    std::vector<std::unique_ptr<ScheduledTask>> tasks_;
    std::vector<std::unique_ptr<ScheduledTask>> added_;
    bool ticking_ = false;
};

}  // namespace lw
