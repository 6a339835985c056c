/*
 * Moves the camera round the car and then keeps it aimed there, with the end marker deciding which
 * half runs. While the marker is enabled, Update places and turns the camera; once it is off,
 * LateUpdate only turns it, until the follow camera is enabled and this component disables itself.
 */
#include "content/scenes/waterfront/DriftOpeningShots.h"

#include <cmath>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/drift/DriftModeController.h"
#include "vehicle/CarCamera.h"

namespace lw {

namespace {
constexpr float kLookHeight = 0.7f;  // the camera aims a little above the car's floor
constexpr float kBarsOutSeconds = 0.6f;
}  // namespace

void DriftOpeningShots::Start() {
    if (bars) bars->SetActive(true);
}

void DriftOpeningShots::HideBars() {
    // Calls after the bars are hidden do nothing.
    if (!bars || !bars->activeSelf()) return;
    GameObject* shown = bars;
    // Each bar leaves by its own height: the top one up, the bottom one down.
    auto away = [](RectTransform* bar, float sign) -> Tween* {
        if (!bar) return nullptr;
        // With a height of 120, a top bar at y = -60 ends at 60, just past the edge.
        return Tweens::AnchorPosY(*bar, bar->anchoredPosition.y + sign * bar->sizeDelta.y, kBarsOutSeconds)
            ->SetEase(Ease::InQuad);
    };
    away(bottomBar, -1);
    // Both slides take equally long, so the top one's end hides the pair. Without a top bar there
    // is no end to wait for.
    if (Tween* top = away(topBar, 1))
        top->OnComplete([shown] { shown->SetActive(false); });
    else
        shown->SetActive(false);
}

bool DriftOpeningShots::Focus(Vec3& at, float& heading) const {
    GameObject* car = run ? run->currentCar : nullptr;
    // Until a car exists the outputs stay untouched and callers skip the frame.
    if (!car) return false;
    at = car->transform.position();
    heading = car->transform.rotation().YawDegrees();
    return true;
}

void DriftOpeningShots::LookAtCar(Vec3 focus) {
    Vec3 dir = focus + Vec3{0, kLookHeight, 0} - camera->position();
    float across = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // Straight above or below the car the yaw is undefined, so the last rotation stays.
    if (across < 1e-4f) return;
    float yaw = std::atan2(dir.x, dir.z) * kRadToDeg;
    float pitch = std::atan2(-dir.y, across) * kRadToDeg;
    camera->SetRotation(Quat::Euler(pitch, yaw, 0));
}

void DriftOpeningShots::Update() {
    if (!camera || !marker || !marker->enabled()) return;
    Vec3 focus;
    float heading = 0;
    // Leaving before the time is added means waiting for the car doesn't use up the shot.
    if (!Focus(focus, heading)) return;
    elapsed_ += Time::deltaTime();
    // Halfway, at 2.8 of 5.6 seconds, t is 0.5: with the default values, 125 degrees from the
    // heading, radius 8.75, height 2.05.
    float t = EvaluateEase(Ease::InOutSine, Clamp01(elapsed_ / duration));
    float angle = (heading + startAngle + (endAngle - startAngle) * t) * kDegToRad;
    float radius = startRadius + (endRadius - startRadius) * t;
    float height = startHeight + (endHeight - startHeight) * t;
    camera->SetPosition(focus + Vec3{std::sin(angle) * radius, height, std::cos(angle) * radius});
    LookAtCar(focus);
    if (elapsed_ >= duration) marker->SetEnabled(false);
}

void DriftOpeningShots::LateUpdate() {
    // Running late means the camera's move from this frame's Update is already included in the
    // aim.
    if (!camera || !marker || marker->enabled()) return;
    // The run controller flies the camera to its follow place; it keeps facing the car on the way.
    if (follow && follow->enabled()) {
        SetEnabled(false);
        return;
    }
    Vec3 focus;
    float heading = 0;
    if (Focus(focus, heading)) LookAtCar(focus);
}

}  // namespace lw
