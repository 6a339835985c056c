#pragma once
// Keeps the main menu's advanced buttons closed, and points the way in with an arrow, until the game has
// been started once. The check runs when the menu is created, before the garage's first-play set-up writes
// "FirstPlay", so a first-time player finds the buttons closed until the menu is created again.
#include "engine/core/Component.h"

namespace lw {

class Button;
class GameObject;

class Tutorial_MainMenu : public Component {
  public:
    Button* freeMode = nullptr;
    Button* timeMode = nullptr;
    Button* expertMode = nullptr;
    Button* parkourMode = nullptr;
    GameObject* arrow = nullptr;

    void Awake() override;
};

}  // namespace lw
