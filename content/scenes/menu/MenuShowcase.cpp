#include "content/scenes/menu/MenuShowcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/menus/MenuController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void MenuShowcase::Update() {
    MenuController* hub = MenuController::Instance.Get();
    bool onMain = hub && hub->currentMenu == "MainMenu";
    int selected = SavedKeys::SelectedCar.Get();
    yaw_ += degreesPerSecond * Time::unscaledDeltaTime();
    if (yaw_ >= 360) yaw_ -= 360;
    GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        GameObject* car = self.child(i);
        // Child 0 is the stand; the cars follow in catalogue order. Only the car turns: the round stand
        // looks the same at every angle, and standing still it is not drawn again each frame.
        bool shown = onMain && (i == 0 || static_cast<int>(i) - 1 == selected);
        if (car->activeSelf() != shown) car->SetActive(shown);
        if (i > 0 && shown) car->transform.localRotation = Quat::Yaw(yaw_);
    }
}

}  // namespace lw
