#pragma once
// The car's parking sensors: while it drives slowly, rays from the front and the rear bumper find the
// nearest solid obstacle ahead and behind (scenery whose tag holds "CityObject", which the car may touch, is
// looked through), an arc at each end shows how close it is, and a beep repeats faster as the gap closes,
// without a break under the continuous distance. Each arc is three curved bands: the farthest alone while the
// obstacle is at the edge of the range, two half way, all three close by, so the gap reads without its
// colour (which follows the colour-blind palette). Sits on a car's root beside its CarController.
// "ShowParkingSensors" 0 switches them off; a car of the drift-and-fun scene has them off in drift runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace lw {

class CarController;
class GameObject;
class SoundCue;

class ParkingSensors : public Component {
  public:
    float range = 2.0f;            // metres from the bumper
    float continuousBelow = 0.3f;  // metres: one unbroken tone below this
    float slowestBeep = 0.8f;      // seconds between beeps at the edge of the range
    float fastestBeep = 0.1f;      // ... just above the continuous distance
    float showBelowKmh = 15.0f;
    float rayHeight = 0.45f;
    // Off while "DriftModeSelected" is 1 (set on the cars of the scene that holds both fun and drift).
    bool offInDriftRuns = false;
    // One arc at each end: shown while an obstacle is in range; its bands from the farthest to the nearest
    // (their pieces share `material`, whose colour shows the distance).
    struct Arc {
        GameObject* root = nullptr;
        Vec3 mount;  // where the arc stands in the car's frame; laid flat on the ground from there
        std::vector<GameObject*> bands;
        MaterialPtr material;
    };
    Arc frontArc, rearArc;
    // The arcs' colours far, half way and close; the second set under the colour-blind palette.
    Color farColor{0.25f, 0.9f, 0.35f, 0.85f}, midColor{1.0f, 0.8f, 0.1f, 0.9f},
        nearColor{0.95f, 0.15f, 0.12f, 0.95f};
    Color farPalette{0.34f, 0.71f, 0.91f, 0.9f}, midPalette{0.94f, 0.89f, 0.26f, 0.92f},
        nearPalette{0.84f, 0.37f, 0.0f, 0.95f};
    SoundCue* beep = nullptr;

    void LateUpdate() override;

    // Seconds between beeps for an obstacle `distance` metres away: below 0 none, 0 continuous.
    static float BeepInterval(float distance, float range, float continuousBelow, float slowest,
                              float fastest);
    // How many bands show for an obstacle `distance` metres away: 0 out of range, 1 in its outer half, 2 down
    // to a fifth of it above the continuous distance, 3 below.
    static int Bands(float distance, float range, float continuousBelow);
    // The nearest solid obstacle from the bumper along the car's forward (+1) or backward (-1) direction;
    // `range` or more when there is none within it.
    float Measure(float direction) const;

    float front() const { return front_; }
    float rear() const { return rear_; }
    float interval() const { return interval_; }
    int beeps() const { return beeps_; }
    int frontBands() const { return frontBands_; }
    int rearBands() const { return rearBands_; }
    bool sensing() const { return sensing_; }

  private:
    float Ray(Vec3 origin, Vec3 direction) const;
    int ShowArc(Arc& arc, float distance);
    float front_ = 0, rear_ = 0, interval_ = -1, sinceBeep_ = 0;
    int beeps_ = 0, frontBands_ = 0, rearBands_ = 0;
    bool sensing_ = false;
};

}  // namespace lw
