#pragma once
// The rear-view mirror of a driving scene: a hidden mirror camera on each car (drawing into the render
// texture "mirror"), the mirror button beside the pause button, and the view that shows the texture.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class GameObject;
class Mirror;
struct CarSpec;

inline constexpr const char* kMirrorTexture = "mirror";

// Shows the mirror view's frame exactly while the driven car's mirror camera is on.
class MirrorFrame : public Component {
  public:
    Mirror* mirror = nullptr;
    GameObject* frame = nullptr;
    void LateUpdate() override;
};

// Adds the hidden "mirrorCamera" to a car: on the roof, looking back, its picture flipped left-right.
GameObject* AddMirrorCamera(GameObject* car, const CarSpec& spec);

// The mirror's screen parts: the view ("mirrorView") on `hud`, and the button ("mirrorbutton") on
// `controls` at `buttonPosition` (from the top right corner). Returns the Mirror, added to `owner` (an
// object shown from the scene's start), to be given its cameras.
Mirror* BuildMirror(GameObject* owner, GameObject* hud, GameObject* controls, Vec2 buttonPosition);

}  // namespace lw
