#include "game/guidance/ParkingSensors.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/SoundCue.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {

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
    float t = (distance - continuousBelow) / std::max(range - continuousBelow, 1e-3f);
    return LerpF(fastest, slowest, t);
}

float ParkingSensors::Ray(Vec3 origin, Vec3 direction) const {
    PhysicsWorld* world = PhysicsWorld::Of(engine());
    if (!world) return range;
    float travelled = 0;
    for (int i = 0; i < 6 && travelled < range; ++i) {
        RaycastHit hit;
        if (!world->Raycast(origin, direction, range - travelled, &hit)) return range;
        if (!LookedThrough(hit.gameObject(), gameObject())) return travelled + hit.distance;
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
        Vec3 local{side * width, rayHeight, direction * (length * 0.5f + 0.03f)};
        Vec3 origin = t.position() + t.rotation().Rotate(local);
        nearest = std::min(nearest, Ray(origin, along));
    }
    return nearest;
}

void ParkingSensors::ShowArc(MeshRenderer* arc, float distance) {
    if (!arc) return;
    bool near = sensing_ && distance < range;
    if (arc->gameObject().activeSelf() != near) arc->gameObject().SetActive(near);
    if (!near || !arc->material) return;
    // Green far, yellow half way, red close.
    float t = Clamp01((distance - continuousBelow) / std::max(range - continuousBelow, 1e-3f));
    Color c = t > 0.5f ? Color{0.25f, 0.9f, 0.35f, 0.8f}
                       : (t > 0.2f ? Color{1.0f, 0.8f, 0.1f, 0.85f} : Color{0.95f, 0.15f, 0.12f, 0.9f});
    arc->material->color = c;
}

void ParkingSensors::LateUpdate() {
    CarController* car = gameObject().GetComponent<CarController>();
    sensing_ = car && car == CarController::ActivePlayer() && SavedKeys::ParkingSensors.Get() != 0 &&
               car->speed() < showBelowKmh && Time::timeScale() > 0;
    front_ = sensing_ ? Measure(1.0f) : range;
    rear_ = sensing_ ? Measure(-1.0f) : range;
    ShowArc(frontArc, front_);
    ShowArc(rearArc, rear_);
    interval_ = sensing_
                    ? BeepInterval(std::min(front_, rear_), range, continuousBelow, slowestBeep, fastestBeep)
                    : -1.0f;
    if (interval_ < 0) {
        sinceBeep_ = 1e3f;  // the first beep of a new approach comes at once
        return;
    }
    sinceBeep_ += Time::unscaledDeltaTime();
    if (sinceBeep_ >= interval_) {
        sinceBeep_ = 0;
        ++beeps_;
        if (beep) beep->Play();
    }
}

}  // namespace lw
