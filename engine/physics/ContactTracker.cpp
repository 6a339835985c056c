/*
 * Turns the contact points of the last step into enter and exit events. Collect reduces them to
 * one entry per collider pair, decides which pairs touch, and compares that sorted list with the
 * previous step's before swapping the two. The events stay readable until the next Collect or
 * Clear.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BulletScene.h"

namespace lw {

// The smaller id goes into the high half, so (7, 3) and (3, 7) give the same key.
uint64_t ContactTracker::Key(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool ContactTracker::WasTouching(uint64_t key) const {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != touching_.end() && it->key == key;
}

bool ContactTracker::Touching(uint32_t a, uint32_t b) const {
    return WasTouching(Key(a, b));
}

void ContactTracker::Collect(const BulletScene& scene) {
    candidates_.clear();
    scene.ForEachContactPoint([&](const ColliderRecord* a, const ColliderRecord* b, float distance) {
        // The null check keeps two colliders without a body from counting as one body.
        if (a->body && a->body == b->body) return;  // parts of one body
        candidates_.push_back({Key(a->id, b->id), distance, a->isTrigger() || b->isTrigger()});
    });
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) {
        return x.key != y.key ? x.key < y.key : x.distance < y.distance;
    });
    next_.clear();
    for (size_t i = 0; i < candidates_.size(); ++i) {
        if (i > 0 && candidates_[i].key == candidates_[i - 1].key) continue;  // the first is the closest
        const Candidate& c = candidates_[i];
        // At a distance of 0.01 a new pair does not start, but one that already touched goes on;
        // at 0.03 both are apart.
        bool touching = c.distance <= kEnterDistance || (c.distance <= kKeepDistance && WasTouching(c.key));
        if (touching) next_.push_back({c.key, c.trigger});
    }
    events_.clear();
    size_t i = 0, j = 0;
    auto emit = [&](const Pair& p, bool enter) {
        uint32_t a = static_cast<uint32_t>(p.key >> 32), b = static_cast<uint32_t>(p.key & 0xffffffffu);
        // A solid pair that separates produces no event.
        if (enter)
            events_.push_back({p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a, b});
        else if (p.trigger)
            events_.push_back({Kind::TriggerExit, a, b});
    };
    // Merges two sorted lists: going from pairs {1, 3} to {2, 3} gives exit 1, enter 2 and nothing
    // for 3.
    while (i < touching_.size() || j < next_.size()) {
        if (j == next_.size() || (i < touching_.size() && touching_[i].key < next_[j].key)) {
            emit(touching_[i++], false);
        } else if (i == touching_.size() || next_[j].key < touching_[i].key) {
            emit(next_[j++], true);
        } else {
            ++i;
            ++j;
        }
    }
    touching_.swap(next_);
}

void ContactTracker::Forget(uint32_t id) {
    // Erasing keeps the order, so the binary search still works.
    std::erase_if(touching_, [id](const Pair& p) {
        return static_cast<uint32_t>(p.key >> 32) == id || static_cast<uint32_t>(p.key & 0xffffffffu) == id;
    });
}

void ContactTracker::Clear() {
    touching_.clear();
    next_.clear();
    events_.clear();
}

}  // namespace lw
