#pragma once
// What the "waterfront" builders share while they fill the scene, and the parts they build. Every part names
// its objects after the component fields that refer to them and wires those fields and the button
// bindings.
//
// Object tree (the names tests and console scripts use):
//   settingsHolder        Settings (the settings panel's choices)
//   controller            FunModeController, DriftModeController, DriftUIManager
//   levelsParent          "Level1".."Level42": FunModeLevel; children parkingArea, spawnPoint, environment,
//                         quay (the slab the level stands on; its open edges drop into the water)
//   cars                  every catalogue car in garage order: ParkingSystem_FunMode, CarAltitude,
//                         HitCounter;
//                         child mirrorCamera (the rear view, hidden)
//   driftArea             spawnPoint (where a drift run starts, on the yard behind the quays), driftPad,
//                         barriers, islandWest, islandEast (tyres and cones): every obstacle tagged
//                         "Obstacle"
//   harbour, mainCamera, sun, eventSystem, music, cinematic (the drift run's opening shot)
//   canvas                LanguageElements_DriftMode, Tutorial_FunMode, BackKeyPause; menu (the driving
//                         screen: drivingControlsCanvas with the pedals, gear selector and buttons and the
//                         first level's tutorial; the signs; mirrorView), hitFlash (fun mode's knock),
//                         Mirror and HitFeedback on the canvas, levelCompletedMenu, driftCompletedMenu
//                         (the drift results), notEnoughMoneyPanel, pauseMenu, settingsMenu,
//                         loadingScreen
#include <string>
#include <vector>

namespace lw {

class DriftModeController;
class DriftUIManager;
class FunModeController;
class GameObject;
class LanguageElements_DriftMode;
class Scene;
class Settings;

struct WaterfrontBuild {
    Scene* scene = nullptr;
    std::string contentDir;
    GameObject* settingsHolder = nullptr;  // carries the settings panel's component
    GameObject* controller = nullptr;
    FunModeController* fun = nullptr;
    DriftModeController* drift = nullptr;
    DriftUIManager* ui = nullptr;
    Settings* settings = nullptr;
    GameObject* canvas = nullptr;
    LanguageElements_DriftMode* labels = nullptr;
    // Gold paid for skipping a fun level.
    int skipCost = 100;
    // Each car's rear-view mirror camera, in car order.
    std::vector<GameObject*> mirrorCameras;
};

// Water, the yard with its sheds and containers, piers and boats, the light, the camera and the music.
void BuildHarbour(WaterfrontBuild& b);
// The 42 fun levels under "levelsParent", all hidden.
void BuildFunLevels(WaterfrontBuild& b);
// The drift run's opening cinematic (after the harbour, which holds the camera and the drift spawn point).
void BuildDriftOpening(WaterfrontBuild& b);
// The letterbox bars over the drift opening (on the canvas, after the driving screen).
void BuildDriftOpeningBars(WaterfrontBuild& b);
// The drift area round the drift spawn point: the asphalt pad, its lines, barriers and obstacles.
void BuildDriftArea(WaterfrontBuild& b);
// Every catalogue car under "cars", hidden, with the parts the scene's modes use.
void BuildWaterfrontCars(WaterfrontBuild& b);
// The driving screen: controls, gear selector, pedals, pause, reset and engine buttons, signs, arrow.
void BuildWaterfrontDriving(WaterfrontBuild& b);
// The drift run's displays on the driving screen (points, score and time), hidden in fun mode.
void BuildDriftRunHud(WaterfrontBuild& b);
// The fun level's completed screen.
void BuildFunCompletedScreen(WaterfrontBuild& b);
// The drift run's results, with the star rating, score, money, high score and their buttons.
void BuildDriftResultsScreen(WaterfrontBuild& b);
// Pause menu (with the skip), settings panel and the first fun level's tutorial.
void BuildWaterfrontMenus(WaterfrontBuild& b);
// The notice of a skip the gold does not cover (over the pause menu).
void BuildNotEnoughMoneyPanel(WaterfrontBuild& b);
// The loading screen (over everything).
void BuildWaterfrontLoading(WaterfrontBuild& b);

}  // namespace lw
