/*
 * Fills the space outside a level's lot with roads, planting, buildings or industrial clutter,
 * chosen by level number. BuildLevelSurroundings passes half the ground size, as hx and hz, and
 * one seeded Dice to one of three builders, which place their objects through Piece. The lot is
 * centred on the origin, with north at +z and the road on the -z side. Materials come from
 * SharedLooks and are common to all levels. A builder and its helpers draw from the one Dice by
 * reference, so adding or removing a draw changes everything placed after it.
 */
#include "content/scenes/parking/LevelSurroundings.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

// A building front: a tile of one window bay on one floor, light wall around a dark pane.
Bitmap FacadeTile() {
    ImagePainter p(64, 64, {1, 1, 1, 1});
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 32, 30, 20, 17, 2); },
           {0.28f, 0.36f, 0.46f, 1});
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 32, 20, 18, 5, 1); },
           {0.44f, 0.54f, 0.64f, 1});
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 32, 52, 24, 2, 0); },
           {0.8f, 0.8f, 0.8f, 1});
    return p.Take();
}

// A shed's corrugated sheet: light and dark stripes.
Bitmap SheetTile() {
    ImagePainter p(32, 32, {1, 1, 1, 1});
    p.Shade([](float u, float) {
        // Four full waves per unit of u, with brightness swinging between 0.64 and 1.0.
        float s = 0.82f + 0.18f * std::cos(u * 2 * kPi * 4);
        return Color{s, s, s, 1};
    });
    return p.Take();
}

struct Looks {
    MaterialPtr trunk, leaves, conifer, hedge, lampPost, lampHead, road, dash, pavement, yard, fence;
    MaterialPtr building[5], shed[3], container[5], tank;
};

MaterialPtr Lit(Color c, float gloss = 0.2f, const char* texture = "") {
    auto m = MakeMaterial(c);
    m->glossiness = gloss;
    m->mainTexture = texture;
    return m;
}

// Built on the first call and kept for the rest of the run. Levels share these materials, so
// changing one at run time would recolour every level that uses it.
const Looks& SharedLooks() {
    static Looks looks = [] {
        TextureLibrary& lib = TextureLibrary::Shared();
        lib.RegisterGenerator("scenery_facade", FacadeTile);
        lib.RegisterGenerator("scenery_sheet", SheetTile);
        Looks l;
        l.trunk = Lit({0.40f, 0.28f, 0.18f, 1});
        l.leaves = Lit({0.30f, 0.55f, 0.24f, 1});
        l.conifer = Lit({0.18f, 0.40f, 0.22f, 1});
        l.hedge = Lit({0.26f, 0.48f, 0.22f, 1});
        l.lampPost = Lit({0.30f, 0.32f, 0.35f, 1}, 0.5f);
        l.lampHead = Lit({1.0f, 0.95f, 0.8f, 1});
        l.lampHead->emissionColor = {0.9f, 0.85f, 0.6f, 1};
        l.lampHead->EnableKeyword("_EMISSION");
        l.road = Lit({0.55f, 0.55f, 0.57f, 1}, 0.1f, "asphalt");
        l.road->mainTextureScale = {6, 1};
        l.dash = Lit({0.95f, 0.95f, 0.92f, 1});
        l.dash->unlit = true;
        l.pavement = Lit({0.78f, 0.76f, 0.72f, 1}, 0.1f, "concrete");
        l.pavement->mainTextureScale = {30, 30};
        l.yard = Lit({0.62f, 0.62f, 0.60f, 1}, 0.1f, "concrete");
        l.yard->mainTextureScale = {30, 30};
        l.fence = Lit({0.45f, 0.50f, 0.45f, 1}, 0.4f);
        const Color walls[5] = {{0.86f, 0.80f, 0.70f, 1},
                                {0.70f, 0.74f, 0.80f, 1},
                                {0.80f, 0.62f, 0.52f, 1},
                                {0.92f, 0.90f, 0.86f, 1},
                                {0.62f, 0.66f, 0.60f, 1}};
        for (int i = 0; i < 5; ++i) {
            l.building[i] = Lit(walls[i], 0.3f, "scenery_facade");
            l.building[i]->mainTextureScale = {1.0f, 0.7f};
        }
        const Color sheds[3] = {{0.55f, 0.62f, 0.70f, 1}, {0.70f, 0.68f, 0.62f, 1}, {0.50f, 0.56f, 0.50f, 1}};
        for (int i = 0; i < 3; ++i) {
            l.shed[i] = Lit(sheds[i], 0.3f, "scenery_sheet");
            l.shed[i]->mainTextureScale = {4, 1};
        }
        const Color boxes[5] = {{0.75f, 0.20f, 0.15f, 1},
                                {0.15f, 0.35f, 0.65f, 1},
                                {0.85f, 0.55f, 0.10f, 1},
                                {0.20f, 0.50f, 0.35f, 1},
                                {0.55f, 0.55f, 0.58f, 1}};
        for (int i = 0; i < 5; ++i) {
            l.container[i] = Lit(boxes[i], 0.3f, "scenery_sheet");
            l.container[i]->mainTextureScale = {6, 1};
        }
        l.tank = Lit({0.85f, 0.86f, 0.88f, 1}, 0.6f);
        return l;
    }();
    return looks;
}

// Small repeatable randomness from the level number, so a level always looks the same.
struct Dice {
    uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps at 2^32, which is the modulus this generator relies on.
        state = state * 1664525u + 1013904223u;
        // Takes bits 8 to 23, because the lowest bits of such a generator repeat after short
        // periods. The result runs from 0 to 1 with both ends possible.
        return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    // Next can return exactly 1, which would give n itself; the remainder folds that back to 0.
    // With n = 5, a draw of 1.0 gives 5 and then index 0. n must be above zero.
    int Pick(int n) { return static_cast<int>(Next() * n) % n; }
};

// The position is relative to the parent, while `center` shifts only the mesh inside the object.
// Callers can therefore put the object on the ground and raise its mesh by half its height. The
// object is returned so that a second renderer, such as a lamp head, can be added to it.
GameObject* Piece(GameObject* parent, const char* name, Vec3 at, float yaw, MeshKind kind, Vec3 size,
                  const MaterialPtr& material, bool shadows, Vec3 center = {}) {
    GameObject* g = parent->CreateChild(name);
    g->transform.localPosition = at;
    g->transform.localRotation = Quat::Yaw(yaw);
    auto* r = g->AddComponent<MeshRenderer>(kind, size, material);
    r->center = center;
    r->castShadows = shadows;
    return g;
}

// The crown overlaps the trunk so that no gap shows between them. At h = 5 the trunk reaches 2.5,
// while the crown is 3.5 high around 3.1 and so spans 1.35 to 4.85. Only the crown casts a shadow.
void Tree(GameObject* parent, Vec3 at, Dice& dice, const Looks& l) {
    float h = dice.Range(3.5f, 6.5f);
    GameObject* t = Piece(parent, "tree", at, 0, MeshKind::Cylinder, {0.3f, h * 0.5f, 0.3f}, l.trunk, false,
                          {0, h * 0.25f, 0});
    float crown = dice.Range(2.2f, 3.6f);
    auto* r = t->AddComponent<MeshRenderer>(dice.Next() < 0.35f ? MeshKind::Cone : MeshKind::Sphere,
                                            Vec3{crown, h * 0.7f, crown},
                                            dice.Next() < 0.5f ? l.leaves : l.conifer);
    r->center = {0, h * 0.62f, 0};
    r->castShadows = true;
}

// The head sits 0.3 along the post's local z, so the yaw decides which way it leans: 0 for lamps
// south of the lot and 180 for those north of it both point it inwards.
void Lamp(GameObject* parent, Vec3 at, float yaw, const Looks& l) {
    GameObject* p = Piece(parent, "lampPost", at, yaw, MeshKind::Cylinder, {0.16f, 5.5f, 0.16f}, l.lampPost,
                          true, {0, 2.75f, 0});
    auto* head = p->AddComponent<MeshRenderer>(MeshKind::RoundedBox, Vec3{0.35f, 0.18f, 0.8f}, l.lampHead);
    head->center = {0, 5.5f, 0.3f};
    head->castShadows = false;
}

// A road along the lot's south side with a dashed middle line, and lamps along the lot's edges.
void RoadAndLamps(GameObject* root, float hx, float hz, float spacing, const Looks& l) {
    // With a width of 8 the road covers -hz - 11 to -hz - 3, and it runs 40 past the lot at both
    // ends. OpenAir and CityBlock keep their trees and buildings clear by these figures, so change
    // them together.
    float roadZ = -hz - 7.0f, length = hx * 2 + 80;
    // Ground planes are layered by small heights, pavement or yard at 0.001, road at 0.004 and
    // dashes at 0.008, since planes at equal height would flicker through each other.
    Piece(root, "road", {0, 0.004f, roadZ}, 0, MeshKind::Plane, {length, 1, 8}, l.road, false);
    for (float x = -length / 2 + 2; x < length / 2; x += 6)
        Piece(root, "roadLine", {x, 0.008f, roadZ}, 0, MeshKind::Plane, {3, 1, 0.15f}, l.dash, false);
    // The extra 0.01 keeps the last lamp when rounding pushes x slightly past the limit. With hx =
    // 16 and spacing 14 the lamps stand at -14, 0 and 14.
    for (float x = -hx + 2; x <= hx - 2 + 0.01f; x += spacing) {
        Lamp(root, {x, 0, hz + 1.2f}, 180, l);
        Lamp(root, {x, 0, -hz - 1.2f}, 0, l);
    }
}

void OpenAir(GameObject* root, float hx, float hz, Dice& dice, const Looks& l) {
    RoadAndLamps(root, hx, hz, 14, l);
    // Hedges along the east and west edges, trees scattered beyond them and behind the lot.
    for (float side : {-1.0f, 1.0f})
        Piece(root, "hedge", {side * (hx + 1.6f), 0, 0}, 0, MeshKind::RoundedBox, {1.2f, 1.1f, hz * 2},
              l.hedge, true, {0, 0.55f, 0});
    // The even step is about 0.286 radians and the jitter at most 0.1 either way, so neighbouring
    // trees keep their order around the lot.
    for (int i = 0; i < 22; ++i) {
        float a = 2 * kPi * i / 22 + dice.Range(-0.1f, 0.1f);
        float rx = hx + dice.Range(5, 18), rz = hz + dice.Range(5, 16);
        Vec3 at{std::sin(a) * rx, 0, std::cos(a) * rz};
        // Moves a tree from the road strip to its far side. With hz = 20 the road spans -31 to
        // -23, so a tree at -25 goes to -33.
        if (at.z < -hz - 3 && at.z > -hz - 12) at.z -= 8;  // keep the road clear
        Tree(root, at, dice, l);
    }
}

void CityBlock(GameObject* root, float hx, float hz, Dice& dice, const Looks& l) {
    Piece(root, "pavement", {0, 0.001f, 0}, 0, MeshKind::Plane, {hx * 2 + 90, 1, hz * 2 + 90}, l.pavement,
          false);
    RoadAndLamps(root, hx, hz, 12, l);
    // Rows of buildings on the four sides, their fronts to the lot.
    auto row = [&](float along, float from, float to, bool northSouth, float sign) {
        // A building is started whenever u is still below `to`, so the last one may reach past the
        // end of the row.
        for (float u = from; u < to;) {
            float w = dice.Range(8, 15), d = dice.Range(8, 12), h = dice.Range(7, 26);
            float c = u + w / 2;
            // `along` is the distance from the lot's centre to the fronts. Adding half the depth
            // keeps the fronts in line although depths vary: 25 with a depth of 10 puts the centre
            // at 30 and the front at 25.
            Vec3 at = northSouth ? Vec3{c, 0, sign * (along + d / 2)} : Vec3{sign * (along + d / 2), 0, c};
            Vec3 size = northSouth ? Vec3{w, h, d} : Vec3{d, h, w};
            Piece(root, "building", at, 0, MeshKind::Box, size, l.building[dice.Pick(5)], true,
                  {0, h / 2, 0});
            u += w + dice.Range(0.5f, 3);
        }
    };
    row(hz + 5, -hx - 20, hx + 20, true, 1);
    // The south row stands further off than the others because the road lies in between; its far
    // edge is at -hz - 11, which leaves 3 before the fronts.
    row(hz + 14, -hx - 20, hx + 20, true, -1);
    row(hx + 5, -hz - 4, hz + 4, false, 1);
    row(hx + 5, -hz - 4, hz + 4, false, -1);
    // Street trees in front of the buildings.
    for (float x = -hx + 4; x < hx; x += 9) Tree(root, {x, 0, hz + 3}, dice, l);
}

void Industrial(GameObject* root, float hx, float hz, Dice& dice, const Looks& l) {
    Piece(root, "yard", {0, 0.001f, 0}, 0, MeshKind::Plane, {hx * 2 + 90, 1, hz * 2 + 90}, l.yard, false);
    // Sheds behind the lot, a stack of containers on each side, tanks and a chimney further off.
    for (int i = 0; i < 3; ++i) {
        // The three sheds are centred on the lot's west edge, middle and east edge.
        float w = dice.Range(18, 26), h = dice.Range(7, 11);
        Piece(root, "shed", {-hx + hx * i, 0, hz + 14}, dice.Range(-4, 4), MeshKind::Box, {w, h, 14},
              l.shed[dice.Pick(3)], true, {0, h / 2, 0});
    }
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i) {
            // Stacks stand 5.2 apart. The quarter turn lays the 6-long side along x, so each stack
            // takes 2.4 of z and leaves a gap of 2.8.
            float z = -hz + 3 + i * 2.6f * 2;
            int layers = 1 + dice.Pick(3);
            // Each layer starts at the top of the one below, at 0, 2.6 and 5.2 for a stack of
            // three. Only the bottom container casts a shadow.
            for (int k = 0; k < layers; ++k)
                Piece(root, "container", {side * (hx + 5), 2.6f * k, z}, 90, MeshKind::Box, {2.4f, 2.6f, 6},
                      l.container[dice.Pick(5)], k == 0, {0, 1.3f, 0});
        }
    // The tanks stand behind the east containers, which end at hx + 8.
    for (int i = 0; i < 3; ++i)
        Piece(root, "tank", {hx + 18, 0, -hz + 6 + i * 9.0f}, 0, MeshKind::Cylinder, {7, 9, 7}, l.tank, true,
              {0, 4.5f, 0});
    Piece(root, "chimney", {-hx - 20, 0, hz + 26}, 0, MeshKind::Cylinder, {2.5f, 30, 2.5f}, l.shed[0], false,
          {0, 15, 0});
    // A fence of posts and a rail on the road side, and floodlight masts at the corners.
    float fz = -hz - 2.0f;
    Piece(root, "fenceRail", {0, 0, fz}, 0, MeshKind::Box, {hx * 2, 0.08f, 0.08f}, l.fence, false,
          {0, 1.4f, 0});
    // The small tolerance keeps the post at the east end when the lot's width is a multiple of 3.
    for (float x = -hx; x <= hx + 0.01f; x += 3)
        Piece(root, "fencePost", {x, 0, fz}, 0, MeshKind::Box, {0.1f, 1.5f, 0.1f}, l.fence, false,
              {0, 0.75f, 0});
    float roadZ = -hz - 8.0f;
    Piece(root, "road", {0, 0.004f, roadZ}, 0, MeshKind::Plane, {hx * 2 + 80, 1, 9}, l.road, false);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            GameObject* mast = Piece(root, "floodlight", {sx * (hx + 2), 0, sz * (hz + 2)}, 0,
                                     MeshKind::Cylinder, {0.3f, 12, 0.3f}, l.lampPost, true, {0, 6, 0});
            auto* head = mast->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{1.6f, 0.5f, 0.4f}, l.lampHead);
            head->center = {0, 12, 0};
            head->castShadows = false;
        }
}

}  // namespace

// Thresholds are tested from the highest down, so 20 is still OpenAir, 21 and 40 are CityBlock and
// 41 is Industrial. Numbers outside 1 to 60 fall into the nearest group.
LevelSetting SettingOfLevel(int number) {
    if (number > 40) return LevelSetting::Industrial;
    if (number > 20) return LevelSetting::CityBlock;
    return LevelSetting::OpenAir;
}

GameObject* BuildLevelSurroundings(GameObject* level, int number, const LevelData& data) {
    const Looks& l = SharedLooks();
    GameObject* root = level->CreateChild("surroundings");
    float hx = data.groundSizeX / 2, hz = data.groundSizeZ / 2;
    // The large odd multiplier spreads neighbouring level numbers to distant starting states. The
    // Dice is local, so building the same level again restarts the same sequence.
    Dice dice{static_cast<uint32_t>(number) * 2654435761u + 12345u};
    switch (SettingOfLevel(number)) {
        case LevelSetting::OpenAir:
            OpenAir(root, hx, hz, dice, l);
            break;
        case LevelSetting::CityBlock:
            CityBlock(root, hx, hz, dice, l);
            break;
        case LevelSetting::Industrial:
            Industrial(root, hx, hz, dice, l);
            break;
    }
    return root;
}

}  // namespace lw
