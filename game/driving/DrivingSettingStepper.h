#pragma once
// A row of the settings panel for one driving factor (camera distance, camera height, steering
// sensitivity): minus and plus buttons step the saved factor within its range, the value shows as a
// percentage of the designed one ("100%").
#include <string>

#include "engine/core/Component.h"
#include "game/shell/SavedKeys.h"

namespace lw {

class Text;

class DrivingSettingStepper : public Component {
  public:
    const FloatKey* key = nullptr;
    Text* value = nullptr;

    // One step down (-1) or up (+1), saved at once; other directions do nothing.
    void Step(int direction);
    static std::string Percent(float factor);

    void Update() override;
};

}  // namespace lw
