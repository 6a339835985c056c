#pragma once
// Something drawn on a canvas (an image or a text): a colour and whether it takes touches.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    // Touches on its rectangle land here (and go to the nearest pointer handler at or above it).
    bool raycastTarget = true;

    // color.a times the alpha of every canvas group above (what is actually drawn).
    float EffectiveAlpha() const;
    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace lw
