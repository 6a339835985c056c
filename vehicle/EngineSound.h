#pragma once
// The car's engine note: drives an audio source (a looping "engine" clip) from the car's controller. It
// plays while this car is the active player car, its engine runs, the game is not paused and the game lets
// sounds be heard; the pitch follows the revs and the volume rises a little with speed.
#include <functional>

#include "engine/core/Component.h"

namespace lw {

class AudioSource;
class CarController;

class EngineSound : public Component {
  public:
    // Set by the scene builder: the car and the source that sings for it.
    CarController* car = nullptr;
    AudioSource* source = nullptr;

    // Whether the game lets sounds be heard (its sound setting); unset: always.
    static inline std::function<bool()> audible;

    void LateUpdate() override;
    void OnDisable() override;

    // The note for these revs and speed (km/h).
    static float PitchFor(float rpm);
    static float VolumeFor(float speedKmh);
};

}  // namespace lw
