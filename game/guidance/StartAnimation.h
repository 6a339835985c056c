#pragma once
// Marks the object where an animation begins; it does nothing itself.
#include "engine/core/Component.h"

namespace lw {

class StartAnimation : public Component {};

}  // namespace lw
