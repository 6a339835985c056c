#pragma once
// What lies beyond a parking level's walls, by level group: an open-air lot among trees (levels 1-20), a lot
// in a city block between buildings (21-40), an industrial yard with sheds, containers and floodlights
// (41-60). Only looks: no colliders (the level's walls keep the car in), simple shared shapes and materials,
// nothing casting shadows but the near pieces.
#include "content/LevelFormat.h"

namespace lw {

class GameObject;

enum class LevelSetting { OpenAir, CityBlock, Industrial };

LevelSetting SettingOfLevel(int number);

// Builds the child "surroundings" of `level`.
GameObject* BuildLevelSurroundings(GameObject* level, int number, const LevelData& data);

}  // namespace lw
