#pragma once
// What the player sees and hears on every counted crash of the selected car: the crash sound, a short
// camera shake, a red flash over the screen and a "CRASH n/N" toast (n the count, N the allowance).
// Display only: the crash itself is counted by the car's CrashSystem.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class CarCamera;
class CrashSystem;
class GameObject;
class Image;
class LevelController;
class SoundCue;
class Text;

class CrashFeedback : public Component {
  public:
    LevelController* levelController = nullptr;
    CarCamera* camera = nullptr;
    Image* flash = nullptr;  // a full-screen red image, clear while idle
    GameObject* toast = nullptr;
    Text* toastText = nullptr;
    SoundCue* crashSound = nullptr;
    float flashAlpha = 0.42f;
    float flashSeconds = 0.55f;
    float toastSeconds = 1.4f;
    float shakeSeconds = 0.35f;
    float shakeAmplitude = 0.16f;

    // The text of the toast for a count and an allowance ("CRASH 2/3"), `word` the language's "crash".
    static std::string ToastText(const std::string& word, int crashes, int allowance);

    void Start() override;
    void Update() override;

  private:
    void Crashed(int count, int allowance);
    CrashSystem* crashSystem_ = nullptr;
    int seen_ = 0;
    float flashLeft_ = 0, toastLeft_ = 0;
    Color flashColor_{0.9f, 0.05f, 0.05f, 0};
};

}  // namespace lw
