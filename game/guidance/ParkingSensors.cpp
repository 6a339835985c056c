/*
 * Once per frame, after the ordinary updates, decides whether the sensors are on, measures the gap
 * at both ends, and derives the arcs and the beep from those two distances. Measure takes the
 * nearest of three rays per end, and Ray steps through whatever does not count as an obstacle. A
 * distance equal to the range stands for "nothing there" throughout, so switching off needs no
 * separate path through the arcs. The beep follows the nearer end only.
 */
#include "game/guidance/ParkingSensors.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/driving/SoundCue.h"
#include "game/guidance/ColorBlindPalette.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {

// True for hits that are no obstacle: those without an object, those on the car itself or on a
// descendant of it (hence the walk up the parents), and tagged scenery. Only the hit object's own
// tag is read, not its parents'.
bool LookedThrough(const GameObject* hit, const GameObject& car) {
    if (!hit) return true;
    for (const GameObject* o = hit; o; o = o->parent())
        if (o == &car) return true;
    return std::string_view(hit->tag).find("CityObject") != std::string_view::npos;
}

}  // namespace

float ParkingSensors::BeepInterval(float distance, float range, float continuousBelow, float slowest,
                                   float fastest) {
    if (distance >= range) return -1.0f;
    if (distance < continuousBelow) return 0.0f;
    // With the default figures an obstacle at 1.15 m gives t = 0.85 / 1.7 = 0.5 and a beep every
    // 0.45 s. The floor on the divisor avoids dividing by zero when both distances are equal.
    float t = (distance - continuousBelow) / std::max(range - continuousBelow, 1e-3f);
    return LerpF(fastest, slowest, t);
}

int ParkingSensors::Bands(float distance, float range, float continuousBelow) {
    if (distance >= range) return 0;
    float t = Clamp01((distance - continuousBelow) / std::max(range - continuousBelow, 1e-3f));
    // With the defaults 1.2 m gives t = 0.53 and one band, 1.0 m gives 0.41 and two, 0.6 m gives
    // 0.18 and three.
    return t > 0.5f ? 1 : (t > 0.2f ? 2 : 3);
}

float ParkingSensors::Ray(Vec3 origin, Vec3 direction) const {
    PhysicsWorld* world = PhysicsWorld::Of(engine());
    if (!world) return range;
    float travelled = 0;
    // At most six hits are examined, which bounds the work per ray; after that the way counts as
    // clear.
    for (int i = 0; i < 6 && travelled < range; ++i) {
        RaycastHit hit;
        if (!world->Raycast(origin, direction, range - travelled, &hit)) return range;
        if (!LookedThrough(hit.gameObject(), gameObject())) return travelled + hit.distance;
        // The next cast starts 2 cm beyond the surface so that it does not hit the same one again.
        // Scenery at 0.5 m and a wall 0.7 m past the new origin give 0.52 + 0.7 = 1.22 m.
        const float step = hit.distance + 0.02f;
        travelled += step;
        origin = origin + direction * step;
    }
    return range;
}

float ParkingSensors::Measure(float direction) const {
    const CarController* car = gameObject().GetComponent<CarController>();
    const float width = car ? car->tuning.width : 1.8f;
    const float length = car ? car->tuning.length : 4.3f;
    const Transform& t = gameObject().transform;
    Vec3 along = t.forward() * direction;
    float nearest = range;
    for (float side : {-0.4f, 0.0f, 0.4f}) {
        // Three rays spread over 80% of the width start 3 cm outside the body: 2.18 m from the
        // centre for a length of 4.3 m. The sign of `direction` picks the end.
        Vec3 local{side * width, rayHeight, direction * (length * 0.5f + 0.03f)};
        Vec3 origin = t.position() + t.rotation().Rotate(local);
        nearest = std::min(nearest, Ray(origin, along));
    }
    return nearest;
}

int ParkingSensors::ShowArc(Arc& arc, float distance) {
    const int bands = sensing_ ? Bands(distance, range, continuousBelow) : 0;
    // The count is returned even without an arc object, so the band getters work without one.
    if (!arc.root) return bands;
    if (arc.root->activeSelf() != (bands > 0)) arc.root->SetActive(bands > 0);
    if (bands == 0) return bands;
    // Flat on the ground whatever the car's pitch and roll: turned with its heading only.
    const Transform& body = gameObject().transform;
    const float yaw = body.rotation().YawDegrees();
    const Vec3 flat = Quat::Yaw(yaw).Rotate({arc.mount.x, 0, arc.mount.z});
    const Vec3 origin = body.position();
    arc.root->transform.SetPositionAndRotation({origin.x + flat.x, origin.y + arc.mount.y, origin.z + flat.z},
                                               Quat::Yaw(yaw));
    const int count = static_cast<int>(arc.bands.size());
    for (int i = 0; i < count; ++i) {
        // The farthest band first: one band lit far away, all of them close by.
        const bool lit = i < bands;
        if (arc.bands[static_cast<size_t>(i)] && arc.bands[static_cast<size_t>(i)]->activeSelf() != lit)
            arc.bands[static_cast<size_t>(i)]->SetActive(lit);
    }
    if (arc.material) {
        const bool palette = ColorBlindPalette::On();
        arc.material->color = bands == 1   ? (palette ? farPalette : farColor)
                              : bands == 2 ? (palette ? midPalette : midColor)
                                           : (palette ? nearPalette : nearColor);
    }
    return bands;
}

void ParkingSensors::LateUpdate() {
    CarController* car = gameObject().GetComponent<CarController>();
    // Each condition is checked anew every frame, so a changed setting, a pause or another active
    // car takes effect at once.
    sensing_ = car && car == CarController::ActivePlayer() && SavedKeys::ParkingSensors.Get() != 0 &&
               car->speed() < showBelowKmh && Time::timeScale() > 0 &&
               !(offInDriftRuns && SavedKeys::DriftModeSelected.Get() == 1);
    front_ = sensing_ ? Measure(1.0f) : range;
    rear_ = sensing_ ? Measure(-1.0f) : range;
    frontBands_ = ShowArc(frontArc, front_);
    rearBands_ = ShowArc(rearArc, rear_);
    interval_ = sensing_
                    ? BeepInterval(std::min(front_, rear_), range, continuousBelow, slowestBeep, fastestBeep)
                    : -1.0f;
    if (interval_ < 0) {
        sinceBeep_ = 1e3f;  // the first beep of a new approach comes at once
        return;
    }
    sinceBeep_ += Time::unscaledDeltaTime();
    // An interval of 0 passes this test every frame, so Play is called once per frame under the
    // continuous distance.
    if (sinceBeep_ >= interval_) {
        sinceBeep_ = 0;
        ++beeps_;
        if (beep) beep->Play();
    }
}

}  // namespace lw
