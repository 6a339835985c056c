#pragma once
// What a driver asks of a car in one moment: pedals 0..1, steering -1 (left) .. 1 (right), the handbrake
// 0..1 and the gear selector 0..1 (at or above 0.55 drive, at or below 0.45 reverse, neutral between).

namespace lw {

struct DriveInput {
    float gas = 0;
    float brake = 0;
    float steer = 0;
    float handbrake = 0;
    float gear = 1;
};

}  // namespace lw
