/*
 * Keeps the first copy to wake in a shared slot and activates its panel on request.
 */
#include "game/shell/NetworkController.h"

#include "engine/core/GameObject.h"

namespace lw {

void NetworkController::Awake() {
    if (!Instance) Instance.Set(this);
}

void NetworkController::NetworkError() {
    if (networkErrorPanel) networkErrorPanel->SetActive(true);
}

}  // namespace lw
