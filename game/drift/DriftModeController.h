#pragma once
// The drift run of the "waterfront" scene: drift handling for the vehicle controller, the selected car at
// the spawn point, the opening cinematic and camera move, the run's timer and its end. The scene holds
// it in fun mode too, where it only gets the driving screen ready.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace lw {

class Animator;
class CarCamera;
class DriftSystem;
class GameObject;
class Text;
class Transform;

class DriftModeController : public Component {
  public:
    static inline InstanceSlot<DriftModeController> Instance;

    GameObject* cars = nullptr;  // children: the drivable cars in the garage's order
    GameObject* spawnPoint = nullptr;
    GameObject* currentCar = nullptr;
    GameObject* currentScoreDisplayer = nullptr;
    Text* currentDriftText = nullptr;
    Text* totalDriftText = nullptr;
    Text* multiplierText = nullptr;
    Text* timerText = nullptr;
    bool timerStarted = false;
    bool isGameOver = false;
    bool stopTimer = false;
    int time = 120;
    int driftWaitTime = 2;
    float x2Threshold = 1, x3Threshold = 2, x4Threshold = 4, x5Threshold = 10;
    bool enableShakeEffect = true;
    float duration = 3, strength = 20;
    int vibrato = 2;
    float randomness = 40;
    DriftSystem* carDrifter = nullptr;
    GameObject* menu = nullptr;  // the driving screen
    Animator* cinematicanimator = nullptr;
    Animator* cameraanimator = nullptr;
    CarCamera* camera = nullptr;
    Transform* cameratransform = nullptr;
    bool iscameraenabled = true;
    Vec3 targetposition{};
    float süre = 3;                     // seconds of the opening camera move
    Component* targetscript = nullptr;  // switched off by the cinematic when it has played
    GameObject* startorkillbutton = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Places and shows the selected car at the marker and makes it the scored, followed car.
    void SpawnCar(GameObject* spawnTransform);
    // Time is up: called by the car's scoring.
    void GameOver();

    static bool DriftModeSelected();

  private:
    void OpeningSequence();
    void FinishOpening();
    bool driftMode_ = false;  // "DriftModeSelected" when the scene was created
    bool cameraMoveDone_ = false;
};

}  // namespace lw
