/*
 * Each frame LateUpdate decides whether the lines are wanted, switches the segments to match, and
 * only then recolours and places them. Lay asks GuidePath for the path of one front or rear corner
 * in the car's frame, then turns it by the car's heading and stretches one segment between each
 * pair of neighbouring points.
 */
#include "game/guidance/GuideLines.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/guidance/ColorBlindPalette.h"
#include "game/guidance/GuidePath.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {
constexpr float kLift = 0.03f;  // above the ground and its markings
}

void GuideLines::LateUpdate() {
    CarController* car = gameObject().GetComponent<CarController>();
    bool on = car && car == CarController::ActivePlayer() && SavedKeys::GuideLines.Get() != 0 &&
              !(offInDriftRuns && SavedKeys::DriftModeSelected.Get() == 1);
    if (on) {
        // Rolling backwards counts as reversing even in a forward gear; the -0.3 threshold keeps a
        // tiny backward creep at standstill from swapping the lines to the rear.
        reversing_ = car->gearMode() == GearMode::Reverse || car->forwardSpeed() < -0.3f;
        on = reversing_ || car->speed() < showBelowKmh;
    }
    Show(on);
    if (!on) return;
    ApplyPalette();
    Lay(leftSegments, -1.0f, car->steerAngle());
    Lay(rightSegments, 1.0f, car->steerAngle());
}

void GuideLines::ApplyPalette() {
    const int palette = ColorBlindPalette::On() ? 1 : 0;
    // palette_ starts at -1, which matches neither 0 nor 1, so the first call always colours the
    // materials; later ones write only on a change.
    if (palette == palette_) return;
    palette_ = palette;
    for (const Tint& t : tints)
        if (t.material) t.material->color = palette ? t.palette : t.normal;
}

void GuideLines::Show(bool on) {
    // shown_ starts false, so a first Show(false) touches nothing: the segments must be inactive
    // when the scene builds them.
    if (on == shown_) return;
    shown_ = on;
    for (GameObject* s : leftSegments)
        if (s) s->SetActive(on);
    for (GameObject* s : rightSegments)
        if (s) s->SetActive(on);
}

void GuideLines::Lay(std::vector<GameObject*>& segments, float side, float steerAngle) {
    if (segments.empty()) return;
    CarController* car = gameObject().GetComponent<CarController>();
    const CarTuning& t = car->tuning;
    Vec3 corner{side * t.width * 0.5f, kLift, (reversing_ ? -0.5f : 0.5f) * t.length};
    float distance = reversing_ ? -pathLength : pathLength;
    // n segments need n + 1 points, as neighbours share one: 8 segments over 4 metres take 9
    // points, about half a metre apart.
    std::vector<Vec3> points =
        GuidePath::Sweep(corner, t.wheelbase, steerAngle, distance, static_cast<int>(segments.size()) + 1);
    // The lines lie flat on the ground under the car whatever its pitch and roll on the springs: the path
    // turns with the car's heading only (a pitched frame would push the far end into the ground).
    const Transform& body = gameObject().transform;
    const float yaw = body.rotation().YawDegrees();
    const Quat heading = Quat::Yaw(yaw);
    const Vec3 origin = body.position();
    for (size_t i = 0; i < segments.size(); ++i) {
        GameObject* s = segments[i];
        if (!s) continue;
        Vec3 a = points[i], b = points[i + 1];
        Vec3 d = b - a;
        float length = std::sqrt(d.x * d.x + d.z * d.z);
        Vec3 mid = (a + b) * 0.5f;
        Vec3 flat = heading.Rotate({mid.x, 0, mid.z});
        s->transform.SetPositionAndRotation({origin.x + flat.x, origin.y + mid.y, origin.z + flat.z},
                                            Quat::Yaw(yaw + std::atan2(d.x, d.z) / kDegToRad));
        s->transform.localScale = {1.0f, 1.0f, length};
    }
}

}  // namespace lw
