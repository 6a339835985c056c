// The 42 fun levels: each a slab of quay standing out of the water north of the yard, with its parking area,
// spawn point and objects from its designer file. The level object stands so that its ground's south edge
// meets the yard; the other edges without a wall drop into the water.
#include <map>
#include <memory>
#include <string>

#include "content/scenes/parking/LevelBuilder.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "content/scenes/waterfront/WaterfrontContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/menus/FunModeController.h"
#include "game/menus/FunModeLevel.h"
#include "game/parking/SpawnPoint.h"

namespace lw {

const std::vector<LevelData>& LoadFunLevelContent(const std::string& contentDir) {
    static std::map<std::string, std::unique_ptr<std::vector<LevelData>>> cache;
    auto& slot = cache[contentDir];
    if (slot) return *slot;
    std::vector<std::string> errors;
    slot = std::make_unique<std::vector<LevelData>>(LoadFunLevels(contentDir + "/levels/fun", errors));
    for (const std::string& e : errors) Log::Error("Fun level data: " + e);
    return *slot;
}

namespace {

MaterialPtr QuayMaterial() {
    static MaterialPtr m = [] {
        auto q = MakeMaterial({0.78f, 0.76f, 0.72f, 1});
        q->mainTexture = "concrete";
        q->mainTextureScale = {6, 2};
        return q;
    }();
    return m;
}

MaterialPtr EdgeMaterial() {
    static MaterialPtr m = [] {
        auto e = MakeMaterial({0.98f, 0.80f, 0.12f, 1});
        e->unlit = true;
        return e;
    }();
    return m;
}

// The slab under the level: solid, its top the ground the car drives on, its sides reaching into the water.
void BuildQuay(GameObject* level, const LevelData& data) {
    if (data.groundSizeX <= 0 || data.groundSizeZ <= 0) return;  // a level file that could not be read
    GameObject* quay = level->CreateChild("quay");
    quay->tag = "CityObjectGround";
    const Vec3 size{data.groundSizeX, kQuayDepth, data.groundSizeZ};
    auto* slab = quay->AddComponent<MeshRenderer>(MeshKind::Box, size, QuayMaterial());
    slab->center = {0, -kQuayDepth * 0.5f, 0};
    slab->castShadows = false;
    auto* box = quay->AddComponent<BoxCollider>();
    box->size = size;
    box->center = {0, -kQuayDepth * 0.5f, 0};
    // A yellow safety line along the water edges (north, and east and west on the piers), painted a hand's
    // width inside the drop.
    const float hx = data.groundSizeX * 0.5f, hz = data.groundSizeZ * 0.5f, w = 0.18f;
    struct Edge {
        Vec3 center, size;
    };
    const Edge edges[] = {
        {{0, 0.011f, hz - 0.15f}, {data.groundSizeX - 0.3f, 1, w}},
        {{-hx + 0.15f, 0.011f, 0.0f}, {w, 1, data.groundSizeZ - 0.3f}},
        {{hx - 0.15f, 0.011f, 0.0f}, {w, 1, data.groundSizeZ - 0.3f}},
    };
    for (const Edge& e : edges) {
        GameObject* line = quay->CreateChild("edgeLine");
        auto* r = line->AddComponent<MeshRenderer>(MeshKind::Plane, e.size, EdgeMaterial());
        r->center = e.center;
        r->castShadows = false;
    }
}

GameObject* BuildFunLevel(GameObject* holder, int number, const LevelData& data) {
    GameObject* level = holder->CreateChild("Level" + std::to_string(number));
    // Hidden from the start: the creation steps of its objects wait until the level is shown.
    level->SetActive(false);
    level->transform.localPosition = {0, 0, kYardEdgeZ + data.groundSizeZ * 0.5f};
    auto* record = level->AddComponent<FunModeLevel>();
    if (!data.areas.empty())
        record->parkingArea = BuildParkingAreaObject(level, "parkingArea", data.areas[0]);
    GameObject* spawn = level->CreateChild("spawnPoint");
    spawn->transform.localPosition = {data.spawn.x, 0.05f, data.spawn.z};
    spawn->transform.localRotation = Quat::Yaw(data.spawn.yaw);
    spawn->AddComponent<SpawnPoint>()->gizmosColor = {0, 1, 0, 1};
    record->spawnPoint = spawn;
    BuildLevelEnvironment(level, data);
    BuildQuay(level, data);
    return level;
}

}  // namespace

void BuildFunLevels(WaterfrontBuild& b) {
    GameObject* holder = b.scene->CreateObject("levelsParent");
    const std::vector<LevelData>& levels = LoadFunLevelContent(b.contentDir);
    for (size_t i = 0; i < levels.size(); ++i) BuildFunLevel(holder, static_cast<int>(i) + 1, levels[i]);
    b.fun->levelsParent = holder;
}

}  // namespace lw
