#include "game/parking/CarAltitude.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"

namespace lw {

void CarAltitude::Update() {
    Transform& car = transform();
    if (car.position().y > respawnPointY) return;
    GameObject* marker = nullptr;
    if (Prefs::GetInt("DriftModeSelected", 0) == 1) {
        if (driftModeSpawnPoint) marker = driftModeSpawnPoint();
    } else if (funModeSpawnPoint) {
        marker = funModeSpawnPoint(Prefs::GetInt("SelectedFunLevel", 0));
    }
    if (!marker) return;
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (body) body->SetKinematic(true);
    car.SetPosition(marker->transform.position());
    car.SetRotation(marker->transform.rotation());
    if (body) body->SetKinematic(false);
}

}  // namespace lw
