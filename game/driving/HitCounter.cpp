/*
 * Counts a car's collisions, merging those that follow each other closely.
 */
#include "game/driving/HitCounter.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace lw {

void HitCounter::OnCollisionEnter(GameObject& other) {
    if (other.tag.find("CityObject") != std::string::npos) return;
    double now = engine().time.time;
    if (now - lastTouch_ >= quietSeconds) ++hits;
    // Uncounted touches restart the quiet time too: at 0.8, touches at 0, 0.5 and 1.0 s make one
    // knock.
    lastTouch_ = now;
}

}  // namespace lw
