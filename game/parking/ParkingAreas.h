#pragma once
// The record of one parking level: its parking areas in the order they must be parked, and its time limit.
#include <vector>

#include "engine/core/Component.h"

namespace lw {

class GameObject;

class ParkingAreas : public Component {
  public:
    // Each area object carries a renderer whose main texture shows the area texture, an inner trigger
    // volume tagged "InsideParkingArea" and four border volumes "OutsideParkingArea1".."4".
    std::vector<GameObject*> parkingAreas;
    // Seconds: the time limit of a timed level.
    int time = 0;
};

}  // namespace lw
