#pragma once
// One body material per car for the whole run. The garage's car, the car of every driving scene and the
// paint menu all use the material of the car's name, so a colour painted in the garage is the colour the
// car is driven in.
#include "content/CarCatalogue.h"
#include "engine/render/Material.h"

namespace lw {

// The car's body material, made on first use from the catalogue's colour.
MaterialPtr CarBodyMaterial(const CarSpec& spec);

// Puts every body material made so far back as the catalogue made it (a fresh start of the game).
void ResetCarBodyMaterials();

}  // namespace lw
