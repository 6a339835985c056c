#pragma once
// Shows `Araba` when set up.
#include "engine/core/Component.h"

namespace lw {

class GameObject;

class Hata : public Component {
  public:
    GameObject* Araba = nullptr;
    void Start() override;
};

}  // namespace lw
