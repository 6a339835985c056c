#pragma once
// The one-line key hint of the first drive: shown when a level starts for the first time on this install
// ("KeyHintShown" absent), for `seconds` of real time, then hidden for good.
#include "engine/core/Component.h"

namespace lw {

class GameObject;

class KeyHint : public Component {
  public:
    // What the keys do, in one line.
    static constexpr const char* kText =
        "Arrows/WASD drive and steer  |  R reverse  |  E drive  |  N neutral  |  Space handbrake  |  C "
        "camera  "
        "|  M mirror";

    GameObject* hint = nullptr;
    float seconds = 8;

    void Start() override;
    void Update() override;

  private:
    float left_ = 0;
};

}  // namespace lw
