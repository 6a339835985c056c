#pragma once
// The countdown's last seconds: from `warnFrom` seconds left the time display turns red, pulses once at
// every second it shows and its cue ticks; above it, or while the countdown stands still, it looks as usual.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class GameObject;
class SoundCue;
class Text;
class Timer;

class CountdownWarning : public Component {
  public:
    Timer* timer = nullptr;
    Text* text = nullptr;
    GameObject* pulsed = nullptr;  // scaled by the pulse (the display's pill)
    SoundCue* tick = nullptr;
    float warnFrom = 10;
    Color warnColor{0.95f, 0.18f, 0.16f, 1};
    float pulseScale = 0.22f;
    float pulseSeconds = 0.35f;

    bool warning() const { return warning_; }

    void Start() override;
    void Update() override;

  private:
    void Calm();
    bool warning_ = false;
    long shownSecond_ = -1;
    float pulseLeft_ = 0;
    Color normal_{1, 1, 1, 1};
};

}  // namespace lw
