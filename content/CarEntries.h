#pragma once
// The catalogue's cars as the game's Car entries, made once per process from content/data/cars.json. Each
// entry's body material is the car's run-long one (CarBodyMaterials.h), the material every driving scene
// paints the car with, so a car's paint is the same object in the garage and on the road.
#include <string>
#include <vector>

#include "game/garage/Car.h"

namespace lw {

class GameObject;

// The entries in catalogue order (the car index). A catalogue that cannot be read is logged and gives an
// empty list.
const std::vector<CarPtr>& CarEntries(const std::string& contentDir);

// A car object for the garage, looking exactly as the car does on the road (CarPrefab.h: BuildCarLook),
// named after the entry, with a CarInfoGiver naming the entry. Built under `parent`.
GameObject* BuildShowCar(GameObject* parent, const CarPtr& car, const std::string& contentDir);

}  // namespace lw
