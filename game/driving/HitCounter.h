#pragma once
// Counts the knocks of a car where crashes are not counted (fun mode): a touch of a solid whose tag does not
// contain "CityObject" is a knock, unless the car's last touch of an obstacle began less than
// `quietSeconds` of game time before, so a car scraping along a wall or bumping down a row of posts
// knocks once. Display only: nothing is won or lost by it.
#include "engine/core/Component.h"

namespace lw {

class HitCounter : public Component {
  public:
    float quietSeconds = 0.8f;
    int hits = 0;

    void OnCollisionEnter(GameObject& other) override;

  private:
    double lastTouch_ = -1e9;
};

}  // namespace lw
