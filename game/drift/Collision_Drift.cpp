/*
 * Start walks up the parents until a DriftSystem turns up; repeated obstacle hits are harmless
 * because banking an empty drift adds 0.
 */
#include "game/drift/Collision_Drift.h"

#include "engine/core/GameObject.h"
#include "game/drift/DriftSystem.h"

namespace lw {

void Collision_Drift::Start() {
    for (GameObject* o = &gameObject(); o && !driftSystem; o = o->parent())
        driftSystem = o->GetComponent<DriftSystem>();
}

void Collision_Drift::OnCollisionEnter(GameObject& other) {
    if (driftSystem && other.CompareTag("Obstacle")) driftSystem->BankCurrentDrift();
}

}  // namespace lw
