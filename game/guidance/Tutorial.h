#pragma once
// The first parking level's tutorial: pop-ups that advance on the player's actions and end once the
// player accelerates. Active only while level 1 is played; it runs again every time level 1 is played.
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class GameObject;

class Tutorial : public Component {
  public:
    static constexpr float kCloseDelaySeconds = 0.5f;

    std::vector<GameObject*> popUps;
    bool _isDoneBefore = false;
    GameObject* extraArrow = nullptr;
    GameObject* fingerPointer = nullptr;
    GameObject* slider = nullptr;

    void Start() override;
    void Step(int nextStepIndex);
    void GasButton();
};

}  // namespace lw
