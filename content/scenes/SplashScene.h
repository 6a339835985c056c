#pragma once
// Scene 0, the splash: the persistent language manager, analytics front and ad-service keeper, and the
// splash screen that loads the main menu.
#include <string>

#include "game/shell/GameOptions.h"

namespace lw {

class Scene;

void BuildSplashScene(Scene& scene, const GameOptions& options);

// The ad service's application key from content/data/ads.json ("appKey"); "" when the file or the field
// is missing or unreadable (the keeper then refuses to start the service).
std::string LoadAppKey(const std::string& contentDir);

}  // namespace lw
