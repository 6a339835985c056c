#pragma once
// The engine button of a driving screen says what a press does now: the language's "engineStop" on red
// while the player's car runs its engine, "engineStart" on green while it is off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class Image;
class Text;

class EngineButtonLook : public Component {
  public:
    Text* label = nullptr;
    Image* face = nullptr;
    Color runningColor{0.88f, 0.22f, 0.25f, 1};
    Color stoppedColor{0.20f, 0.74f, 0.33f, 1};

    void Update() override;
};

}  // namespace lw
