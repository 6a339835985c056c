#pragma once
// The fun-mode level grid of the main menu ("FunModeMenu"): one button per fun level, interactive exactly
// when its level is open; it also copies every level's money reward into the saved data, where the
// "waterfront" scene reads it back, and starts the chosen level.
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class Button;

class FunModeLevels : public Component {
  public:
    std::vector<Button*> levels;    // in level order
    std::vector<int> levelRewards;  // the money reward of each level, same order

    void Start() override;

    void ShowUnlockedLevels();
    // Bound to the level buttons; level counted from 1.
    void SelectFunLevel(int level);
};

}  // namespace lw
