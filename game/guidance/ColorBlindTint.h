#pragma once
// Recolours a few UI graphics under the colour-blind palette: each swatch keeps the colour it was built with
// and the one it takes while "ColorBlindPalette" is 1 (its alpha stays as other code sets it). The driving
// signs carry one, so that "park better", "slow down" and "ready" stand apart without red against green.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class Graphic;

class ColorBlindTint : public Component {
  public:
    struct Swatch {
        Graphic* graphic = nullptr;
        Color normal;
        Color palette;
    };
    std::vector<Swatch> swatches;

    // A graphic whose present colour is its normal one.
    void Add(Graphic* graphic, Color palette);

    void OnEnable() override;
    void LateUpdate() override;

    // 1 palette colours shown, 0 normal ones, -1 not yet applied.
    int applied() const { return applied_; }

  private:
    void Apply();
    int applied_ = -1;
};

}  // namespace lw
