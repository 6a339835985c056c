#pragma once
// The garage: browse the cars one at a time with their price and three performance bars, buy one with money
// or gold through the confirmation panel, and choose the car every driving mode spawns. Its start-up also
// runs the game's first-play set-up of the saved data (balances, open levels, controls, the first car).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/garage/Car.h"

namespace lw {

class Button;
class CarInfoGiver;
class GameObject;
class Image;
class LevelSystem;
class MenuController;
class Slider;
class Text;

class CarSelection : public Component {
  public:
    static constexpr float kBarSeconds = 1.0f;

    GameObject* carsObject = nullptr;
    std::vector<GameObject*> cars;
    int currentCar = 0;
    int defaultMoney = 78200;
    int defaultGold = 3400;
    Text* price = nullptr;
    Slider* acceleration = nullptr;
    Slider* maxSpeed = nullptr;
    Slider* brakePower = nullptr;
    Button* purchaseButton = nullptr;
    Button* selectButton = nullptr;
    Button* customizeButton = nullptr;
    Button* testDriveButton = nullptr;
    Text* testDrive = nullptr;
    Text* selectCarText = nullptr;
    Image* goldIcon = nullptr;
    Image* moneyIcon = nullptr;
    GameObject* customizationMenu = nullptr;
    GameObject* warningPanel = nullptr;
    Image* greyPanel = nullptr;
    Text* warningText = nullptr;
    Text* price_warning = nullptr;
    Image* money_warning = nullptr;
    Image* gold_Warning = nullptr;
    Button* button_Purchase = nullptr;
    CarPtr targetCar;
    bool warning = false;

    // Scene bindings that follow the shown car (the body-class label) listen here; run after every change.
    UiEvent<> onCarChanged;

    void Start() override;
    void Update() override;

    void ShowCurrentCar();
    void HideCars();
    void ShowSelectedCar();
    void ChangeCar(std::string_view direction);
    void SelectCar();
    void ShowWarningPanel(std::string_view type);
    void Answer(std::string_view answer);
    void Purchase();
    void CheckCarStatus();
    // The garage's back: closes the open sub-panel, innermost first (the paint menu's purchase pop-up, the
    // paint menu as its own back button does, the purchase confirmation as its "No" does). Returns false
    // when none was open and the garage itself may be left.
    bool CloseSubPanel();

    // The entry of the car object at an index (null when there is none).
    CarInfoGiver* InfoAt(int index) const;
    CarPtr CarAt(int index) const;

  private:
    void RebuildCars();
    void FirstPlay();
    void UpdateCarInformation();
    void GlideBars(float dt);
    bool PaintMenuOpen() const;
    int OwnedFlag() const;
    const IntFamilyKey& TestedKey(int index);
    bool InGarage() const;

    MenuController* menuController = nullptr;
    LevelSystem* levelSystem = nullptr;
    float accelerationTarget = 0, maxSpeedTarget = 0, brakePowerTarget = 0;
    std::vector<IntFamilyKey> testedKeys_;
    char buffer_[96] = {};
};

}  // namespace lw
