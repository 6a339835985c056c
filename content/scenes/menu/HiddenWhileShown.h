#pragma once
// Keeps a few objects hidden while another one is shown, and shown again once it is hidden: the garage's
// browse arrows while the paint menu is open, so the car being painted stays the one shown.
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class GameObject;

class HiddenWhileShown : public Component {
  public:
    GameObject* watched = nullptr;
    std::vector<GameObject*> hidden;

    void Update() override;
};

}  // namespace lw
