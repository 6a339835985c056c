/*
 * Activates the referenced object once at start, if one is set.
 */
#include "game/guidance/Hata.h"

#include "engine/core/GameObject.h"

namespace lw {

void Hata::Start() {
    if (Araba) Araba->SetActive(true);
}

}  // namespace lw
