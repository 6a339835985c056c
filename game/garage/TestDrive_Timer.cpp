/*
 * Counts a test drive down against the time since the level loaded and ends it once. Start decides
 * from the saved level whether this component acts at all; outside a test drive Update returns at
 * once. When the time runs out, EndDrive sets the flag that stops further updates, hides the
 * controls and fades in the end panel.
 */
#include "game/garage/TestDrive_Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/parking/UIController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

std::string TestDrive_Timer::CountdownText(float secondsLeft) {
    // To the nearest second: a fresh drive of 24 s reads 00:24 for its first half second.
    const int whole = secondsLeft > 0 ? static_cast<int>(std::lround(secondsLeft)) : 0;
    char text[32];
    // The leading 0 is fixed text, so minutes fill two digits only below ten minutes: 75 gives
    // 01:15.
    std::snprintf(text, sizeof text, "0%d:%02d", whole / 60, whole % 60);
    return text;
}

void TestDrive_Timer::Start() {
    testDriveMode_ = SavedKeys::SelectedLevel.Get() == -2;
    Show(timer, testDriveMode_);
    if (testDrive_Text) testDrive_Text->gameObject().SetActive(testDriveMode_);
    if (!testDriveMode_) return;
    Show(topPanel, false);
    Show(levelTimer, false);
    // startTime itself is lowered because Update counts from it. Car index 3 gets 30 - 2 * 3 = 24
    // seconds.
    startTime -= kSecondsPerCarIndex * static_cast<float>(SavedKeys::TestDriveCar.Get());
    timeLeft = startTime;
    if (timerText) timerText->SetText(CountdownText(timeLeft));
}

void TestDrive_Timer::Update() {
    if (!testDriveMode_ || testDriveEnded) return;
    // Taken from the level clock rather than summed from frame steps, so no rounding error builds
    // up.
    timeLeft = startTime - Time::timeSinceLevelLoad();
    if (timeLeft <= 0) {
        if (timerText) timerText->SetText("00:00");
        EndDrive();
        return;
    }
    if (timerText) timerText->SetText(CountdownText(timeLeft));
}

void TestDrive_Timer::EndDrive() {
    testDriveEnded = true;
    Show(drivingControlsCanvas, false);
    if (!endMenu) return;
    endMenu->SetActive(true);
    if (auto* group = endMenu->GetComponent<CanvasGroup>()) {
        // Set to transparent first, so the fade starts from nothing.
        group->alpha = 0;
        Tweens::Fade(*group, 1.0f, kEndFadeSeconds)->SetEase(Ease::Linear);
    }
}

void TestDrive_Timer::MainMenu() {
    Time::SetTimeScale(1);
    if (UIController* ui = UIController::Instance.Get()) ui->ChangeScene(1);
}

}  // namespace lw
