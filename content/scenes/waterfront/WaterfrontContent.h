#pragma once
// The harbour's measures and the fun levels' designer data, read once per run and kept (problems are
// logged once, with their file and line).
#include <string>
#include <vector>

#include "content/LevelFormat.h"

namespace lw {

// The quays' top is y = 0 and their slabs reach kQuayDepth down; the water lies below the quay top, and a car
// at or below the respawn height has gone into it.
inline constexpr float kQuayDepth = 4.0f;
inline constexpr float kWaterY = -1.1f;
inline constexpr float kRespawnY = -2.0f;
// The yard's north edge: every fun level's ground starts here and stands out into the water beyond.
inline constexpr float kYardEdgeZ = -15.0f;

// Entry i is fun level i + 1.
const std::vector<LevelData>& LoadFunLevelContent(const std::string& contentDir);

}  // namespace lw
