#pragma once
// Scene 3, "waterfront": the harbour where fun mode's puzzles and the drift run are played.
#include <string>

namespace lw {

class Scene;

void BuildWaterfrontScene(Scene& scene, const std::string& contentDir);

}  // namespace lw
