#pragma once
// Marks the object where an animation ends; it does nothing itself.
#include "engine/core/Component.h"

namespace lw {

class Animationended : public Component {};

}  // namespace lw
