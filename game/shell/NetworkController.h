#pragma once
// Holds the network-error panel of the main menu; the daily rewards show it through Instance when there is
// no connection. Closing the panel is a button binding of the scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class GameObject;

class NetworkController : public Component {
  public:
    static inline InstanceSlot<NetworkController> Instance;

    GameObject* networkErrorPanel = nullptr;

    void Awake() override;
    void NetworkError();
};

}  // namespace lw
