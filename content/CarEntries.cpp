/*
 * Turns the loaded specs into shared Car entries and builds the garage's show cars from them. Both
 * public functions go through one cached catalogue, filled on the first call and again only when
 * the content folder differs from the last one.
 */
#include "content/CarEntries.h"

#include "content/CarBodyMaterials.h"
#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/garage/CarInfoGiver.h"

namespace lw {

namespace {

// `specs` and `cars` have the same length and order; SpecOf relies on it to get from an entry to
// its spec.
struct Catalogue {
    std::string dir;
    std::vector<CarSpec> specs;
    std::vector<CarPtr> cars;
};

Catalogue& Loaded(const std::string& contentDir) {
    static Catalogue catalogue;
    static bool loaded = false;
    // A failed load is cached too: the same folder gives the empty list again without another read
    // or log line.
    if (loaded && catalogue.dir == contentDir) return catalogue;
    loaded = true;
    catalogue = Catalogue{contentDir, {}, {}};
    std::string error;
    catalogue.specs = LoadCarCatalogue(CarCataloguePath(contentDir), &error);
    if (catalogue.specs.empty()) Log::Error("Garage: no cars: " + error);
    for (const CarSpec& spec : catalogue.specs) {
        auto car = std::make_shared<Car>();
        car->name = spec.name;
        car->carPurchaseType = spec.carPurchaseType == CarSpec::CarPurchaseType::Gold
                                   ? Car::CarPurchaseType::Gold
                                   : Car::CarPurchaseType::Money;
        car->price = spec.price;
        car->acceleration = spec.acceleration;
        car->maxSpeed = spec.maxSpeed;
        car->brakePower = spec.brakePower;
        // Converted by number, so both enums must give their types the same values.
        car->carType = static_cast<Car::CarType>(static_cast<int>(spec.carType));
        car->bodyMaterial = CarBodyMaterial(spec);
        catalogue.cars.push_back(std::move(car));
    }
    return catalogue;
}

// Matches by pointer, not by name. An entry that is not in the current catalogue gives null, and
// BuildShowCar then leaves the object without a body.
const CarSpec* SpecOf(const Catalogue& c, const CarPtr& car) {
    for (size_t i = 0; i < c.cars.size(); ++i)
        if (c.cars[i] == car) return &c.specs[i];
    return nullptr;
}

}  // namespace

const std::vector<CarPtr>& CarEntries(const std::string& contentDir) {
    return Loaded(contentDir).cars;
}

GameObject* BuildShowCar(GameObject* parent, const CarPtr& car, const std::string& contentDir) {
    GameObject* root = parent->CreateChild(car->name);
    root->AddComponent<CarInfoGiver>()->car = car;
    if (const CarSpec* spec = SpecOf(Loaded(contentDir), car)) BuildCarLook(root, *spec, car->bodyMaterial);
    return root;
}

}  // namespace lw
