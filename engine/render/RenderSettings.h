#pragma once
// Scene-wide look: sky gradient, ambient light and fog. The renderer uses the first enabled one on an
// active object of the scene, or these defaults when the scene has none.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class RenderSettings : public Component {
  public:
    Color skyTop{0.30f, 0.56f, 0.92f, 1};
    Color skyHorizon{0.80f, 0.90f, 0.98f, 1};
    Color groundColor{0.55f, 0.60f, 0.55f, 1};  // below the horizon and the hemisphere's lower half
    Color ambientSky{0.58f, 0.64f, 0.74f, 1};
    Color ambientGround{0.38f, 0.36f, 0.33f, 1};
    bool fog = true;
    Color fogColor{0.80f, 0.89f, 0.97f, 1};
    float fogStart = 60;
    float fogEnd = 260;
};

}  // namespace lw
