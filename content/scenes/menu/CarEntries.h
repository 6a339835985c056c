#pragma once
// The catalogue's cars as the game's Car entries, made once per process from content/data/cars.json with
// one body material each. Every scene that shows a car uses these entries, so a car's paint (its body
// material) is the same object in the garage and in every driving scene.
#include <string>
#include <vector>

#include "game/garage/Car.h"

namespace lw {

class GameObject;

// The entries in catalogue order (the car index). A catalogue that cannot be read is logged and gives an
// empty list.
const std::vector<CarPtr>& CarEntries(const std::string& contentDir);

// A car object for the garage: body, cabin and wheels drawn with the entry's body material, named after
// the entry, with a CarInfoGiver naming the entry. Built under `parent`.
GameObject* BuildShowCar(GameObject* parent, const CarPtr& car, const std::string& contentDir);

}  // namespace lw
