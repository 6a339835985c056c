#pragma once
// A listener on the driving input of the active player car, called once per physics step with the input
// the car is about to apply. It may read it (a recording) or replace it (a playback, an autopilot). One
// tap at a time; whoever installs it removes it before it goes away.
#include "vehicle/DriveInput.h"

namespace lw {

class CarController;

class DriveInputTap {
  public:
    virtual ~DriveInputTap() = default;
    virtual void OnPlayerInput(CarController& car, DriveInput& input) = 0;

    static DriveInputTap* Current() { return Slot(); }
    static void Install(DriveInputTap* tap) { Slot() = tap; }
    static void Remove(DriveInputTap* tap) {
        if (Slot() == tap) Slot() = nullptr;
    }

  private:
    static DriveInputTap*& Slot() {
        static DriveInputTap* tap = nullptr;
        return tap;
    }
};

}  // namespace lw
