#pragma once
// The small builders of the harbour's scenery and the drift area: a material of one colour (optionally
// textured), and a shape standing on its position.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lw {

class GameObject;

namespace harbour {

MaterialPtr Paint(Color c, float gloss = 0.2f, const char* texture = nullptr, Vec2 scale = {1, 1});

// A child of `parent` showing `kind` at `position`, turned `yaw` radians; boxes and cylinders stand on the
// position instead of being centred on it. `solid` adds a box collider of the same size.
GameObject* Piece(GameObject* parent, std::string name, MeshKind kind, Vec3 size, MaterialPtr material,
                  Vec3 position, float yaw = 0, bool solid = false);

}  // namespace harbour
}  // namespace lw
