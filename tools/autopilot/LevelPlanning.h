#pragma once

// Turns a parsed level into the planner's 2D world and drives a car from the spawn through every parking
// area in order.

#include <memory>
#include <string>
#include <vector>

#include "content/LevelFormat.h"
#include "tools/autopilot/HybridAStar.h"
#include "tools/autopilot/PlannerGeometry.h"

namespace lw::planner {

// Whether the car physically cannot pass through the object. Kerbs and painted lines can be driven over
// and an open gate lets the car through; props are tagged so that touching them is no crash, but they
// still stand in the way.
inline bool BlocksCar(const LevelObject& o) {
    switch (o.kind) {
        case LevelObjectKind::Wall:
        case LevelObjectKind::ParkedCar:
        case LevelObjectKind::Cone:
        case LevelObjectKind::Prop:
            return true;
        case LevelObjectKind::Kerb:
        case LevelObjectKind::Line:
        case LevelObjectKind::Gate:
            return false;
    }
    return true;
}

inline Box ObjectBox(const LevelObject& o) {
    return MakeBox(o.x, o.z, YawToAngle(o.yaw), o.length, o.width);
}

inline Box AreaBox(const LevelArea& a) {
    return MakeBox(a.x, a.z, YawToAngle(a.yaw), a.length, a.width);
}

// `groundEdgesBlock`: the ground ends at its edges (the quays of the harbour, which drop into the water), so
// the car must keep its clearance from them as from a wall.
inline std::unique_ptr<ObstacleWorld> BuildWorld(const LevelData& level, bool groundEdgesBlock = false) {
    double hx = level.groundSizeX * 0.5, hz = level.groundSizeZ * 0.5;
    auto world = std::make_unique<ObstacleWorld>(-hx, -hz, hx, hz);
    if (groundEdgesBlock) {
        const double t = 2.0;
        // Boxes run along their angle (0: along x, the planner's first axis; its second is the level's z).
        world->Add(MakeBox(0, hz + t / 2, 0, 2 * hx + 2 * t, t));
        world->Add(MakeBox(0, -hz - t / 2, 0, 2 * hx + 2 * t, t));
        world->Add(MakeBox(hx + t / 2, 0, 0, t, 2 * hz));
        world->Add(MakeBox(-hx - t / 2, 0, 0, t, 2 * hz));
    }
    for (const LevelObject& o : level.objects) {
        if (BlocksCar(o)) world->Add(ObjectBox(o));
        if (o.kind == LevelObjectKind::Gate) {
            for (const LevelObject& post : GatePosts(o)) world->Add(ObjectBox(post));
        }
    }
    return world;
}

struct LegReport {
    bool found = false;
    int expansions = 0;
    double length = 0.0;
};

struct CourseReport {
    bool spawnFree = false;
    std::vector<LegReport> legs;  // one per area reached or tried; stops at the first failure
    int failedArea = -1;          // index of the first area that could not be reached, -1 when all were

    bool ok() const { return spawnFree && failedArea < 0; }
};

// Plans spawn -> area 0 -> area 1 -> ... for one car. The spawn is the car's centre and heading.
inline CourseReport PlanCourse(const LevelData& level, const CarModel& car, PlannerParams params = {},
                               bool groundEdgesBlock = false) {
    CourseReport report;
    std::unique_ptr<ObstacleWorld> world = BuildWorld(level, groundEdgesBlock);
    double hx = level.groundSizeX * 0.5, hz = level.groundSizeZ * 0.5;
    HybridAStar planner(*world, car, -hx, -hz, hx, hz, params);
    double a = YawToAngle(level.spawn.yaw);
    Pose pose{level.spawn.x - car.wheelbase * 0.5 * std::cos(a),
              level.spawn.z - car.wheelbase * 0.5 * std::sin(a), a};
    report.spawnFree = planner.Free(pose);
    if (!report.spawnFree) return report;
    for (size_t i = 0; i < level.areas.size(); ++i) {
        ParkGoal goal{AreaBox(level.areas[i])};
        PlanResult r = planner.Plan(pose, goal);
        report.legs.push_back({r.found, r.expansions, r.length});
        if (!r.found || !planner.AtGoal(r.end, goal)) {
            report.failedArea = static_cast<int>(i);
            return report;
        }
        pose = r.end;
    }
    return report;
}

}  // namespace lw::planner
