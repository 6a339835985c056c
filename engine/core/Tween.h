#pragma once
// The tweening facility: values driven over time with an ease, loops, a delay and a completion action.
//
//   Tweens::To(*this, [this] { return shown; }, [this](float v) { shown = v; }, 100.0f, 1.0f)
//       ->SetEase(Ease::InOutQuad)->SetLoops(-1, LoopType::Yoyo)->SetUpdate(true);
//
// Tweens run in the scheduler's step of the frame (after the per-frame steps), on the game's scaled
// clock unless SetUpdate(true) asks for real time. A tween created during a frame takes its first
// step of time in the next frame. Every tween is linked to an owner (and optionally a second lifetime
// with SetLink) and ends silently when either is destroyed, so also with its scene: no setter call and
// no completion action after that. Hiding an object does not stop its tweens.
//
// A Tween* stays valid while the tween lives; keep a Handle<Tween> to hold on to one across frames (it
// reads as empty once the tween has finished or was killed).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scheduler.h"

namespace lw {

class Random;
class Transform;

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every other loop plays backwards
};

class Tween : public ScheduledTask, public Lifetime {
  public:
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The default ease is OutQuad.
    Tween* SetEase(EaseCurve ease);
    // loops: how many times the tween plays (1 = once); -1 (or any negative) loops forever.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds to wait before the start; the start value is read when the wait is over.
    Tween* SetDelay(float seconds);
    // true: counts real time and runs on while the time scale is 0.
    Tween* SetUpdate(bool realTime);
    // After the last loop (never for a tween that loops forever, nor for one killed without completing).
    Tween* OnComplete(std::function<void()> action);
    // After every step that moved the value.
    Tween* OnUpdate(std::function<void()> action);
    // The tween also ends silently when `other` is destroyed.
    Tween* SetLink(const Lifetime& other);
    Tween* Pause();
    Tween* Play();

    // Alive and its owner and link too (a tween whose owner has just died is dropped at its next step).
    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool isPaused() const { return paused_; }
    bool started() const { return started_; }
    float duration() const { return static_cast<float>(duration_); }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool realTime() const { return realTime_; }
    const EaseCurve& ease() const { return ease_; }
    int completedLoops() const { return completedLoops_; }
    // Seconds played of the current loop.
    double loopElapsed() const { return loopElapsed_; }
    // Whether the tween belongs to `target` (its owner or its extra link).
    bool IsLinkedTo(const Lifetime& target) const { return owner_ == &target || link_ == &target; }

    // Stops the tween. complete: first jump to the final value and run the completion action (a tween
    // looping forever jumps to the end of its current loop and runs none).
    void Kill(bool complete = false);

  protected:
    Tween(const Lifetime& owner, float duration);
    // Called once when the delay is over, before the first Apply.
    virtual void OnStart() {}
    // t: eased progress of the current loop, already reversed for the backward loops of a yoyo.
    virtual void Apply(float t) = 0;
    // For tweens that manage their own timeline (shakes): the ease and loops stay linear and single.
    void LockShape() { shapeLocked_ = true; }
    void SetDurationSeconds(double seconds) { duration_ = seconds > 0 ? seconds : 0; }

  private:
    friend Tween* TweensAdd(std::unique_ptr<Tween>);
    bool Step(const TimeState& time) override;
    bool LinksAlive() const { return !ownerWatch_.expired() && (!link_ || !linkWatch_.expired()); }
    bool Advance(double dt);
    void ApplyProgress();
    void ApplyFinal();
    void Finish(bool runAction);
    void Unregister();

    const Lifetime* owner_;
    std::weak_ptr<char> ownerWatch_;
    const Lifetime* link_ = nullptr;
    std::weak_ptr<char> linkWatch_;
    double duration_;
    double loopElapsed_ = 0;
    double delayElapsed_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    EaseCurve ease_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    long createdFrame_ = -1;
    bool realTime_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool shapeLocked_ = false;

  public:
    // Registry of live tweens on this thread (for kill, pause and queries by target).
    Tween* nextLive() const { return next_; }
    static Tween* firstLive();

  private:
    Tween* prev_ = nullptr;
    Tween* next_ = nullptr;
};

// Interpolation of the tweenable types; t outside 0..1 extrapolates (back eases overshoot).
inline float TweenLerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

// A value of type T (float, Vec2, Vec3, Color) driven through a getter and a setter.
template <class T>
class ValueTween final : public Tween {
  public:
    ValueTween(const Lifetime& owner, std::function<T()> getter, std::function<void(T)> setter, T end,
               float duration)
        : Tween(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(end) {}
    // Starts from `start` instead of the value the getter reads at the start.
    ValueTween* From(T start) {
        from_ = start;
        hasFrom_ = true;
        return this;
    }
    T startValue() const { return from_; }
    T endValue() const { return to_; }

  protected:
    void OnStart() override {
        if (!hasFrom_ && getter_) from_ = getter_();
    }
    void Apply(float t) override {
        if (setter_) setter_(TweenLerp(from_, to_, t));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T to_;
    bool hasFrom_ = false;
};

// A tween that changes nothing: its completion action is the point (delayed calls).
class DelayTween final : public Tween {
  public:
    DelayTween(const Lifetime& owner, float seconds) : Tween(owner, seconds) {}

  protected:
    void Apply(float) override {}
};

Tween* TweensAdd(std::unique_ptr<Tween> tween);

namespace Tweens {

// Hands a tween to the running engine's scheduler; returns it.
inline Tween* Add(std::unique_ptr<Tween> tween) {
    return TweensAdd(std::move(tween));
}

// Value tweens from the getter's value at the start to `end`.
Tween* To(const Lifetime& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
          float duration);
Tween* To(const Lifetime& owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
          float duration);
Tween* To(const Lifetime& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
          float duration);
Tween* To(const Lifetime& owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
          float duration);
// Value tweens between two given values (no getter).
Tween* FromTo(const Lifetime& owner, std::function<void(float)> setter, float from, float to, float duration);
Tween* FromTo(const Lifetime& owner, std::function<void(Vec2)> setter, Vec2 from, Vec2 to, float duration);
Tween* FromTo(const Lifetime& owner, std::function<void(Vec3)> setter, Vec3 from, Vec3 to, float duration);
Tween* FromTo(const Lifetime& owner, std::function<void(Color)> setter, Color from, Color to, float duration);

// A one-shot action after `seconds`, in real time unless realTime is false. Killed and paused like a tween.
Tween* DelayedCall(const Lifetime& owner, float seconds, std::function<void()> action, bool realTime = true);

// Transform tweens, linked to the transform's object. On an object with a RectTransform they move the
// RectTransform (local position = relative to the parent's pivot; world position = reference canvas).
Tween* Move(Transform& transform, Vec3 worldPosition, float duration);
Tween* LocalMove(Transform& transform, Vec3 localPosition, float duration);
Tween* LocalMoveX(Transform& transform, float x, float duration);
Tween* LocalMoveY(Transform& transform, float y, float duration);
Tween* LocalMoveZ(Transform& transform, float z, float duration);
Tween* Scale(Transform& transform, Vec3 localScale, float duration);
Tween* Scale(Transform& transform, float localScale, float duration);

// Position shake in the x/y plane: `vibrato` swings per second, each to a point `strength` away from the
// start position (constant strength, no fade, no snapping), the direction turning about half a circle
// plus up to `randomness` degrees each swing; ends exactly at the start position. Asking again while a
// shake of the same transform runs keeps that shake going (same start position) for `duration` more.
Tween* ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                     float randomness = 90);

// Control by target: tweens whose owner or link is `target`. Return how many were affected.
int KillAll(const Lifetime& target, bool complete = false);
int Pause(const Lifetime& target);
int Play(const Lifetime& target);
bool IsTweening(const Lifetime& target);
// Kills one tween (an empty handle is ignored). Returns whether a live tween was killed.
bool Kill(Handle<Tween> tween, bool complete = false);
// Live tweens (and delayed calls) on this thread.
int Count();

// The random numbers of shakes (seeded with the game's seed for repeatable runs).
void SeedRandom(uint64_t seed);
Random& random();

}  // namespace Tweens

}  // namespace lw
