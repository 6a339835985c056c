#pragma once
// The one-screen choice of driving controls: on a phone or tablet the steering wheel, the touch buttons or
// tilting; on a desktop the keyboard or a gamepad. It opens once before the first drive of a new install
// (the main menu asks for it on the way to a driving scene, and goes on there once a choice is made) and
// again whenever the player opens it from the settings panel.
//
// A phone choice is saved as "ControlType" (1 wheel, 2 buttons, 3 tilt) and applied at once through the
// settings panel; a desktop choice keeps the on-screen wheel (which shows the steering of the keys and the
// stick) and is saved as "DesktopControls" (1 keyboard, 2 gamepad), which picks the first drive's key hint.
// "ControlChoiceMade" is 0 while the first-run choice is owed and 1 once made; an install that played before
// this screen existed counts as having chosen.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace lw {

class Button;
class GameObject;
class Settings;

class ControlChoice : public Component {
  public:
    // The live screen of the scene.
    static inline InstanceSlot<ControlChoice> Instance;

    struct Option {
        std::string_view choice;  // "SteeringWheel", "TouchScreen", "Gyro", "Keyboard", "Gamepad"
        Button* button = nullptr;
        bool handheld = false;       // offered on phones and tablets, else on desktops
        GameObject* mark = nullptr;  // a tick shown on the chosen one, so the choice never rests on colour
    };
    GameObject* screen = nullptr;
    std::vector<Option> options;
    // Applies a phone choice as the panel's control buttons do (absent: the saved key alone).
    Settings* settings = nullptr;
    Color chosenColor{0.20f, 0.74f, 0.33f, 1};
    Color otherColor{0.40f, 0.44f, 0.52f, 1};

    // The first-run choice is still owed.
    static bool Owed();
    // Whether the option is offered on a phone or tablet (`handheld`) or a desktop.
    static bool Offered(std::string_view choice, bool handheld);

    // In the drift-and-fun scene a phone choice goes to the scheme of the mode in play.
    bool waterfront = false;

    void Awake() override;
    void Update() override;

    // Shows the screen with what this device offers; `then` runs after a choice. Opened with a `then` (on the
    // way to a drive) only a choice closes it: the back key cannot drop the drive waiting behind it.
    void Open(std::function<void()> then = {});
    // A choice from the screen's buttons; anything but an offered choice does nothing.
    void Choose(std::string_view choice);
    // Closes the screen without a choice.
    void Close();
    bool open() const { return open_; }

  private:
    void Highlight();
    bool open_ = false;
    bool closable_ = true;
    std::function<void()> then_;
};

}  // namespace lw
