/*
 * Creates the "ghostCar" object and gives its GhostCar two callbacks: one tells the level, the
 * other builds a car's look under a given parent whenever it is called.
 */
#include "content/scenes/GhostCarObject.h"

#include "content/CarPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/replay/GhostCar.h"

namespace lw {

void BuildGhostCar(Scene& scene, const std::vector<CarSpec>& cars, std::function<int()> level) {
    GameObject* holder = scene.CreateObject("ghostCar");
    auto* ghost = holder->AddComponent<GhostCar>();
    ghost->level = std::move(level);
    // The catalogue is captured by reference, so the vector passed in must outlive the ghost
    // component.
    ghost->buildLook = [&cars](GameObject* parent, int car) -> GameObject* {
        if (cars.empty()) return nullptr;
        // A car the catalogue no longer has drives as the first one.
        const CarSpec& spec = car >= 0 && static_cast<size_t>(car) < cars.size() ? cars[car] : cars.front();
        GameObject* look = parent->CreateChild("ghostLook");
        BuildParkedCarLook(look, spec, MakeMaterial({1, 1, 1, 1}));
        return look;
    };
}

}  // namespace lw
