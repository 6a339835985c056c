#pragma once
// Chooses the level object for the level being played, offers its parking areas one at a time in their
// stored order, and declares the level won when the last one is parked. Sits on the level holder.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class GameObject;
class LevelController;
class ParkingAreas;
class Text;
class UIController;

class LevelDetection : public Component {
  public:
    // Real seconds between a counted parking and the next area appearing.
    static constexpr float kNextAreaDelaySeconds = 0.2f;

    Text* debugger = nullptr;
    int currentParkingAreaNumber = 0;
    bool enableTesting = false;
    int levelTest = 1;
    // Area textures: idle, badly placed, inside.
    std::string normal = "parking_normal";
    std::string inProgress = "parking_inprogress";
    std::string completed = "parking_completed";
    GameObject* currentLevel = nullptr;
    GameObject* currentParkingArea = nullptr;
    GameObject* spawnPoint = nullptr;
    UIController* uiController = nullptr;
    LevelController* levelController = nullptr;
    ParkingAreas* parkingAreasController = nullptr;
    GameObject* levels = nullptr;

    void Awake() override;

    void ChangeParkingAreaSprite(const std::string& texture);
    void SetTheNextParkingAreaActive();
    void LevelCompleted();

  private:
    void SetUpLevel(int n);
    void SetDebugText(std::string_view text);
};

}  // namespace lw
