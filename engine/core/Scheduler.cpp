/*
 * Steps time-driven tasks once per tick and drops each one that finishes, is killed or loses its
 * owner. A coroutine waits by writing a condition into its own promise as it suspends; a later
 * tick tests that condition and resumes the coroutine once it holds. Waits and delays turn into
 * deadlines on the current engine's clock, so an engine must exist when they begin. Tasks added
 * during a tick are held aside and join the main list after the pass, so they are first stepped in
 * the following tick.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lw {

namespace {

bool Ready(const Routine::promise_type& p, const TimeState& t) {
    using W = Routine::promise_type::Wait;
    switch (p.wait) {
        case W::None:
            return true;
        case W::Scaled:
            return t.time >= p.until;
        case W::Real:
            return t.unscaledTime >= p.until;
        case W::Frame:
            // Strictly later: a wait begun in frame 10 is ready from frame 11 on, however often it
            // is tested within frame 10.
            return t.frameCount > p.frame;
        case W::Until:
            return p.predicate && p.predicate();
    }
    return true;
}

// Owns the coroutine frame, so dropping the task destroys a suspended routine along with its
// locals. Step reads done() after resuming, so a finished frame must stay suspended at its end and
// not free itself.
class RoutineTask final : public ScheduledTask {
  public:
    explicit RoutineTask(Routine::Handle h) : handle_(h) {}
    ~RoutineTask() override {
        if (handle_) handle_.destroy();
    }
    bool Step(const TimeState& t) override {
        if (handle_.done()) return false;
        if (!Ready(handle_.promise(), t)) return true;
        // Cleared before resuming because the routine records its next wait while it runs;
        // clearing afterwards would wipe that wait out.
        handle_.promise().wait = Routine::promise_type::Wait::None;
        handle_.resume();
        return !handle_.done();
    }

  private:
    Routine::Handle handle_;
};

class DelayedCallTask final : public ScheduledTask {
  public:
    DelayedCallTask(double until, bool realTime, std::function<void()> action)
        : until_(until), realTime_(realTime), action_(std::move(action)) {}
    bool Step(const TimeState& t) override {
        double now = realTime_ ? t.unscaledTime : t.time;
        // With a deadline of 12.5, a tick at 12.49 keeps the task; one at 12.51 runs the action
        // and ends it.
        if (now < until_) return true;
        if (action_) action_();
        return false;
    }

  private:
    double until_;
    bool realTime_;
    std::function<void()> action_;
};

}  // namespace

// Returning normally from here takes the coroutine to its final suspend point, so the task sees it
// as done and drops it, and the tick goes on.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw an exception; it was stopped.");
}

static Routine::promise_type& PromiseOf(Routine::Handle h) {
    return h.promise();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = PromiseOf(h);
    p.wait = Routine::promise_type::Wait::Scaled;
    p.until = Engine::Current()->time.time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    auto& p = PromiseOf(h);
    p.wait = Routine::promise_type::Wait::Real;
    p.until = Engine::Current()->time.unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = PromiseOf(h);
    p.wait = Routine::promise_type::Wait::Frame;
    p.frame = Engine::Current()->time.frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = PromiseOf(h);
    p.wait = Routine::promise_type::Wait::Until;
    p.predicate = predicate;
}

Scheduler::~Scheduler() = default;

// Destroys the tasks directly, without calling OnDropped on them.
void Scheduler::Clear() {
    tasks_.clear();
    added_.clear();
}

ScheduledTask* Scheduler::Add(std::unique_ptr<ScheduledTask> task) {
    ScheduledTask* raw = task.get();
    (ticking_ ? added_ : tasks_).push_back(std::move(task));
    return raw;
}

void Scheduler::Tick(const TimeState& time) {
    ticking_ = true;
    // Index loop: a task may add tasks (they go to added_) or kill others while it runs.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // This pointer stays valid through the step, even if the task kills itself by owner,
        // because KillOwnedBy only marks tasks during a tick.
        ScheduledTask* t = tasks_[i].get();
        if (!t) continue;
        bool keep = !t->killed() && t->OwnerAlive();
        if (keep) keep = t->Step(time);
        if (!keep) {
            // Tested again since the step itself may have killed the task or ended its owner. A
            // task that merely finishes under a living owner gets no OnDropped.
            if (t->killed() || !t->OwnerAlive()) t->OnDropped();
            tasks_[i].reset();
        }
    }
    std::erase_if(tasks_, [](const std::unique_ptr<ScheduledTask>& t) { return t == nullptr; });
    ticking_ = false;
    for (auto& t : added_) tasks_.push_back(std::move(t));
    added_.clear();
}

void Scheduler::KillOwnedBy(const void* ownerKey) {
    for (auto& t : tasks_)
        if (t && t->ownerKey() == ownerKey) t->Kill();
    for (auto& t : added_)
        if (t && t->ownerKey() == ownerKey) t->Kill();
    // Erasing during a tick would shift the slots under the index loop, so then the marks are left
    // for Tick to act on.
    if (!ticking_) {
        std::erase_if(tasks_, [](const std::unique_ptr<ScheduledTask>& t) { return t && t->killed(); });
        std::erase_if(added_, [](const std::unique_ptr<ScheduledTask>& t) { return t && t->killed(); });
    }
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (t && !t->killed() && t->OwnerAlive()) ++n;
    for (auto& t : added_)
        if (t && !t->killed() && t->OwnerAlive()) ++n;
    return n;
}

void Scheduler::StartRoutine(Routine routine, const Lifetime& owner) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    // Watched before the first resume because the routine may destroy its owner during it; the
    // owner reference must not be touched after that.
    auto weak = owner.Watch();
    h.resume();  // runs up to its first wait inside the call
    if (h.done() || weak.expired()) {
        h.destroy();
        return;
    }
    auto task = std::make_unique<RoutineTask>(h);
    task->LinkTo(owner);
    Add(std::move(task));
}

void Scheduler::DelayedCall(float seconds, std::function<void()> action, const Lifetime& owner,
                            bool realTime) {
    const TimeState& t = Engine::Current()->time;
    double until = (realTime ? t.unscaledTime : t.time) + seconds;
    auto task = std::make_unique<DelayedCallTask>(until, realTime, std::move(action));
    task->LinkTo(owner);
    Add(std::move(task));
}

}  // namespace lw
