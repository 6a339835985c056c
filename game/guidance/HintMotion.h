#pragma once
// Moves for the hint animations: a UI element's local position is its anchored position, any other
// object's is its transform's local position.
#include "engine/core/Tween.h"

namespace lw {

class GameObject;

namespace HintMotion {

void SetLocalPosition(GameObject& object, Vec3 position);
Tween* LocalMoveX(GameObject& object, float x, float duration);
Tween* LocalMoveY(GameObject& object, float y, float duration);

}  // namespace HintMotion

}  // namespace lw
