#pragma once
// A level button's row of accuracy stars: the best stars kept for its level, filled from the left; the row
// stays hidden until the level has been won with a rating.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class GameObject;
class Image;

class LevelStarsDisplay : public Component {
  public:
    int level = 0;
    GameObject* row = nullptr;
    std::vector<Image*> starImages;
    std::string filledStar;
    std::string emptyStar;

    void Start() override;
    void Update() override;

    // The stars shown now (0: the row is hidden).
    int shown() const { return shown_; }

  private:
    void Refresh();
    int shown_ = -1;
};

}  // namespace lw
