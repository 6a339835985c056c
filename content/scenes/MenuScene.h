#pragma once
// Scene 1, the main menu.
#include "game/shell/GameOptions.h"

namespace lw {

class Scene;

void BuildMenuScene(Scene& scene, const GameOptions& options);

}  // namespace lw
