#pragma once
// The short typed introduction on the first fun level: a welcome text, then a pointer at the reset button
// with its own line; it closes by itself. Nothing of it shows on other levels or in drift mode.
#include "engine/core/Component.h"

namespace lw {

class GameObject;
class Image;
class Text;

class Tutorial_FunMode : public Component {
  public:
    static constexpr float kIntroDelaySeconds = 2.0f;
    static constexpr float kIntroTypingSeconds = 4.5f;
    static constexpr float kResetDelaySeconds = 1.5f;
    static constexpr float kResetTypingSeconds = 1.0f;
    static constexpr float kArrowFadeSeconds = 1.0f;
    static constexpr float kCloseDelaySeconds = 4.5f;

    GameObject* tutorial = nullptr;
    Text* introText = nullptr;
    Text* resetButtonText = nullptr;
    Image* arrow = nullptr;
    Image* resetButton = nullptr;

    void Start() override;

  private:
    void TypeResetLine();
    void PointAtReset();
};

}  // namespace lw
