#pragma once
// Steering that follows where the player points it at a limited speed, as a driver's hands turn a wheel:
// away from the centre at `outRate` of full lock per second, back towards the centre at `returnRate`. Keys
// aim at full lock or the centre; a stick aims at its deflection.
namespace lw {

class SteeringRamp {
  public:
    float outRate = 2.1f;     // full lock in about half a second
    float returnRate = 2.1f;  // towards the centre (a step that would cross it stops there)

    // One step of `dt` seconds towards `target` (-1..1); the new value.
    float Step(float target, float dt);
    float value() const { return value_; }
    void Reset() { value_ = 0; }

  private:
    float value_ = 0;
};

}  // namespace lw
