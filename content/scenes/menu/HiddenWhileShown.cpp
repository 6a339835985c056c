/*
 * Polls the watched object on each Update and switches only the listed objects that disagree; a
 * null watched counts as hidden.
 */
#include "content/scenes/menu/HiddenWhileShown.h"

#include "engine/core/GameObject.h"

namespace lw {

void HiddenWhileShown::Update() {
    const bool shown = watched && watched->activeSelf();
    for (GameObject* o : hidden)
        if (o && o->activeSelf() == shown) o->SetActive(!shown);
}

}  // namespace lw
