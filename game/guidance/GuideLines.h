#pragma once
// The car's guide lines: while it drives slowly or in reverse, two lines on the ground as wide as the car
// show where its corners go with the steering as it stands, ahead from the front bumper or back from the
// rear one. Sits on a car's root beside its CarController; the segments are children of the car, built by
// the scene. "ShowGuideLines" 0 switches them off; a car of the drift-and-fun scene has them off in drift
// runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace lw {

class CarController;
class GameObject;

class GuideLines : public Component {
  public:
    // Shown below this speed (km/h), and at any speed in reverse.
    float showBelowKmh = 15.0f;
    // How far along the path the lines reach (metres).
    float pathLength = 4.0f;
    // Off while "DriftModeSelected" is 1 (set on the cars of the scene that holds both fun and drift).
    bool offInDriftRuns = false;
    // The two lines' segments, near to far; each is a box one metre long on its z axis.
    std::vector<GameObject*> leftSegments;
    std::vector<GameObject*> rightSegments;
    // The segments' colours (near red, then yellow, far green) and those of the colour-blind palette.
    struct Tint {
        MaterialPtr material;
        Color normal, palette;
    };
    std::vector<Tint> tints;

    void LateUpdate() override;

    bool shown() const { return shown_; }
    bool reversing() const { return reversing_; }

  private:
    void Show(bool on);
    void Lay(std::vector<GameObject*>& segments, float side, float steerAngle);
    void ApplyPalette();
    bool shown_ = false;
    int palette_ = -1;
    bool reversing_ = false;
};

}  // namespace lw
