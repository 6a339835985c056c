#pragma once
// The ghost car: when a level starts and the level has a kept best run, a see-through copy of that run's
// car drives it beside the player from the start, pose by pose in step with the player car's physics
// steps, and goes when its run is over. It has no body, no collider and no tag, so nothing touches it,
// sees it, counts it or is triggered by it. "ShowGhostCar" 0 hides it (re-read every frame); it is also
// hidden while a replay is watched.
#include <functional>

#include "engine/core/Component.h"
#include "game/replay/GhostRun.h"

namespace lw {

class GameObject;

class GhostCar : public Component {
  public:
    // The level being played (0 or less: none keeps a ghost), read at the first frame.
    std::function<int()> level;
    // Builds the visible car of that car index under `parent` and returns its root (null: none).
    std::function<GameObject*(GameObject* parent, int car)> buildLook;

    void Start() override;
    void LateUpdate() override;

    bool loaded() const { return loaded_; }
    bool shown() const { return shown_; }
    const GhostRun& run() const { return run_; }

    // Turns every renderer under `root` see-through and shadowless, in one shared material.
    static void MakeSeeThrough(GameObject& root);

  private:
    GhostRun run_;
    GameObject* look_ = nullptr;
    bool loaded_ = false;
    bool shown_ = false;
};

}  // namespace lw
