#pragma once
// The ghost car of a driving scene: an object "ghostCar" whose GhostCar builds the see-through look of the
// best run's car from the catalogue.
#include <functional>
#include <vector>

#include "content/CarCatalogue.h"

namespace lw {

class Scene;

// `level`: the level the scene plays now (0 or less: none).
void BuildGhostCar(Scene& scene, const std::vector<CarSpec>& cars, std::function<int()> level);

}  // namespace lw
