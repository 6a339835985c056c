#include "game/parking/CarAltitude.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void CarAltitude::Update() {
    Transform& car = transform();
    if (car.position().y > respawnPointY) return;
    GameObject* marker = nullptr;
    if (SavedKeys::DriftModeSelected.Get() == 1) {
        if (driftModeSpawnPoint) marker = driftModeSpawnPoint();
    } else if (funModeSpawnPoint) {
        marker = funModeSpawnPoint(SavedKeys::SelectedFunLevel.Get());
    }
    if (!marker) return;
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (body) body->SetKinematic(true);
    car.SetPosition(marker->transform.position());
    car.SetRotation(marker->transform.rotation());
    if (body) body->SetKinematic(false);
}

}  // namespace lw
