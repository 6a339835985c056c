/*
 * Assembles scenery from single shapes: Paint makes a fresh material on each call, so changing one
 * leaves the others alone, and Piece hangs a mesh with that material, and a collider if asked, on
 * a new child.
 */
#include "content/scenes/waterfront/HarbourPieces.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace lw::harbour {

MaterialPtr Paint(Color c, float gloss, const char* texture, Vec2 scale) {
    auto m = MakeMaterial(c);
    m->glossiness = gloss;
    // Without a texture the scale argument has no effect.
    if (texture) {
        m->mainTexture = texture;
        m->mainTextureScale = scale;
    }
    return m;
}

GameObject* Piece(GameObject* parent, std::string name, MeshKind kind, Vec3 size, MaterialPtr material,
                  Vec3 position, float yaw, bool solid) {
    GameObject* g = parent->CreateChild(std::move(name));
    g->transform.localPosition = position;
    g->transform.localRotation = Quat::Yaw(yaw);
    auto* r = g->AddComponent<MeshRenderer>(kind, size, std::move(material));
    // Lifts the mesh by half its height so its base sits on the position: a box 9 high at y 0 is
    // centred at 4.5.
    if (kind == MeshKind::Box || kind == MeshKind::RoundedBox || kind == MeshKind::Cylinder)
        r->center = {0, size.y * 0.5f, 0};
    if (solid) {
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        box->center = {0, size.y * 0.5f, 0};
    }
    return g;
}

}  // namespace lw::harbour
