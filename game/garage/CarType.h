#pragma once
// The body-class label of the shown car ("SEDAN", "SUV", ...). Set once before its first frame; the scene
// binds ChangeText to the garage's car changes so the label follows the browsing.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class CarInfoGiver;
class CarSelection;

class CarType : public Component {
  public:
    CarSelection* carSelection = nullptr;
    CarInfoGiver* carInfoGiver = nullptr;
    std::string sedan = "SEDAN";
    std::string suv = "SUV";
    std::string hatchback = "HATCHBACK";
    std::string supersport = "SUPERSPORT";

    void Start() override { ChangeText(); }
    void ChangeText();
};

}  // namespace lw
