/*
 * Copies the entry's name to the object when the two differ.
 */
#include "game/garage/CarInfoGiver.h"

#include "engine/core/GameObject.h"

namespace lw {

void CarInfoGiver::Rename() {
    if (car && gameObject().name != car->name) gameObject().name = car->name;
}

}  // namespace lw
