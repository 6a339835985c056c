/*
 * Compares the car's height with a limit each frame and, at or below it, moves the car to the
 * marker looked up at that moment.
 */
#include "game/parking/CarAltitude.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/drift/DriftModeController.h"
#include "game/menus/FunModeController.h"
#include "game/menus/FunModeLevel.h"
#include "game/shell/SavedKeys.h"

namespace lw {

GameObject* CarAltitude::SpawnMarker() {
    if (SavedKeys::DriftModeSelected.Get() == 1) {
        DriftModeController* run = DriftModeController::Instance.Get();
        return run ? run->spawnPoint : nullptr;
    }
    FunModeController* fun = FunModeController::Instance.Get();
    FunModeLevel* level = fun ? fun->CurrentLevelObject() : nullptr;
    return level ? level->spawnPoint : nullptr;
}

void CarAltitude::Update() {
    Transform& car = transform();
    if (car.position().y > respawnPointY) return;
    GameObject* marker = SpawnMarker();
    // With no marker the body is left untouched, and the lookup repeats next frame while the car
    // stays low.
    if (!marker) return;
    auto* body = gameObject().GetComponent<Rigidbody>();
    // Kinematic during the move, so that physics forces do not act on the body until it stands at
    // the marker.
    if (body) body->SetKinematic(true);
    car.SetPosition(marker->transform.position());
    car.SetRotation(marker->transform.rotation());
    if (body) body->SetKinematic(false);
}

}  // namespace lw
