#pragma once
// The garage's test drive of a car the player does not own: the button plays a rewarded video and, when its
// reward arrives, the drive is counted ("CarTested_" + index) and the parking scene loads in test-drive mode
// ("SelectedLevel" -2, the car in "TestDriveCar"). Without a connection the no-connection message shows for
// two seconds instead.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class CarSelection;
class Text;

class TestDrive_Menu : public Component {
  public:
    static constexpr float kErrorSeconds = 2.0f;

    // The first one created keeps the slot.
    static inline InstanceSlot<TestDrive_Menu> Instance;

    Text* debuggerText = nullptr;
    // A test drive has been granted in this main-menu visit.
    bool rewarded = false;

    void Awake() override;
    void Start() override;

    void TestDrive();
    void TestDriveAccepted();

  private:
    CarSelection* carSelection_ = nullptr;
    // The car shown when the drive was asked for; the reward drives that car, whatever is shown when it
    // arrives (the garage still browses under the video). -1: nothing asked.
    int askedCar_ = -1;
};

}  // namespace lw
