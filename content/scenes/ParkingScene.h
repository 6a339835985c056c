#pragma once
// The parking scene "WebDemoScene 5" (scene index 2): the 60 parking levels, free mode and test drives.
#include <string>

namespace lw {

class Scene;

inline constexpr const char* kParkingSceneName = "WebDemoScene 5";

// Gold a level skip costs.
inline constexpr int kSkipLevelCost = 100;

void BuildParkingScene(Scene& scene, const std::string& contentDir);

}  // namespace lw
