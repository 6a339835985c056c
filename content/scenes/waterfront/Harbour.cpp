// The harbour around the quays: the water and the sea bed, the yard behind the quays with its sheds,
// container stacks and a crane, timber piers and moored boats on either side, a lighthouse across the bay,
// the light, the follow camera, the event system, the music and the drift run's start on the yard.
#include <string>

#include "content/scenes/parking/FollowCameraStart.h"
#include "content/scenes/waterfront/HarbourPieces.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "content/scenes/waterfront/WaterfrontContent.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "game/drift/DriftModeController.h"
#include "game/guidance/WaterAnimation.h"
#include "game/menus/FunModeController.h"
#include "vehicle/CarCamera.h"

namespace lw {

namespace {

using harbour::Paint;
using harbour::Piece;

void BuildWaterAndYard(GameObject* harbour) {
    GameObject* water = harbour->CreateChild("water");
    water->transform.localPosition = {0, kWaterY, 60};
    auto waterLook = Paint({0.16f, 0.42f, 0.58f, 1}, 0.9f, "water", {30, 30});
    water->AddComponent<MeshRenderer>(MeshKind::Water, Vec3{700, 1, 560}, waterLook)->castShadows = false;
    water->AddComponent<WaterAnimation>()->animRate = {0.012f, 0.02f};

    // The sea bed, deep under the water, so nothing falls for ever.
    GameObject* bed = harbour->CreateChild("seaBed");
    bed->transform.localPosition = {0, -12, 60};
    auto* bedBox = bed->AddComponent<BoxCollider>();
    bedBox->size = {700, 1, 560};

    // The yard: a wide concrete apron behind the quays, with a kerb-high quay wall toward the water.
    const float depth = 220;
    GameObject* yard = Piece(harbour, "yard", MeshKind::Box, {320, kQuayDepth, depth},
                             Paint({0.70f, 0.69f, 0.66f, 1}, 0.1f, "concrete", {40, 28}),
                             {0, -kQuayDepth, kYardEdgeZ - depth * 0.5f}, 0, true);
    yard->tag = "CityObjectGround";

    auto shed = Paint({0.62f, 0.30f, 0.22f, 1});
    auto roof = Paint({0.34f, 0.36f, 0.40f, 1}, 0.4f);
    for (int i = 0; i < 4; ++i) {
        const float x = -75.0f + 50.0f * static_cast<float>(i);
        Piece(harbour, "shed", MeshKind::Box, {34, 9, 18}, shed, {x, 0, -112}, 0, true);
        Piece(harbour, "shedRoof", MeshKind::RoundedBox, {35, 1.2f, 19}, roof, {x, 9, -112});
    }

    // Container stacks either side of the quays, clear of every level's ground.
    const Color boxColours[] = {{0.80f, 0.18f, 0.16f, 1},
                                {0.13f, 0.38f, 0.72f, 1},
                                {0.95f, 0.62f, 0.10f, 1},
                                {0.14f, 0.55f, 0.35f, 1},
                                {0.85f, 0.85f, 0.82f, 1}};
    int k = 0;
    for (float side : {-1.0f, 1.0f}) {
        for (int row = 0; row < 3; ++row) {
            const int height = 1 + (row + (side > 0 ? 1 : 0)) % 3;
            for (int level = 0; level < height; ++level) {
                const float x = side * (30.0f + 3.0f * static_cast<float>(row));
                Piece(harbour, "container", MeshKind::Box, {2.5f, 2.6f, 12.2f},
                      Paint(boxColours[(k++) % 5], 0.3f),
                      {x, 2.6f * static_cast<float>(level), kYardEdgeZ - 14.0f}, 0, level == 0);
            }
        }
    }

    // A gantry crane on the yard's quay wall, to the west.
    auto crane = Paint({0.95f, 0.72f, 0.10f, 1}, 0.3f);
    for (float dx : {-6.0f, 6.0f}) {
        for (float dz : {-4.0f, 4.0f})
            Piece(harbour, "craneLeg", MeshKind::Box, {1, 24, 1}, crane, {-58 + dx, 0, kYardEdgeZ - 6 + dz});
    }
    Piece(harbour, "craneBeam", MeshKind::Box, {2, 2, 46}, crane, {-58, 24, kYardEdgeZ + 8});
    Piece(harbour, "craneCab", MeshKind::Box, {4, 3, 4}, Paint({0.2f, 0.22f, 0.26f, 1}, 0.7f),
          {-58, 21, kYardEdgeZ + 10});
}

void BuildPiersAndBoats(GameObject* harbour) {
    auto timber = Paint({0.52f, 0.38f, 0.24f, 1}, 0.1f);
    for (float x : {-46.0f, 46.0f}) {
        Piece(harbour, "pier", MeshKind::Box, {6, 0.5f, 60}, timber, {x, -0.5f, kYardEdgeZ + 30}, 0, true);
        for (int i = 0; i < 6; ++i) {
            for (float s : {-2.6f, 2.6f})
                Piece(harbour, "pierPost", MeshKind::Cylinder, {0.5f, 4, 0.5f}, timber,
                      {x + s, -4, kYardEdgeZ + 4 + 10.0f * static_cast<float>(i)});
        }
    }
    const Color hulls[] = {{0.92f, 0.92f, 0.90f, 1}, {0.75f, 0.16f, 0.16f, 1}, {0.12f, 0.22f, 0.45f, 1}};
    const Vec3 spots[] = {{-38, 0, 10}, {-54, 0, 32}, {38, 0, 18}, {54, 0, 40}, {20, 0, 70}, {-24, 0, 85}};
    for (size_t i = 0; i < std::size(spots); ++i) {
        const float yaw = i % 2 ? 12.0f : -8.0f;
        GameObject* boat = harbour->CreateChild("boat");
        boat->transform.localPosition = {spots[i].x, kWaterY - 0.4f, spots[i].z};
        boat->transform.localRotation = Quat::Yaw(yaw);
        Piece(boat, "hull", MeshKind::RoundedBox, {3.4f, 1.6f, 10}, Paint(hulls[i % 3], 0.6f), {0, 0, 0});
        Piece(boat, "cabin", MeshKind::RoundedBox, {2.4f, 1.6f, 3.6f}, Paint({0.95f, 0.95f, 0.95f, 1}, 0.5f),
              {0, 1.6f, -1.2f});
        Piece(boat, "mast", MeshKind::Cylinder, {0.15f, 6, 0.15f}, Paint({0.8f, 0.8f, 0.8f, 1}),
              {0, 1.6f, 1.5f});
    }
    // A lighthouse on the far breakwater, a landmark straight ahead of the quays.
    auto stone = Paint({0.55f, 0.55f, 0.55f, 1});
    Piece(harbour, "breakwater", MeshKind::RoundedBox, {140, 2, 8}, stone, {20, -1.5f, 150});
    Piece(harbour, "lighthouse", MeshKind::Cylinder, {5, 18, 5}, Paint({0.95f, 0.95f, 0.95f, 1}),
          {70, 0, 150});
    Piece(harbour, "lighthouseBand", MeshKind::Cylinder, {5.1f, 4, 5.1f}, Paint({0.85f, 0.15f, 0.15f, 1}),
          {70, 8, 150});
    Piece(harbour, "lighthouseTop", MeshKind::Cylinder, {3, 3, 3}, Paint({1.0f, 0.9f, 0.5f, 1}, 0.9f),
          {70, 18, 150});
}

}  // namespace

void BuildHarbour(WaterfrontBuild& b) {
    Scene& scene = *b.scene;
    GameObject* harbour = scene.CreateObject("harbour");
    BuildWaterAndYard(harbour);
    BuildPiersAndBoats(harbour);

    // Where a drift run starts: the open yard behind the quays, facing east.
    GameObject* driftArea = scene.CreateObject("driftArea");
    GameObject* driftSpawn = driftArea->CreateChild("spawnPoint");
    driftSpawn->transform.localPosition = {-40, 0.05f, -60};
    driftSpawn->transform.localRotation = Quat::Yaw(90);
    b.drift->spawnPoint = driftSpawn;

    GameObject* sun = scene.CreateObject("sun");
    sun->transform.localRotation = Quat::Euler(48, 30, 0);
    sun->AddComponent<Light>();
    scene.CreateObject("renderSettings")->AddComponent<RenderSettings>();

    GameObject* camera = scene.CreateObject("mainCamera");
    camera->transform.localPosition = {0, 8, -20};
    camera->AddComponent<Camera>()->fieldOfView = 55;
    auto* follow = camera->AddComponent<CarCamera>();
    follow->smoothFollowSettings.distance = 7;
    follow->smoothFollowSettings.height = 5.0f;
    // Off until a mode turns it on (fun mode at once, a drift run after its opening).
    follow->SetEnabled(false);
    camera->AddComponent<FollowCameraStart>();
    b.drift->camera = follow;
    b.drift->cameratransform = &camera->transform;
    b.drift->cameraanimator = camera->AddComponent<Animator>();

    scene.CreateObject("eventSystem")->AddComponent<EventSystem>();
    auto* music = scene.CreateObject("music")->AddComponent<AudioSource>("harbour_music");
    music->loop = true;
    music->volume = 0.5f;
    b.fun->music = music;
}

}  // namespace lw
