/*
 * Animates values over time as scheduler tasks and offers functions that build, find and control
 * them. The scheduler owns each tween and steps it; a step checks the links, uses up the delay,
 * reads the start value once, then applies eased progress loop by loop until it finishes and runs
 * the completion action. Live tweens also sit in a per-thread linked list, which the functions
 * working on a target search. A tween's lifetime ends before its memory is freed, so list walks
 * test for active tweens.
 */
#include "engine/core/Tween.h"

#include <cassert>

#include "engine/core/CanvasPlacement.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ShakeTween.h"

namespace lw {

namespace {
// Head of an intrusive list that owns nothing: tweens link themselves in when constructed and out
// when destroyed.
thread_local Tween* g_firstLive = nullptr;
thread_local Random g_random;
// Frame steps are float seconds summed in double; this keeps a 1 s tween at 60 frames from taking 61.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Tween::Tween(const Lifetime& owner, float duration)
    : owner_(&owner), ownerWatch_(owner.Watch()), duration_(duration > 0 ? duration : 0) {
    if (Engine* e = Engine::Current()) createdFrame_ = e->time.frameCount;
    // The scheduler watches the tween itself: the owner is checked here, so that hiding an object
    // (which stops the routines of its components) leaves its tweens running.
    LinkTo(*this);
    // New tweens go to the front, so a walk already under way does not meet tweens started during
    // it.
    next_ = g_firstLive;
    if (g_firstLive) g_firstLive->prev_ = this;
    g_firstLive = this;
}

Tween::~Tween() {
    Unregister();
}

void Tween::Unregister() {
    if (prev_) prev_->next_ = next_;
    if (next_) next_->prev_ = prev_;
    if (g_firstLive == this) g_firstLive = next_;
    // With both pointers cleared, a repeated call finds nothing to unlink.
    prev_ = next_ = nullptr;
}

Tween* Tween::firstLive() {
    return g_firstLive;
}

bool Tween::IsActive() const {
    return IsAlive() && LinksAlive();
}

Tween* Tween::SetEase(EaseCurve ease) {
    if (!shapeLocked_) ease_ = std::move(ease);
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    if (shapeLocked_) return this;
    // Any negative count means endless and is stored as -1; 0 is raised to a single loop.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return this;
}

Tween* Tween::SetDelay(float seconds) {
    // Has no effect once the delay is over and the tween has started.
    if (!started_) delay_ = seconds > 0 ? seconds : 0;
    return this;
}

Tween* Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return this;
}

Tween* Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return this;
}

Tween* Tween::OnUpdate(std::function<void()> action) {
    onUpdate_ = std::move(action);
    return this;
}

Tween* Tween::SetLink(const Lifetime& other) {
    link_ = &other;
    linkWatch_ = other.Watch();
    // Linking to something already gone ends the tween at once, without its completion action.
    if (linkWatch_.expired()) EndLifetime();
    return this;
}

Tween* Tween::Pause() {
    paused_ = true;
    return this;
}

Tween* Tween::Play() {
    paused_ = false;
    return this;
}

bool Tween::Step(const TimeState& time) {
    if (!IsAlive()) return false;
    if (!LinksAlive()) {
        EndLifetime();
        return false;
    }
    // The current frame's delta covers time before the tween was made, so counting starts with the
    // next frame. Paused tweens stay scheduled but gain no time.
    if (time.frameCount == createdFrame_ || paused_) return true;
    return Advance(realTime_ ? time.unscaledDeltaTime : time.deltaTime);
}

bool Tween::Advance(double dt) {
    if (!started_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTimeEpsilon < delay_) return true;
        // Time beyond the delay is not lost: with a delay of 0.5 s and 0.52 s elapsed, the first
        // loop begins 0.02 s in.
        dt = delayElapsed_ > delay_ ? delayElapsed_ - delay_ : 0;
        started_ = true;
        OnStart();
        // OnStart can run caller code, such as a getter, that kills the tween or ends what it is
        // linked to.
        if (!IsAlive() || !LinksAlive()) return false;
    }
    // Handled apart because the loop below would never use up a zero duration. An endless tween of
    // zero length applies its end value at each step until it is killed.
    if (duration_ <= 0) {
        ApplyFinal();
        if (loops_ < 0) return IsAlive();
        Finish(true);
        return false;
    }
    loopElapsed_ += dt;
    // A long step may complete several loops. With 3 loops of 1 s, the first two ends carry their
    // surplus into the next loop, and the third applies the final value and finishes.
    while (loopElapsed_ + kTimeEpsilon >= duration_) {
        if (loops_ > 0 && completedLoops_ + 1 >= loops_) {
            completedLoops_ = loops_;
            ApplyFinal();
            Finish(true);
            return false;
        }
        loopElapsed_ -= duration_;
        // The tolerance can complete a loop slightly early: 0.999995 of 1 s counts as full and
        // would leave a tiny negative remainder.
        if (loopElapsed_ < 0) loopElapsed_ = 0;
        ++completedLoops_;
    }
    ApplyProgress();
    // Runs after the value is applied. The step that finishes the tween does not get here and runs
    // the completion action instead.
    if (onUpdate_ && IsAlive() && LinksAlive()) onUpdate_();
    return IsAlive();
}

void Tween::ApplyProgress() {
    // Unless the loop type is Restart, odd loops run backwards: a quarter of the way into loop 1,
    // the ease is evaluated at 0.75.
    bool forward = loopType_ == LoopType::Restart || completedLoops_ % 2 == 0;
    float p = static_cast<float>(loopElapsed_ / duration_);
    Apply(ease_.Evaluate(forward ? p : 1.0f - p));
}

void Tween::ApplyFinal() {
    // The last loop of a finite tween, or the current loop of an endless one, played to its end.
    int loop = loops_ > 0 ? loops_ - 1 : completedLoops_;
    // A tween that runs to and fro over 2 loops ends on a backward loop, so its final value is the
    // start value.
    bool forward = loopType_ == LoopType::Restart || loop % 2 == 0;
    loopElapsed_ = duration_;
    Apply(ease_.Evaluate(forward ? 1.0f : 0.0f));
}

void Tween::Finish(bool runAction) {
    // Ended before the action runs, so an action that kills this same tween, or everything on its
    // target, does not finish it twice.
    EndLifetime();
    if (!runAction || !onComplete_ || !LinksAlive()) return;
    // Moved to a local so that it runs at most once and outlasts any change the action makes to
    // the tween.
    auto action = std::move(onComplete_);
    action();
}

void Tween::Kill(bool complete) {
    if (!IsAlive()) return;
    if (!complete || !LinksAlive()) {
        EndLifetime();
        return;
    }
    // A tween still in its delay has not read its start value yet, so it is started here before
    // jumping to the end.
    if (!started_) {
        started_ = true;
        OnStart();
        if (!IsAlive() || !LinksAlive()) return;
    }
    ApplyFinal();
    // An endless tween jumps to the end of its current loop but does not run its completion
    // action.
    Finish(loops_ > 0);
}

Tween* TweensAdd(std::unique_ptr<Tween> tween) {
    Engine* engine = Engine::Current();
    assert(engine && "tweens need a running engine");
    // The scheduler owns the tween; the returned pointer is only good until the scheduler drops
    // it, so keep a handle for longer use.
    return static_cast<Tween*>(engine->scheduler.Add(std::move(tween)));
}

namespace Tweens {

namespace {
template <class T>
Tween* MakeValue(const Lifetime& owner, std::function<T()> getter, std::function<void(T)> setter, T end,
                 float duration) {
    return Add(std::make_unique<ValueTween<T>>(owner, std::move(getter), std::move(setter), end, duration));
}
template <class T>
Tween* MakeFromTo(const Lifetime& owner, std::function<void(T)> setter, T from, T to, float duration) {
    // No getter is needed, because From supplies the start value.
    auto t = std::make_unique<ValueTween<T>>(owner, nullptr, std::move(setter), to, duration);
    t->From(from);
    return Add(std::move(t));
}
// The UI placement that stands in for the transform's position, if the object has one.
CanvasPlacement* RectOf(Transform& transform) {
    return transform.gameObject().GetComponent<CanvasPlacement>();
}
}  // namespace

Tween* To(const Lifetime& owner, std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return MakeValue(owner, std::move(g), std::move(s), end, d);
}
Tween* To(const Lifetime& owner, std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 end, float d) {
    return MakeValue(owner, std::move(g), std::move(s), end, d);
}
Tween* To(const Lifetime& owner, std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float d) {
    return MakeValue(owner, std::move(g), std::move(s), end, d);
}
Tween* To(const Lifetime& owner, std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return MakeValue(owner, std::move(g), std::move(s), end, d);
}
Tween* FromTo(const Lifetime& owner, std::function<void(float)> s, float from, float to, float d) {
    return MakeFromTo(owner, std::move(s), from, to, d);
}
Tween* FromTo(const Lifetime& owner, std::function<void(Vec2)> s, Vec2 from, Vec2 to, float d) {
    return MakeFromTo(owner, std::move(s), from, to, d);
}
Tween* FromTo(const Lifetime& owner, std::function<void(Vec3)> s, Vec3 from, Vec3 to, float d) {
    return MakeFromTo(owner, std::move(s), from, to, d);
}
Tween* FromTo(const Lifetime& owner, std::function<void(Color)> s, Color from, Color to, float d) {
    return MakeFromTo(owner, std::move(s), from, to, d);
}

Tween* DelayedCall(const Lifetime& owner, float seconds, std::function<void()> action, bool realTime) {
    auto t = std::make_unique<DelayTween>(owner, seconds);
    // The delay is the tween's whole duration and the call is its completion action, so it can be
    // paused or killed like other tweens.
    t->SetEase(Ease::Linear)->SetUpdate(realTime)->OnComplete(std::move(action));
    return Add(std::move(t));
}

Tween* Move(Transform& tr, Vec3 world, float duration) {
    GameObject& go = tr.gameObject();
    if (CanvasPlacement* rt = RectOf(tr)) {
        // A placement is two-dimensional, so z is dropped here.
        return To(
            go, [rt] { return rt->position(); }, [rt](Vec2 v) { rt->SetPosition(v); }, Vec2{world.x, world.y},
            duration);
    }
    // The lambdas keep a raw pointer. Step checks the owning object before it applies a value, so
    // the pointer is not used after that object is gone.
    Transform* t = &tr;
    return To(
        go, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, world, duration);
}

Tween* LocalMove(Transform& tr, Vec3 local, float duration) {
    if (CanvasPlacement* rt = RectOf(tr)) {
        return To(
            tr.gameObject(), [rt] { return rt->localPosition(); }, [rt](Vec2 v) { rt->SetLocalPosition(v); },
            Vec2{local.x, local.y}, duration);
    }
    Transform* t = &tr;
    return To(
        tr.gameObject(), [t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, local,
        duration);
}

namespace {
// One axis of the local position (0 x, 1 y, 2 z); the other axes stay free for other tweens.
Tween* LocalMoveAxis(Transform& tr, int axis, float value, float duration) {
    // A placement has no z, so axis 2 goes to the transform even on a UI object.
    CanvasPlacement* rt = axis < 2 ? RectOf(tr) : nullptr;
    if (rt) {
        return To(
            tr.gameObject(),
            [rt, axis] {
                Vec2 p = rt->localPosition();
                return axis == 0 ? p.x : p.y;
            },
            [rt, axis](float v) {
                // Read afresh at each write and changed on one axis only, so an x tween and a y
                // tween can run side by side.
                Vec2 p = rt->localPosition();
                (axis == 0 ? p.x : p.y) = v;
                rt->SetLocalPosition(p);
            },
            value, duration);
    }
    Transform* t = &tr;
    return To(
        tr.gameObject(),
        [t, axis] {
            const Vec3& p = t->localPosition;
            return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
        },
        [t, axis](float v) {
            Vec3& p = t->localPosition;
            (axis == 0 ? p.x : (axis == 1 ? p.y : p.z)) = v;
        },
        value, duration);
}
}  // namespace

Tween* LocalMoveX(Transform& tr, float x, float duration) {
    return LocalMoveAxis(tr, 0, x, duration);
}
Tween* LocalMoveY(Transform& tr, float y, float duration) {
    return LocalMoveAxis(tr, 1, y, duration);
}
Tween* LocalMoveZ(Transform& tr, float z, float duration) {
    return LocalMoveAxis(tr, 2, z, duration);
}

Tween* Scale(Transform& tr, Vec3 scale, float duration) {
    Transform* t = &tr;
    return To(
        tr.gameObject(), [t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, scale, duration);
}

Tween* Scale(Transform& tr, float scale, float duration) {
    return Scale(tr, Vec3{scale, scale, scale}, duration);
}

Tween* ShakePosition(Transform& tr, float duration, float strength, int vibrato, float randomness) {
    CanvasPlacement* rt = RectOf(tr);
    // Identifies what is shaken by the same address on each call, so the search below can match
    // it.
    const void* target = rt ? static_cast<const void*>(rt) : static_cast<const void*>(&tr);
    for (Tween* t = Tween::firstLive(); t; t = t->nextLive()) {
        auto* shake = dynamic_cast<ShakeTween*>(t);
        if (shake && shake->IsActive() && shake->target() == target) {
            // A second shake would take the displaced position as its origin and compete with the
            // first, so the running one is extended.
            shake->Extend(duration, strength, vibrato, randomness);
            return shake;
        }
    }
    // Drawn from the shared generator, so SeedRandom also influences later shakes.
    uint64_t seed = (static_cast<uint64_t>(g_random.Next()) << 32) | g_random.Next();
    if (rt) {
        return Add(std::make_unique<ShakeTween>(
            tr.gameObject(), target,
            [rt] {
                // UI shakes move the anchored position, unlike LocalMove, which uses the
                // placement's local position.
                Vec2 p = rt->anchored();
                return Vec3{p.x, p.y, 0};
            },
            [rt](Vec3 v) {
                rt->SetAnchored({v.x, v.y});
            },
            duration, strength, vibrato, randomness, seed));
    }
    Transform* t = &tr;
    return Add(std::make_unique<ShakeTween>(
        tr.gameObject(), target, [t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; },
        duration, strength, vibrato, randomness, seed));
}

int KillAll(const Lifetime& target, bool complete) {
    int n = 0;
    if (!complete) {
        for (Tween* t = Tween::firstLive(); t; t = t->nextLive())
            if (t->IsActive() && t->IsLinkedTo(target)) {
                // The walk continues from the killed tween, so ending a lifetime must leave the
                // tween in the list.
                t->Kill(false);
                ++n;
            }
        return n;
    }
    // Completion actions may start or kill other tweens: look again from the start after each one.
    for (;;) {
        Tween* hit = nullptr;
        for (Tween* t = Tween::firstLive(); t && !hit; t = t->nextLive())
            if (t->IsActive() && t->IsLinkedTo(target)) hit = t;
        // Each completed tween stops being active, so the search runs dry. Tweens that the actions
        // start on the same target are completed and counted too.
        if (!hit) return n;
        hit->Kill(true);
        ++n;
    }
}

int Pause(const Lifetime& target) {
    int n = 0;
    for (Tween* t = Tween::firstLive(); t; t = t->nextLive())
        if (t->IsActive() && t->IsLinkedTo(target)) {
            // A paused tween remains active, so Count and IsTweening still include it.
            t->Pause();
            ++n;
        }
    return n;
}

int Play(const Lifetime& target) {
    int n = 0;
    for (Tween* t = Tween::firstLive(); t; t = t->nextLive())
        if (t->IsActive() && t->IsLinkedTo(target)) {
            t->Play();
            ++n;
        }
    return n;
}

bool IsTweening(const Lifetime& target) {
    for (Tween* t = Tween::firstLive(); t; t = t->nextLive())
        if (t->IsActive() && t->IsLinkedTo(target)) return true;
    return false;
}

bool Kill(Handle<Tween> tween, bool complete) {
    Tween* t = tween.Get();
    // The handle yields null once the tween has ended, so killing by a stale handle does nothing
    // and returns false.
    if (!t) return false;
    t->Kill(complete);
    return true;
}

int Count() {
    int n = 0;
    for (Tween* t = Tween::firstLive(); t; t = t->nextLive())
        if (t->IsActive()) ++n;
    return n;
}

void SeedRandom(uint64_t seed) {
    // The generator is per thread, so this seeds the calling thread's alone.
    g_random.Seed(seed, 0x7ee9);
}

Random& random() {
    return g_random;
}

}  // namespace Tweens

}  // namespace lw
