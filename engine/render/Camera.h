#pragma once
// A view into the scene from its object's transform (looking along +z, y up).
// Enabled cameras on active objects render every frame, in increasing `depth`. A camera with an empty
// `targetTexture` draws on the screen (inside `viewport`); one with a target texture name draws into
// that render texture, which UI images show through the sprite name "rt:" + name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

enum class CameraClear { Sky, SolidColor, DepthOnly };

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;  // fractions of the target, origin bottom-left
};

class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color clearColor{0.53f, 0.75f, 0.95f, 1};
    ViewportRect viewport;
    std::string targetTexture;                  // empty: the screen
    int targetWidth = 512, targetHeight = 256;  // size of the render texture
    bool mirrored = false;                      // flip left-right (a rear-view mirror)
    // Moves the picture across the view without turning the camera, in halves of the view's width and
    // height (0.2 puts what was in the middle 10 % of the width to the right).
    Vec2 lensShift{0, 0};
    bool drawsUi = true;  // screen cameras: the highest-depth one is followed by the UI
};

}  // namespace lw
