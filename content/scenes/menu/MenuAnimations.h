#pragma once
// The open and close animations of the menu canvas. The hub and the buttons set triggers named after a
// menu in lower case with "_open" or "_close" ("garagemenu_open", "warningpanel_close"); this plays them on
// the menu's canvas group: opening shows the menu and fades it in, closing fades it out and then hides it.
// A closing menu is not interactable, and opening a menu rearms its once-per-opening buttons.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class Animator;
class GameObject;

class MenuAnimations : public Component {
  public:
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.14f;

    // The menus by their trigger prefix ("mainmenu", "garagemenu", ...).
    std::vector<std::pair<std::string, GameObject*>> menus;

    // Hooks `animator` so its triggers play here.
    void Attach(Animator& animator);
    void Play(std::string_view trigger);

  private:
    GameObject* MenuFor(std::string_view prefix) const;
};

}  // namespace lw
