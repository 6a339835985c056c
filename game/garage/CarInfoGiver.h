#pragma once
// Sits on each garage car object and names the catalogue entry the object shows. Every frame it renames
// its object after the entry, so the object's name and the ownership key are always the same text.
#include "engine/core/Component.h"
#include "game/garage/Car.h"

namespace lw {

class CarInfoGiver : public Component {
  public:
    CarPtr car;

    void Awake() override { Rename(); }
    void Update() override { Rename(); }

  private:
    void Rename();
};

}  // namespace lw
