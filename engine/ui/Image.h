#pragma once
// A picture on a canvas, optionally filled only in part (progress bars, radial timers).
#include <string>

#include "engine/ui/Graphic.h"

namespace lw {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;  // empty: a plain rectangle in `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: start corner/side
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // 0..1, drawn when type is Filled
    bool preserveAspect = false;

    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
};

}  // namespace lw
