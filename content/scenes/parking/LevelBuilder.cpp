/*
 * Turns a LevelData record into a tree of scene objects. BuildLevelObject makes the hidden level
 * root, then adds the parking areas, the spawn point, the environment and the surroundings. Within
 * these, Place creates a positioned child, Mesh gives it something to draw and Box something to
 * touch. Object origins lie at ground level, so solid shapes are centred at half their height.
 */
#include "content/scenes/parking/LevelBuilder.h"

#include <cmath>
#include <iterator>
#include <string>

#include "content/CarMeshes.h"
#include "content/CarPrefab.h"

#include "content/scenes/parking/DoorMotion.h"
#include "content/scenes/parking/LevelSurroundings.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/parking/Door.h"
#include "game/parking/ParkingAreas.h"
#include "game/parking/SpawnPoint.h"

namespace lw {

namespace {

// Shared looks: one material per kind of object (the area markings each get their own).
struct Looks {
    MaterialPtr asphalt, wall, kerb, line, cone, post, gate, bench, bin, planter, metal, sign;
    MaterialPtr car[10];
};

Looks& SharedLooks() {
    // Built on the first call and kept for the rest of the run, so changing one of these materials
    // changes it in every level that uses it.
    static Looks looks = [] {
        Looks l;
        l.asphalt = MakeMaterial({1, 1, 1, 1});
        l.asphalt->mainTexture = "park_asphalt";
        l.asphalt->mainTextureScale = {8, 8};
        l.asphalt->glossiness = 0.1f;
        l.wall = MakeMaterial({0.82f, 0.80f, 0.74f, 1});
        l.kerb = MakeMaterial({0.72f, 0.72f, 0.70f, 1});
        l.kerb->mainTexture = "concrete";
        l.line = MakeMaterial({0.97f, 0.97f, 0.95f, 1});
        // Unlit, so painted lines keep their brightness whatever the lighting.
        l.line->unlit = true;
        l.cone = MakeMaterial({1.0f, 0.45f, 0.08f, 1});
        l.post = MakeMaterial({0.25f, 0.27f, 0.30f, 1});
        l.gate = MakeMaterial({0.95f, 0.78f, 0.15f, 1});
        l.bench = MakeMaterial({0.55f, 0.36f, 0.20f, 1});
        l.bin = MakeMaterial({0.20f, 0.42f, 0.25f, 1});
        l.planter = MakeMaterial({0.30f, 0.55f, 0.25f, 1});
        l.metal = MakeMaterial({0.55f, 0.57f, 0.60f, 1});
        l.sign = MakeMaterial({0.15f, 0.40f, 0.85f, 1});
        return l;
    }();
    return looks;
}

MaterialPtr CarPaint(const LevelObject& o) {
    // One material per colour word, shared by every parked car of that colour.
    static std::vector<std::pair<std::string, MaterialPtr>> paints;
    // The colour word alone is the key: the first car with a word fixes its paint, and later cars
    // with that word share it even if their own colour numbers differ.
    for (auto& [name, m] : paints)
        if (name == o.style) return m;
    auto m = MakeMaterial({o.color[0], o.color[1], o.color[2], 1});
    m->glossiness = 0.8f;
    paints.emplace_back(o.style, m);
    return m;
}

// A parked car's shape, chosen from its place so that a row of cars is a mix of bodies (all inside the
// parked car's box).
CarSpec ParkedCarSpec(const LevelObject& o) {
    // Coupe is listed once and the other four bodies twice, so roughly one car in nine is a coupe.
    static const CarStyle kStyles[] = {CarStyle::Sedan,  CarStyle::Hatchback, CarStyle::Estate,
                                       CarStyle::SUV,    CarStyle::Coupe,     CarStyle::Sedan,
                                       CarStyle::Estate, CarStyle::Hatchback, CarStyle::SUV};
    // Hashes the position in tenths of a unit, so a car at the same place gets the same body on
    // every build. The unsigned casts let negative coordinates and large products wrap in a
    // defined way.
    uint32_t h = static_cast<uint32_t>(std::lround(o.x * 10)) * 73856093u ^
                 static_cast<uint32_t>(std::lround(o.z * 10)) * 19349663u;
    // Folds high bits into the low ones, which the choices below depend on.
    h ^= h >> 13;
    CarSpec spec;
    spec.bodyStyle = kStyles[h % std::size(kStyles)];
    // The car type is coarser than the body style: estates and coupes count as sedans.
    spec.carType = spec.bodyStyle == CarStyle::SUV         ? CarSpec::CarType::SUV
                   : spec.bodyStyle == CarStyle::Hatchback ? CarSpec::CarType::Hatchback
                                                           : CarSpec::CarType::Sedan;
    bool small = spec.bodyStyle == CarStyle::Hatchback;
    // No factor goes above 1, so the body never outgrows the data's size. For length 4.5 a
    // hatchback is 3.87 long, and other bodies are 4.32 or 4.5 depending on one bit of the hash.
    spec.length = o.length * (small ? 0.86f : 0.96f + 0.04f * ((h >> 8) % 2));
    spec.width = o.width * (small ? 0.93f : 1.0f);
    spec.height =
        o.height *
        (spec.bodyStyle == CarStyle::Coupe ? 0.88f : (spec.bodyStyle == CarStyle::SUV ? 1.0f : 0.96f));
    spec.wheelbase = spec.length * 0.6f;
    spec.mass = 1300;
    if (spec.bodyStyle == CarStyle::SUV && (h >> 12) % 2) spec.details |= kDetailRoofRails;
    return spec;
}

// Position and yaw are relative to the parent. Height comes last because most objects stand at 0
// and only flat or raised ones need it.
GameObject* Place(GameObject* parent, std::string name, float x, float z, float yaw, float y = 0) {
    GameObject* g = parent->CreateChild(std::move(name));
    g->transform.localPosition = {x, y, z};
    g->transform.localRotation = Quat::Yaw(yaw);
    return g;
}

BoxCollider* Box(GameObject* g, Vec3 size, Vec3 center, bool trigger = false) {
    auto* c = g->AddComponent<BoxCollider>();
    c->size = size;
    c->center = center;
    c->isTrigger = trigger;
    return c;
}

MeshRenderer* Mesh(GameObject* g, MeshKind kind, Vec3 size, MaterialPtr material, Vec3 center = {}) {
    // Each call adds another renderer, so an object can be put together from several shapes, as
    // the bench and the planter are.
    auto* r = g->AddComponent<MeshRenderer>(kind, size, std::move(material));
    r->center = center;
    return r;
}

}  // namespace

GameObject* BuildParkingAreaObject(GameObject* holder, std::string name, const LevelArea& a) {
    GameObject* area = Place(holder, std::move(name), a.x, a.z, a.yaw, 0.02f);
    auto marking = MakeMaterial({1, 1, 1, 1});
    marking->mainTexture = "parking_normal";
    marking->blend = BlendMode::Transparent;
    marking->unlit = true;
    auto* plane = Mesh(area, MeshKind::Plane, {a.width, 1, a.length}, marking);
    plane->castShadows = false;

    const float h = kAreaVolumeHeight, t = kAreaBorderThickness;
    GameObject* inside = area->CreateChild("InsideParkingArea");
    inside->tag = "InsideParkingArea";
    // Covers exactly the marked rectangle and rises from the marking upwards. It is a trigger, so
    // cars pass through it and only the contact is reported.
    Box(inside, {a.width, h, a.length}, {0, h * 0.5f, 0}, true);
    struct Border {
        const char* name;
        Vec3 size, center;
    };
    // Four trigger strips frame the area from outside. Strips 1 and 3 are longer by two
    // thicknesses, which closes the corners. With width 3, length 6 and t 0.2, strip 1 is 3.4 wide
    // and centred at z 3.1, so its inner face lies exactly on the area's edge at 3.
    const Border borders[4] = {
        {"OutsideParkingArea1", {a.width + 2 * t, h, t}, {0, h * 0.5f, a.length * 0.5f + t * 0.5f}},
        {"OutsideParkingArea2", {t, h, a.length}, {a.width * 0.5f + t * 0.5f, h * 0.5f, 0}},
        {"OutsideParkingArea3", {a.width + 2 * t, h, t}, {0, h * 0.5f, -a.length * 0.5f - t * 0.5f}},
        {"OutsideParkingArea4", {t, h, a.length}, {-a.width * 0.5f - t * 0.5f, h * 0.5f, 0}},
    };
    for (const Border& b : borders) Box(area->CreateChild(b.name), b.size, b.center, true);
    return area;
}

namespace {

void BuildProp(GameObject* g, const LevelObject& o, const Looks& l) {
    Vec3 size{o.width, o.height, o.length};
    Vec3 mid{0, o.height * 0.5f, 0};
    if (o.style == "bench") {
        Mesh(g, MeshKind::RoundedBox, {o.width, o.height * 0.45f, o.length}, l.bench,
             {0, o.height * 0.35f, 0});
        // The backrest takes the upper half of the height. It is 0.2 of the length thick and
        // centred at -0.4, so it ends flush with the rear edge at -0.5.
        Mesh(g, MeshKind::RoundedBox, {o.width, o.height * 0.5f, o.length * 0.2f}, l.bench,
             {0, o.height * 0.75f, -o.length * 0.4f});
    } else if (o.style == "bin") {
        Mesh(g, MeshKind::Cylinder, size, l.bin, mid);
    } else if (o.style == "planter") {
        Mesh(g, MeshKind::RoundedBox, size, l.kerb, mid);
        // Centred on the top of the box, so the upper half of the sphere shows as the plant and
        // rises above the prop's collider.
        Mesh(g, MeshKind::Sphere, {o.width * 0.8f, o.height, o.length * 0.8f}, l.planter, {0, o.height, 0});
    } else if (o.style == "bollard" || o.style == "hydrant") {
        Mesh(g, MeshKind::Cylinder, size, o.style == "hydrant" ? l.cone : l.metal, mid);
    } else {
        // Any style not named above ends up here as a sign: a thin pole with a board reaching from
        // 0.55 to 0.05 below the top.
        Mesh(g, MeshKind::Cylinder, {0.08f, o.height, 0.08f}, l.metal, mid);
        Mesh(g, MeshKind::Box, {o.width, 0.5f, o.length}, l.sign, {0, o.height - 0.3f, 0});
    }
    // One box of the full data size serves every style, so a round or thin prop still collides as
    // a block.
    Box(g, size, mid);
}

void BuildGate(GameObject* env, int index, const LevelObject& o, const Looks& l) {
    GameObject* gate = Place(env, "gate" + std::to_string(index), o.x, o.z, o.yaw);
    gate->tag = o.tag;
    // The approach volume: the door opens while the player's car is inside it.
    Box(gate, {o.width + 1.0f, 2.5f, 10.0f}, {0, 1.25f, 0}, true);
    // The animator has to be on the gate itself, because the panel's DoorMotion looks for it on
    // its direct parent.
    gate->AddComponent<Animator>();
    gate->AddComponent<Door>();
    // The panel is a separate child so that it can rise alone while the approach volume stays on
    // the ground.
    GameObject* panel = gate->CreateChild("doorPanel");
    panel->tag = o.tag;
    Mesh(panel, MeshKind::Box, {o.width, o.height, o.length}, l.gate, {0, o.height * 0.5f, 0});
    Box(panel, {o.width, o.height, o.length}, {0, o.height * 0.5f, 0});
    // Kinematic, because DoorMotion sets the panel's position directly; gravity and collisions
    // must not move it as well.
    panel->AddComponent<Rigidbody>()->SetKinematic(true);
    panel->AddComponent<DoorMotion>();
    // The posts' coordinates are in the level's frame, like those of the gate, so they are placed
    // under the environment and not under the gate, which would offset them twice.
    for (const LevelObject& post : GatePosts(o)) {
        GameObject* p = Place(env, "gatePost", post.x, post.z, post.yaw);
        Mesh(p, MeshKind::Box, {post.width, post.height, post.length}, l.post, {0, post.height * 0.5f, 0});
        Box(p, {post.width, post.height, post.length}, {0, post.height * 0.5f, 0});
    }
}

}  // namespace

GameObject* BuildLevelObject(Scene& scene, GameObject* levels, int number, const LevelData& data) {
    GameObject* level = levels->CreateChild("Level" + std::to_string(number));
    // Hidden from the start: the creation steps of its objects wait until the level is shown.
    level->SetActive(false);
    auto* record = level->AddComponent<ParkingAreas>();
    record->time = data.time;

    GameObject* areas = level->CreateChild("parkingAreas");
    for (size_t i = 0; i < data.areas.size(); ++i) {
        BuildParkingAreaObject(areas, "ParkingArea" + std::to_string(i + 1), data.areas[i]);
        // The area just built is child i, because this holder gets one child per pass and nothing
        // else. Adding any other child to it would shift the indices.
        record->parkingAreas.push_back(areas->child(i));
    }

    // Raised by 0.05 so that the spawn point lies just above the ground surface.
    GameObject* spawn = Place(level, "spawnPoint", data.spawn.x, data.spawn.z, data.spawn.yaw, 0.05f);
    spawn->AddComponent<SpawnPoint>()->gizmosColor = {0, 1, 0, 1};

    BuildLevelEnvironment(level, data);
    BuildLevelSurroundings(level, number, data);
    (void)scene;
    return level;
}

GameObject* BuildLevelEnvironment(GameObject* level, const LevelData& data) {
    const Looks& l = SharedLooks();
    GameObject* env = level->CreateChild("environment");
    // The names "environment" and "surface" matter: CameraLotBounds looks them up under the shown
    // level and derives the camera's limits from this renderer's size and scale.
    GameObject* surface = Place(env, "surface", 0, 0, 0, 0.003f);
    auto* ground = Mesh(surface, MeshKind::Plane, {data.groundSizeX, 1, data.groundSizeZ}, l.asphalt);
    ground->castShadows = false;

    int gates = 0;
    for (const LevelObject& o : data.objects) {
        switch (o.kind) {
            case LevelObjectKind::Wall: {
                GameObject* g = Place(env, "wall", o.x, o.z, o.yaw);
                // For walls, parked cars and cones an empty tag becomes "Untagged"; the other
                // kinds take the tag from the data as it is.
                g->tag = o.tag.empty() ? "Untagged" : o.tag;
                Mesh(g, MeshKind::RoundedBox, {o.width, o.height, o.length}, l.wall, {0, o.height * 0.5f, 0});
                Box(g, {o.width, o.height, o.length}, {0, o.height * 0.5f, 0});
                break;
            }
            case LevelObjectKind::ParkedCar: {
                GameObject* g = Place(env, "parkedCar", o.x, o.z, o.yaw);
                g->tag = o.tag.empty() ? "Untagged" : o.tag;
                // The chosen body may be smaller than the data says, but the collider below keeps
                // the full size, so the room left for the player does not depend on the body.
                BuildParkedCarLook(g, ParkedCarSpec(o), CarPaint(o));
                Box(g, {o.width, o.height, o.length}, {0, o.height * 0.5f, 0});
                break;
            }
            case LevelObjectKind::Cone: {
                GameObject* g = Place(env, "cone", o.x, o.z, o.yaw);
                g->tag = o.tag.empty() ? "Untagged" : o.tag;
                // The Mesh helper takes only basic shape kinds, so the cone, which has a mesh of
                // its own, adds its renderer directly.
                g->AddComponent<MeshRenderer>(TrafficConeMesh(), Vec3{o.width, o.height, o.length}, l.cone);
                Box(g, {o.width, o.height, o.length}, {0, o.height * 0.5f, 0});
                break;
            }
            case LevelObjectKind::Kerb: {
                GameObject* g = Place(env, "kerb", o.x, o.z, o.yaw);
                g->tag = o.tag;
                Mesh(g, MeshKind::RoundedBox, {o.width, o.height, o.length}, l.kerb, {0, o.height * 0.5f, 0});
                Box(g, {o.width, o.height, o.length}, {0, o.height * 0.5f, 0});
                break;
            }
            case LevelObjectKind::Line: {
                // Lines are only paint: they get no collider, so cars drive over them.
                GameObject* g = Place(env, "line", o.x, o.z, o.yaw, 0.012f);
                g->tag = o.tag;
                Mesh(g, MeshKind::Plane, {o.width, 1, o.length}, l.line)->castShadows = false;
                break;
            }
            case LevelObjectKind::Prop: {
                // The style picks the shape in BuildProp and also serves as the object's name.
                GameObject* g = Place(env, o.style, o.x, o.z, o.yaw);
                g->tag = o.tag;
                BuildProp(g, o, l);
                break;
            }
            case LevelObjectKind::Gate:
                // Counted before use, so gates are named gate1, gate2 and so on in the order of
                // the data; reordering the data renames them.
                BuildGate(env, ++gates, o, l);
                break;
        }
    }
    return env;
}

}  // namespace lw
