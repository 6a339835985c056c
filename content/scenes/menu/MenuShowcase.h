#pragma once
// The selected car turning slowly on a stand behind the main menu. Every frame it shows its first child (the
// stand) and the car of index "SelectedCar" among the next ones (the others hidden) while the main menu is
// the current menu, and hides them all on every other menu (the garage shows its own cars on the podium).
// Display only.
#include "engine/core/Component.h"

namespace lw {

class MenuShowcase : public Component {
  public:
    float degreesPerSecond = 14;

    void Update() override;

  private:
    float yaw_ = 200;
};

}  // namespace lw
