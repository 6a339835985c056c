/*
 * Widens the camera's vertical angle on narrow screens, working every frame from the angle kept at
 * the start, not the current one, so the widening never builds up.
 */
#include "game/driving/HorizontalViewKeeper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace lw {

float HorizontalViewKeeper::FieldOfViewFor(float designed, float aspect, float maxFieldOfView) {
    if (aspect <= 0 || aspect >= kReferenceAspect) return designed;
    float halfWidth = std::tan(designed * 0.5f * kDegToRad) * kReferenceAspect;
    // At 4:3 a designed 60 degrees gives 2 * atan(0.577 * 1.778 / 1.333), about 75 degrees.
    float wanted = 2.0f * std::atan(halfWidth / aspect) * kRadToDeg;
    // The upper bound is raised to at least `designed`, because std::clamp is undefined with
    // reversed bounds.
    return std::clamp(wanted, designed, std::max(designed, maxFieldOfView));
}

void HorizontalViewKeeper::Start() {
    camera_ = gameObject().GetComponent<Camera>();
    if (camera_) designed_ = camera_->fieldOfView;
}

void HorizontalViewKeeper::LateUpdate() {
    if (!camera_) return;
    const Application& app = engine().app;
    float aspect = app.screenHeight > 0 ? static_cast<float>(app.screenWidth) / app.screenHeight : 0.0f;
    camera_->fieldOfView = FieldOfViewFor(designed_, aspect, maxFieldOfView);
}

}  // namespace lw
