#pragma once
// Builds one parking level object from its designer data, hidden:
//   "Level" + n            ParkingAreas (areas in parking order, time limit)
//     #0 "parkingAreas"    "ParkingArea1".. : the marking (a plane whose texture shows the area state),
//                          the inner volume "InsideParkingArea" (tag "InsideParkingArea") and the border
//                          volumes "OutsideParkingArea1".."4" (front, right, back, left), all triggers
//     #1 "spawnPoint"      SpawnPoint: where the car is placed
//     #2 "environment"     the level's surface, walls, parked cars, cones, kerbs, lines, props and gates
//     #3 "surroundings"    what lies beyond the walls, by level group (LevelSurroundings.h)
#include <string>

#include "content/LevelFormat.h"

namespace lw {

class GameObject;
class Scene;

// Thickness of the border volumes, which lie just outside the painted rectangle, and height of all area
// volumes (they reach above every car's body).
inline constexpr float kAreaBorderThickness = 0.25f;
inline constexpr float kAreaVolumeHeight = 2.5f;

GameObject* BuildLevelObject(Scene& scene, GameObject* levels, int number, const LevelData& data);

// The pieces of a level object, also used by the fun levels of the "waterfront" scene:
// a parking area under `holder` (the marking plane and the inner and border volumes), and the child
// "environment" of `level` with the level's surface and every placed object.
GameObject* BuildParkingAreaObject(GameObject* holder, std::string name, const LevelArea& area);
GameObject* BuildLevelEnvironment(GameObject* level, const LevelData& data);

}  // namespace lw
