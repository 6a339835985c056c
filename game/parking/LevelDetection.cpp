/*
 * Sets up the selected level under the level holder and steps through its parking areas. Awake
 * leaves free mode and test drive without a level; otherwise SetUpLevel activates one level object
 * and its first area and notes its spawn marker. Each parking that LevelController accepts leads
 * to SetTheNextParkingAreaActive, which moves on by one area or, after the last, calls
 * LevelCompleted. currentParkingArea is shared: the area texture is set on it and the accuracy
 * record reads it.
 */
#include "game/parking/LevelDetection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/guidance/AccuracyStars.h"
#include "game/guidance/ColorBlindPalette.h"
#include "game/parking/LevelController.h"
#include "game/parking/ParkingAreas.h"
#include "game/parking/ParkingVehicleSettings.h"
#include "game/parking/UIController.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void LevelDetection::SetDebugText(std::string_view text) {
    if (debugger) debugger->SetText(text);
}

void LevelDetection::Awake() {
    // SetUpLevel picks the level from this object's children, so this has to be set first.
    levels = &gameObject();
    ParkingVehicleSettings::DisableSkidMarks();
    int selected = SavedKeys::SelectedLevel.Get();
    if (selected == -1 || selected == -2) {
        if (uiController && uiController->crash_parkingAreaDisplayer)
            uiController->crash_parkingAreaDisplayer->SetActive(false);
        return;
    }
    if (enableTesting) {
        // Saved as the selected level because LevelController::Start and LevelCompleted read the
        // key again; timed mode and the unlocked level then follow the test level.
        SavedKeys::SelectedLevel.Set(levelTest);
        SetUpLevel(levelTest);
    } else {
        SetDebugText("Creating the level.");
        SetUpLevel(selected);
    }
}

void LevelDetection::SetUpLevel(int n) {
    // Levels count from 1 and children from 0, so level 21 is child 20. For 0 or less the method
    // returns before it touches the other levels, and spawnPoint stays unset.
    GameObject* level = n >= 1 ? levels->child(static_cast<size_t>(n - 1)) : nullptr;
    if (!level) {
        Log::Error("Level " + std::to_string(n) + " is not in the level holder; no level was set up.");
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) analytics->LevelProgressStart(n);
    for (size_t i = 0; i < levels->childCount(); ++i) levels->child(i)->SetActive(false);
    level->SetActive(true);
    currentLevel = level;

    parkingAreasController = level->GetComponent<ParkingAreas>();
    if (parkingAreasController) {
        auto& areas = parkingAreasController->parkingAreas;
        // Only area 0 is shown, in step with currentParkingAreaNumber, which starts at 0.
        for (size_t i = 0; i < areas.size(); ++i)
            if (areas[i]) areas[i]->SetActive(i == 0);
        currentParkingArea = areas.empty() ? nullptr : areas[static_cast<size_t>(currentParkingAreaNumber)];
    }
    // The marker is the second child by position, so reordering a level's children changes where
    // the car starts.
    spawnPoint = level->child(1);
}

void LevelDetection::ChangeParkingAreaSprite(const std::string& texture) {
    if (!currentParkingArea) return;
    auto* renderer = currentParkingArea->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    // The comparison below needs the name after the palette's mapping, since that is the name the
    // material holds.
    const std::string shown = ColorBlindPalette::AreaTexture(texture);
    // Set only on a change: the detection asks every frame.
    if (renderer->material->mainTexture != shown) renderer->material->SetTexture("_MainTex", shown);
}

void LevelDetection::SetTheNextParkingAreaActive() {
    if (!parkingAreasController) return;
    auto& areas = parkingAreasController->parkingAreas;
    int k = currentParkingAreaNumber;
    int count = static_cast<int>(areas.size());
    SetDebugText("CurrentParkingAreaNumber: " + std::to_string(k) +
                 " ParkingAreasLength: " + std::to_string(count));
    if (k >= 0 && k < count && areas[static_cast<size_t>(k)]) areas[static_cast<size_t>(k)]->SetActive(false);

    LevelController* lc = LevelController::Instance.Get();
    // With three areas, k 0 and 1 move on to the next area; at k 2 the level is won if
    // completedParkings reads 3.
    if (k < count - 1) {
        ++currentParkingAreaNumber;
        if (uiController) {
            if (uiController->matchBetter) uiController->matchBetter->SetActive(false);
            if (uiController->parkingCanBeCompletedSign)
                uiController->parkingCanBeCompletedSign->SetActive(false);
        }
        // Changes at once, while the area's object appears only after the delay; the callback
        // reads the member when it fires.
        currentParkingArea = areas[static_cast<size_t>(k + 1)];
        Tweens::DelayedCall(
            *this, kNextAreaDelaySeconds,
            [this] {
                if (currentParkingArea) currentParkingArea->SetActive(true);
            },
            true);
        SetDebugText("Move to next parking area");
        Log::Info("YOU COMPLETED THE " + std::to_string(k + 1) + ". PARKING AREA");
    } else if (lc && lc->completedParkings == count) {
        LevelCompleted();
    } else {
        SetDebugText("Parking can not be completed.");
        Log::Info("Parking couldn't be completed.");
    }
}

void LevelDetection::LevelCompleted() {
    if (LevelController* lc = LevelController::Instance.Get()) lc->stopTimer = true;
    int level = SavedKeys::SelectedLevel.Get();
    SetDebugText("LEVEL_COMPLETED (LEVEL DETECTION), " + std::to_string(level));
    Log::Info("LEVEL_COMPLETED");
    if (AccuracyStars* accuracy = AccuracyStars::Instance.Get()) accuracy->LevelWon(level);
    if (uiController) uiController->LevelCompleted();
    // Winning level 7 marks level 8 as open.
    SavedKeys::LevelOpen(level + 1).Set(1);
}

}  // namespace lw
