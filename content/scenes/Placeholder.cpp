// The scene list, and the run-long services the scenes talk to.
// Scenes 2 and 3 are still empty placeholders.
#include "content/Scenes.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/parking/ShellObjects.h"

namespace lw {

void RegisterScenes(Engine& engine, const GameOptions& options) {
    InstallGameServices(engine, options);
    engine.AddScene("Splash", [options](Scene& s) { BuildSplashScene(s, options); });
    engine.AddScene("MainMenu", [options](Scene& s) { BuildMenuScene(s, options); });
    engine.AddScene("WebDemoScene 5", [](Scene&) {});
    engine.AddScene("waterfront", [](Scene&) {});
}

}  // namespace lw
