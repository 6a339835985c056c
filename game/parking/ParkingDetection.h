#pragma once
// The parking detection shared by the parking scene's cars and the fun-mode cars of the "waterfront" scene:
// classifies, every frame, how the car stands in the parking area now offered (idle, park better, slow
// down, ready), drives the area texture and the signs from that, and counts one parking when the car has
// stood ready with the gear selector in its middle band long enough. The two detections differ only in who
// owns the signs, the gear selector and the area texture, whom the count reports to and when the detection
// switches itself off; they answer those through the hooks below.
#include "engine/core/Component.h"

namespace lw {

class CarController;
class GameObject;

class ParkingDetection : public Component {
  public:
    // The gear selector's middle band (both ends included) and the detection's timings (real seconds).
    static constexpr float kGearBandLow = 0.45f;
    static constexpr float kGearBandHigh = 0.55f;
    static constexpr float kStoppedSpeed = 1.0f;
    static constexpr float kArrowDelaySeconds = 0.2f;
    static constexpr float kGearCheckDelaySeconds = 0.5f;
    static constexpr float kCountDelaySeconds = 0.5f;
    static constexpr float kParkingFlagSeconds = 0.2f;

    enum class State { Idle, ParkBetter, SlowDown, Ready, Holding };
    enum class AreaTexture { Normal, InProgress, Completed };

    bool isInside = false;
    bool isHitting1 = false;
    bool isHitting2 = false;
    bool isHitting3 = false;
    bool isHitting4 = false;
    bool isHittingAll = false;
    bool isParking = false;
    bool parkingCanBeCompleted = false;
    CarController* carController = nullptr;
    // When zero or more, the speed the detection uses instead of the controller's (tools and tests).
    float speedOverride = -1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

    // The state of the last frame step (Holding: a count happened less than 0.2 s ago and the car is
    // outside).
    State state() const { return state_; }
    static bool InGearBand(float value) { return value >= kGearBandLow && value <= kGearBandHigh; }

  protected:
    struct Signs {
        GameObject* matchBetter = nullptr;
        GameObject* slowDownSign = nullptr;
        GameObject* parkingCanBeCompletedSign = nullptr;
        GameObject* arrow = nullptr;
    };
    // Whether the detection switches itself off before its first frame (it still looks up its partners).
    virtual bool SwitchesOff() const = 0;
    // Finds the objects the hooks below use.
    virtual void LookUpPartners() = 0;
    virtual Signs CurrentSigns() const = 0;
    // The gear selector's value; below 0 when there is none.
    virtual float GearValue() const = 0;
    virtual void SetAreaTexture(AreaTexture texture) = 0;
    // One counted parking; false when its receiver refuses it (the car then stays as it stands).
    virtual bool ReportParking() = 0;

  private:
    void SetFlags(GameObject& other, bool on);
    float Speed() const;
    void GearCheck();
    void Count();
    State state_ = State::Idle;
};

}  // namespace lw
