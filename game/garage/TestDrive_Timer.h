#pragma once
// The test drive in the driving scene: idle unless "SelectedLevel" is -2. Then the level's own timer and top
// panel go, and a countdown of `startTime` minus 2 seconds per car index runs; at zero the driving controls
// disappear and the end panel fades in, with its button back to the main menu.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class Text;

class TestDrive_Timer : public Component {
  public:
    static constexpr float kSecondsPerCarIndex = 2.0f;
    static constexpr float kEndFadeSeconds = 1.0f;

    GameObject* timer = nullptr;
    GameObject* topPanel = nullptr;
    GameObject* levelTimer = nullptr;
    Text* timerText = nullptr;
    float startTime = 30;
    float timeLeft = 0;
    bool testDriveEnded = false;
    GameObject* endMenu = nullptr;  // with a CanvasGroup, faded in at the end
    GameObject* drivingControlsCanvas = nullptr;
    Text* testDrive_Text = nullptr;

    void Start() override;
    void Update() override;

    void MainMenu();

    // "0" + whole minutes + ":" + seconds in two digits, to the nearest second: 25 s shows 00:25, 7.2 s
    // shows 00:07, 89.6 s shows 01:30.
    static std::string CountdownText(float secondsLeft);

  private:
    void EndDrive();
    bool testDriveMode_ = false;
};

}  // namespace lw
