#pragma once
// The parking scene's controller: places the chosen car at its spawn marker, decides whether the level is
// timed, counts the parked areas and turns a finished parking or a failure into the calls that end the
// level. Lives on "_LevelController" beside UIController and Timer.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class DisplayCrash;
class GameObject;
class LevelDetection;
class Scrollbar;

class LevelController : public Component {
  public:
    static inline InstanceSlot<LevelController> Instance;

    // Seconds, real time, during which a further counted parking is ignored.
    static constexpr float kParkingLockSeconds = 5.0f;

    GameObject* levels = nullptr;
    GameObject* cars = nullptr;
    GameObject* freeModeSpawnTransform = nullptr;
    GameObject* testDriveSpawnTransform = nullptr;
    GameObject* timeDisplayer = nullptr;
    bool timeMode = false;
    bool stopTimer = false;
    LevelDetection* levelDetection = nullptr;
    Scrollbar* gearBox = nullptr;
    int completedParkings = 0;
    GameObject* currentCar = nullptr;
    DisplayCrash* crashDisplayer = nullptr;
    bool canIncreaseParkingArea = true;

    void Awake() override;
    void Start() override;

    // Shows the chosen car and moves it onto the marker.
    void SpawnCar(GameObject* spawnTransform);
    // Counts a parking unless the lock after the previous one is on (or no level is set up); returns
    // whether it counted.
    bool ParkingCompleted();
    void GameOver();
};

}  // namespace lw
