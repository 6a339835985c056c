#pragma once
// Scrolling water: after every other per-frame step the texture offset of its material's "_MainTex" moves
// by `animRate` per second (applied while the renderer is enabled). The offset wraps within 0..1 on each
// axis, the same picture on a repeating texture, so it stays precise however long the scene runs.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace lw {

class MeshRenderer;

class WaterAnimation : public Component {
  public:
    Vec2 animRate{0.02f, 0.01f};
    Vec2 offset{0, 0};

    void Start() override;
    void LateUpdate() override;

  private:
    MeshRenderer* renderer_ = nullptr;
    MaterialPtr material_;
};

}  // namespace lw
