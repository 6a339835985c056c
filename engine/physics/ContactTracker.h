#pragma once
// Which collider pairs touch, step by step, and the enter and exit events that follow from it.
// A solid pair starts touching when a contact point comes within kEnterDistance and keeps touching
// while one stays within kKeepDistance; the gap between the two keeps a pair that grazes a surface
// from flickering. Trigger pairs use the same rule on their overlap points.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lw {

class BulletScene;

class ContactTracker {
  public:
    enum class Kind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        uint32_t a, b;  // collider ids, a < b
    };
    static constexpr float kEnterDistance = 0.001f;
    static constexpr float kKeepDistance = 0.02f;

    // Reads the contact points of the last step and produces this step's events.
    void Collect(const BulletScene& scene);
    // A collider left the world: its pairs are dropped without exit events.
    void Forget(uint32_t colliderId);
    void Clear();

    const std::vector<Event>& events() const { return events_; }
    size_t touchingCount() const { return touching_.size(); }
    bool Touching(uint32_t a, uint32_t b) const;

  private:
    struct Pair {
        uint64_t key;
        bool trigger;
    };
    struct Candidate {
        uint64_t key;
        float distance;
        bool trigger;
    };
    static uint64_t Key(uint32_t a, uint32_t b);
    bool WasTouching(uint64_t key) const;

    std::vector<Candidate> candidates_;
    std::vector<Pair> touching_, next_;  // sorted by key
    std::vector<Event> events_;
};

}  // namespace lw
