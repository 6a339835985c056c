/*
 * Advances a texture offset by the frame time, wraps it and hands it to the material found at
 * start. The offset moves on even while the renderer is disabled.
 */
#include "game/guidance/WaterAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace lw {

namespace {
// Keeps the fraction: 1.25 becomes 0.25 and -0.25 becomes 0.75, so negative rates work too.
float Wrap01(float v) {
    v -= std::floor(v);
    return v >= 1.0f ? 0.0f : v;  // a tiny negative value floors to -1 and would give exactly 1
}
}  // namespace

void WaterAnimation::Start() {
    renderer_ = gameObject().GetComponent<MeshRenderer>();
    if (renderer_) material_ = renderer_->material;
}

void WaterAnimation::LateUpdate() {
    const float dt = Time::deltaTime();
    offset = {Wrap01(offset.x + dt * animRate.x), Wrap01(offset.y + dt * animRate.y)};
    if (renderer_ && renderer_->enabled() && material_) material_->SetTextureOffset("_MainTex", offset);
}

}  // namespace lw
