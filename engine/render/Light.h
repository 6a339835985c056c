#pragma once
// A light in the scene. The renderer uses the first enabled directional light on an active object as
// the sun: its object's +z is the direction the light travels.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.6f;  // 0 = no darkening, 1 = black shadows
    float range = 10;             // point lights
};

}  // namespace lw
