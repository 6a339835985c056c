#pragma once

// The car catalogue as plain data, read from content/data/cars.json. The order of the entries is the car
// index used by the garage and every driving scene.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/CarShape.h"
#include "engine/core/TextLimits.h"

namespace lw {

// What the catalogue file may hold; beyond it the file is refused.
inline constexpr TextLimits kCatalogueLimits{64 * 1024, 1000};
inline constexpr std::size_t kMaxCars = 64;

struct CarSpec {
    enum class CarPurchaseType { Money = 0, Gold = 1 };
    enum class CarType { Sedan = 0, Hatchback = 1, SUV = 2, Supersport = 3 };

    std::string name;  // the ownership key in saved data and the car object's name
    CarPurchaseType carPurchaseType = CarPurchaseType::Money;
    int price = 0;
    float acceleration = 0.0f;  // rating 0..100 (its bar shows acceleration / 100)
    float maxSpeed = 0.0f;      // rating 0..360 (its bar shows maxSpeed / 360)
    float brakePower = 0.0f;    // rating 0..100 (its bar shows brakePower / 100)
    CarType carType = CarType::Sedan;
    // Render and physics measures.
    std::array<float, 3> bodyColor{1.0f, 1.0f, 1.0f};  // 0..1
    float length = 0.0f;                               // metres, bumper to bumper
    float width = 0.0f;                                // metres
    float height = 0.0f;                               // metres
    float wheelbase = 0.0f;  // metres, axle to axle (overhangs are equal front and back)
    float mass = 0.0f;       // kilograms
    // Look only: the body's shape ("bodyStyle", by default the one of the car type) and its extra
    // details ("details": "spoiler", "roofRails", "bullBar", "scoop", "sideSkirt").
    CarStyle bodyStyle = CarStyle::Sedan;
    uint32_t details = 0;
};

// Loads the catalogue. On any problem returns an empty list and, when `error` is given, a message naming
// the file, the entry and the field ("cars.json: car 3 'Durmont': 'price' must be a whole number").
std::vector<CarSpec> LoadCarCatalogue(const std::string& path, std::string* error);

// Same, from JSON text; `fileName` only labels the messages.
std::vector<CarSpec> ParseCarCatalogue(std::string_view json, std::string_view fileName, std::string* error);

// The path of the shipped catalogue below a content folder.
std::string CarCataloguePath(const std::string& contentDir);

// Whether a car name would collide with a fixed saved-data key or key family, or holds characters other
// than ASCII letters and digits (the name is a saved key and an object name).
bool IsUsableCarName(std::string_view name);

std::string_view ToString(CarSpec::CarPurchaseType type);
std::string_view ToString(CarSpec::CarType type);

}  // namespace lw
