#pragma once
// The car's parking sensors: while it drives slowly, rays from the front and the rear bumper find the
// nearest solid obstacle ahead and behind (scenery whose tag holds "CityObject", which the car may touch, is
// looked through), an arc at each end shows how close it is, and a beep repeats faster as the gap closes,
// without a break under the continuous distance. Sits on a car's root beside its CarController.
// "ShowParkingSensors" 0 switches them off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class CarController;
class GameObject;
class MeshRenderer;
class SoundCue;

class ParkingSensors : public Component {
  public:
    float range = 2.0f;            // metres from the bumper
    float continuousBelow = 0.3f;  // metres: one unbroken tone below this
    float slowestBeep = 0.8f;      // seconds between beeps at the edge of the range
    float fastestBeep = 0.1f;      // ... just above the continuous distance
    float showBelowKmh = 15.0f;
    float rayHeight = 0.45f;
    // The arcs (their renderer's colour shows the distance) and the beep.
    MeshRenderer* frontArc = nullptr;
    MeshRenderer* rearArc = nullptr;
    SoundCue* beep = nullptr;

    void LateUpdate() override;

    // Seconds between beeps for an obstacle `distance` metres away: below 0 none, 0 continuous.
    static float BeepInterval(float distance, float range, float continuousBelow, float slowest,
                              float fastest);
    // The nearest solid obstacle from the bumper along the car's forward (+1) or backward (-1) direction;
    // `range` or more when there is none within it.
    float Measure(float direction) const;

    float front() const { return front_; }
    float rear() const { return rear_; }
    float interval() const { return interval_; }
    int beeps() const { return beeps_; }
    bool sensing() const { return sensing_; }

  private:
    float Ray(Vec3 origin, Vec3 direction) const;
    void ShowArc(MeshRenderer* arc, float distance);
    float front_ = 0, rear_ = 0, interval_ = -1, sinceBeep_ = 0;
    int beeps_ = 0;
    bool sensing_ = false;
};

}  // namespace lw
