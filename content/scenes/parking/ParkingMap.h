#pragma once
// The top-down map of the timed and expert levels (21 to 60): its layouts from the level files, the panel at
// the top left under the counters and its button beside the camera button.
#include <vector>

namespace lw {

struct LevelData;
struct ParkingHudContext;

// After the play HUD and the driving controls; `levels` in level order from level 1.
void BuildParkingMap(ParkingHudContext& c, const std::vector<LevelData>& levels);

}  // namespace lw
