#pragma once
// The rear-view mirror of the driving scenes: every car carries a hidden mirror view (a camera drawing
// into the mirror's render texture); the mirror button shows or hides the view of the car being driven.
// In the parking scene `cameras` holds one view per car index (the test-driven car in a test drive, else
// the selected car); in "waterfront" `cameras` serves drift mode and `cameras1` fun mode.
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class GameObject;

class Mirror : public Component {
  public:
    GameObject* mirrorbutton = nullptr;
    GameObject* mirrorcamera = nullptr;
    std::vector<GameObject*> cameras;
    std::vector<GameObject*> cameras1;

    void Start() override;
    void Click();
};

}  // namespace lw
