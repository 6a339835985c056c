#pragma once
// The back key (Escape on a desktop) in the driving scenes, as a player expects it: while a page with a
// back button is open over the pause menu (the settings page) it presses that button, as the main menu's
// back key does; while the pause menu is open it resumes; while driving it pauses. It does nothing while
// the loading screen shows or when neither button can be tapped (an outcome screen is open).
#include "engine/core/Component.h"

namespace lw {

class Button;
class GameObject;

class BackKeyPause : public Component {
  public:
    Button* pauseButton = nullptr;
    Button* resumeButton = nullptr;
    GameObject* loadingScreen = nullptr;

    void Update() override;
};

}  // namespace lw
