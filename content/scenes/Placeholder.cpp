// PLACEHOLDER scene list: four empty scenes so the app and the console run before the real scene builders
// exist. Replace this file with the builders of content/scenes/.
#include "content/Scenes.h"

namespace lw {

void RegisterScenes(Engine& engine, const GameOptions& /*options*/) {
    engine.AddScene("Splash", [](Scene&) {});
    engine.AddScene("MainMenu", [](Scene&) {});
    engine.AddScene("WebDemoScene 5", [](Scene&) {});
    engine.AddScene("waterfront", [](Scene&) {});
}

}  // namespace lw
