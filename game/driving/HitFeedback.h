#pragma once
// What the player hears and sees when the car knocks into something in fun mode, where no crash is
// counted: the crash sound, a short camera shake and a light red flash; no counter and no toast. It follows
// the HitCounter of the active player car, and stays quiet in a drift run ("DriftModeSelected" 1).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class CarCamera;
class HitCounter;
class Image;
class SoundCue;

class HitFeedback : public Component {
  public:
    CarCamera* camera = nullptr;
    Image* flash = nullptr;  // a full-screen image, clear while idle
    SoundCue* sound = nullptr;
    float flashAlpha = 0.22f;
    float flashSeconds = 0.35f;
    float shakeSeconds = 0.25f;
    float shakeAmplitude = 0.1f;

    // Knocks shown so far (on any car of this visit).
    int shown() const { return shown_; }

    void Start() override;
    void Update() override;

  private:
    void Knocked();
    HitCounter* watched_ = nullptr;
    int seen_ = 0;
    int shown_ = 0;
    float flashLeft_ = 0;
    Color flashColor_{0.9f, 0.05f, 0.05f, 0};
};

}  // namespace lw
