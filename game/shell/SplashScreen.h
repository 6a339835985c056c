#pragma once
// The splash of the first scene: shortly after it starts it shows the loading line and loads the main
// menu directly (not in the background). The language manager has chosen the language by then.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace lw {

class Slider;
class Text;

class SplashScreen : public Component {
  public:
    static constexpr float kDelay = 0.05f;  // seconds on the scaled clock
    static constexpr int kMenuScene = 1;

    Text* loadingText = nullptr;
    Slider* loadingSlider = nullptr;  // part of the layout; not driven

    void Start() override;

  private:
    Routine LoadMenu();
};

}  // namespace lw
