#pragma once
// One car of the catalogue, a designer-made data object shared by the garage and every driving scene.
// Its name is the car's identity in saved data: the ownership key (1 = owned).
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "game/shell/SavedKeys.h"

namespace lw {

struct Car {
    enum class CarPurchaseType { Money = 0, Gold = 1 };
    enum class CarType { Sedan = 0, Hatchback = 1, SUV = 2, Supersport = 3 };

    std::string name;
    CarPurchaseType carPurchaseType = CarPurchaseType::Money;
    int price = 0;
    // The painted body; every object showing this car uses the same material.
    MaterialPtr bodyMaterial;
    float acceleration = 0;  // its bar shows acceleration / 100
    float maxSpeed = 0;      // its bar shows maxSpeed / 360
    float brakePower = 0;    // its bar shows brakePower / 100
    CarType carType = CarType::Sedan;

    // "Money" or "Gold": the balance key the car is bought with.
    const IntKey& CurrencyKey() const {
        return carPurchaseType == CarPurchaseType::Gold ? SavedKeys::Gold : SavedKeys::Money;
    }
};

using CarPtr = std::shared_ptr<Car>;

}  // namespace lw
