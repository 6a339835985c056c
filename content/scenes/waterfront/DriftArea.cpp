// The drift area on the yard: an asphalt pad from the drift start to the east quay wall, with painted
// lines, two islands of tyre stacks and cones to slide round, and concrete barriers along its edges. The
// barriers, tyres and cones are tagged "Obstacle": hitting one banks the running drift.
#include <cmath>
#include <string>

#include "content/CarMeshes.h"
#include "content/scenes/waterfront/HarbourPieces.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/drift/DriftModeController.h"

namespace lw {

namespace {

// The pad: x from the start to the quay wall, z between the sheds and the container stacks.
constexpr float kWest = -62, kEast = 150, kSouth = -96, kNorth = -44;
constexpr float kPadY = 0.015f;  // just above the yard's concrete

using harbour::Paint;
using harbour::Piece;

// A solid obstacle: the shape with a box collider around it, tagged "Obstacle".
GameObject* Obstacle(GameObject* parent, std::string name, MeshKind kind, Vec3 size, const MaterialPtr& look,
                     Vec3 at, float yaw = 0) {
    GameObject* g = Piece(parent, std::move(name), kind, size, look, at, yaw);
    g->tag = "Obstacle";
    auto* box = g->AddComponent<BoxCollider>();
    box->size = size;
    box->center = {0, size.y * 0.5f, 0};
    return g;
}

void Line(GameObject* parent, const MaterialPtr& paint, Vec3 from, Vec3 to, float width = 0.25f) {
    Vec3 d = to - from;
    float length = std::sqrt(d.x * d.x + d.z * d.z);
    float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    Piece(parent, "line", MeshKind::Plane, {width, 1, length}, paint, (from + to) * 0.5f + Vec3{0, 0.005f, 0},
          yaw)
        ->GetComponent<MeshRenderer>()
        ->castShadows = false;
}

// A row of barriers from a to b, leaving `gap` metres open in the middle (0: closed).
void BarrierRow(GameObject* parent, const MaterialPtr& look, Vec3 a, Vec3 b, float gap) {
    const float piece = 3.2f;
    Vec3 d = b - a;
    float length = std::sqrt(d.x * d.x + d.z * d.z);
    float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    int count = static_cast<int>(length / piece);
    for (int i = 0; i < count; ++i) {
        float along = (static_cast<float>(i) + 0.5f) * piece;
        if (gap > 0 && std::fabs(along - length * 0.5f) < gap * 0.5f) continue;
        Obstacle(parent, "barrier", MeshKind::RoundedBox, {0.6f, 0.9f, piece - 0.1f}, look,
                 a + d * (along / length), yaw);
    }
}

// Tyre stacks in a ring round a centre, with cones further out marking the line to slide round it.
void Island(GameObject* parent, std::string name, Vec3 centre, const MaterialPtr& tyre,
            const MaterialPtr& cone) {
    GameObject* island = parent->CreateChild(std::move(name));
    island->transform.localPosition = centre;
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * kPi / 3;
        Vec3 at{2.2f * std::cos(a), 0, 2.2f * std::sin(a)};
        Obstacle(island, "tyres", MeshKind::Cylinder, {1.3f, 1.2f, 1.3f}, tyre, at);
    }
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * kPi / 5;
        Vec3 at{9.0f * std::cos(a), 0, 9.0f * std::sin(a)};
        Obstacle(island, "cone", MeshKind::Registered, {0.45f, 0.75f, 0.45f}, cone, at)
            ->GetComponent<MeshRenderer>()
            ->shape = TrafficConeMesh();
    }
}

}  // namespace

void BuildDriftArea(WaterfrontBuild& b) {
    GameObject* area = b.drift->spawnPoint ? b.drift->spawnPoint->parent() : nullptr;
    if (!area) area = b.scene->CreateObject("driftArea");

    const float midX = (kWest + kEast) / 2, midZ = (kSouth + kNorth) / 2;
    const float islandZ = midZ - 4;  // clear of the line the car starts on
    GameObject* pad = Piece(area, "driftPad", MeshKind::Plane, {kEast - kWest, 1, kNorth - kSouth},
                            Paint({1, 1, 1, 1}, 0.15f, "park_asphalt", {26, 7}), {midX, kPadY, midZ});
    pad->GetComponent<MeshRenderer>()->castShadows = false;

    // Edge lines, a start box round the spawn point and a dashed centre line between the islands.
    auto white = Paint({0.94f, 0.94f, 0.92f, 1}, 0.1f);
    auto yellow = Paint({0.98f, 0.78f, 0.16f, 1}, 0.1f);
    const float y = kPadY;
    Line(pad->parent(), white, {kWest + 1, y, kSouth + 1}, {kEast - 1, y, kSouth + 1});
    Line(pad->parent(), white, {kWest + 1, y, kNorth - 1}, {kEast - 1, y, kNorth - 1});
    Line(pad->parent(), white, {kWest + 1, y, kSouth + 1}, {kWest + 1, y, kNorth - 1});
    for (float x = -20; x < 120; x += 8) Line(area, yellow, {x, y, islandZ}, {x + 4, y, islandZ}, 0.2f);
    if (GameObject* spawn = b.drift->spawnPoint) {
        Vec3 s = spawn->transform.localPosition;
        Line(area, yellow, {s.x - 3, y, s.z - 1.6f}, {s.x + 3, y, s.z - 1.6f}, 0.18f);
        Line(area, yellow, {s.x - 3, y, s.z + 1.6f}, {s.x + 3, y, s.z + 1.6f}, 0.18f);
    }

    auto concrete = Paint({0.86f, 0.86f, 0.84f, 1}, 0.15f, "concrete", {1, 2});
    auto redWhite = Paint({0.85f, 0.2f, 0.18f, 1}, 0.2f, "checker", {1, 3});
    auto tyre = Paint({0.12f, 0.12f, 0.13f, 1}, 0.35f);
    auto cone = Paint({1.0f, 0.45f, 0.08f, 1}, 0.3f);
    GameObject* barriers = area->CreateChild("barriers");
    // The quay wall side, closed; the long sides with a gate each to the rest of the yard.
    BarrierRow(barriers, redWhite, {kEast + 1, 0, kSouth}, {kEast + 1, 0, kNorth}, 0);
    BarrierRow(barriers, concrete, {kWest + 20, 0, kSouth - 1.5f}, {kEast, 0, kSouth - 1.5f}, 14);
    BarrierRow(barriers, concrete, {kWest + 20, 0, kNorth + 1.5f}, {kEast, 0, kNorth + 1.5f}, 14);

    Island(area, "islandWest", {18, 0, islandZ}, tyre, cone);
    Island(area, "islandEast", {92, 0, islandZ}, tyre, cone);
}

}  // namespace lw
