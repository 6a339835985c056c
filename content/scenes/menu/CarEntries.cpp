/*
 * Turns the car catalogue into shared Car entries and builds simple models of them from basic
 * meshes. The first request reads the file and keeps the specs and entries in a static store;
 * later requests for the same directory use that store. A model finds its measurements by looking
 * its entry up there, and is drawn with the entry's own body material, so repainting that material
 * shows on each model of the car.
 */
#include "content/scenes/menu/CarEntries.h"

#include "content/CarCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/CarInfoGiver.h"

namespace lw {

namespace {

// The two lists run in parallel: cars[i] is made from specs[i]. SpecOf relies on this, so neither
// may be sorted or filtered alone.
struct Catalogue {
    std::string dir;
    std::vector<CarSpec> specs;
    std::vector<CarPtr> cars;
};

// Holds one directory at a time. Another directory replaces the contents, so references to the old
// list then see new entries, and pointers to its specs no longer hold.
Catalogue& Loaded(const std::string& contentDir) {
    static Catalogue catalogue;
    static bool loaded = false;
    if (loaded && catalogue.dir == contentDir) return catalogue;
    // Set before the read, so an unreadable catalogue is logged once and stays empty instead of
    // being read again at each call.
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
        // Converted by number, so both enums have to list the body classes in the same order.
        car->carType = static_cast<Car::CarType>(static_cast<int>(spec.carType));
        car->bodyMaterial = MakeMaterial({spec.bodyColor[0], spec.bodyColor[1], spec.bodyColor[2], 1});
        car->bodyMaterial->name = spec.name + "_body";
        car->bodyMaterial->glossiness = 0.7f;
        catalogue.cars.push_back(std::move(car));
    }
    return catalogue;
}

// Compares pointers, not names: a copy of an entry, or one from a replaced catalogue, is not found
// and gives null.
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
    const CarSpec* spec = SpecOf(Loaded(contentDir), car);
    // Each measure falls back by itself when there is no spec or its value is not positive, so a
    // partly filled entry still gives a whole car.
    const float length = spec && spec->length > 0 ? spec->length : 4.2f;
    const float width = spec && spec->width > 0 ? spec->width : 1.8f;
    const float height = spec && spec->height > 0 ? spec->height : 1.45f;
    const float wheelbase = spec && spec->wheelbase > 0 ? spec->wheelbase : 2.6f;
    const float wheel = 0.66f;

    GameObject* body = root->CreateChild("body");
    body->AddComponent<MeshRenderer>(MeshKind::CarBody, Vec3{width, height * 0.5f, length},
                                     car->bodyMaterial);
    body->transform.localPosition = {0, wheel * 0.35f, 0};
    GameObject* cabin = root->CreateChild("cabin");
    cabin->AddComponent<MeshRenderer>(MeshKind::CarCabin, Vec3{width * 0.86f, height * 0.42f, length * 0.52f},
                                      car->bodyMaterial);
    // The cabin starts where the body ends: with the default height the body is 0.725 high at
    // 0.231, which puts the cabin at 0.956.
    cabin->transform.localPosition = {0, wheel * 0.35f + height * 0.5f, -length * 0.04f};
    auto tyre = MakeMaterial({0.08f, 0.08f, 0.09f, 1});
    for (int i = 0; i < 4; ++i) {
        GameObject* w = root->CreateChild("wheel" + std::to_string(i));
        w->AddComponent<MeshRenderer>(MeshKind::Wheel, Vec3{0.24f, wheel, wheel}, tyre);
        // The lowest bit of i picks the side and i < 2 picks the end. With the default sizes wheel
        // 0 is at x -0.79, z 1.3 and wheel 3 at x 0.79, z -1.3; y is half the wheel's diameter, so
        // it rests at the root's level.
        w->transform.localPosition = {(i % 2 ? 0.5f : -0.5f) * (width - 0.22f), wheel * 0.5f,
                                      (i < 2 ? 0.5f : -0.5f) * wheelbase};
    }
    return root;
}

}  // namespace lw
