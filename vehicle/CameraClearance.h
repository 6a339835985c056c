#pragma once
// Keeps a camera in front of walls and cars: a sphere swept from a point by the car out to where the camera
// wants to be stops at the first solid thing in between (triggers and the followed car do not count).
#include "engine/core/Math.h"

namespace lw {

class Engine;
class GameObject;

// The share 0..1 of the way from `from` to `to` that a sphere of `radius` travels before it touches
// something solid other than `ignore` (the followed car's body); 1 when the way is clear or there is no
// physics world.
float CameraClearance(const Engine& engine, Vec3 from, Vec3 to, float radius, const GameObject* ignore);

}  // namespace lw
