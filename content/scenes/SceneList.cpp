// The scene list in build order, and the run-long services the scenes talk to: 0 the splash, 1 the main
// menu, 2 the parking scene (parking levels, free mode, test drives), 3 "waterfront", the harbour of fun mode
// and the drift run.
#include "content/Scenes.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/ParkingScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/WaterfrontScene.h"
#include "content/scenes/parking/ShellObjects.h"
#include "game/menus/FunModeController.h"
#include "game/parking/UIController.h"

namespace lw {

void RegisterScenes(Engine& engine, const GameOptions& options) {
    InstallGameServices(engine, options);
    engine.AddScene("Splash", [options](Scene& s) { BuildSplashScene(s, options); });
    engine.AddScene("MainMenu", [options](Scene& s) { BuildMenuScene(s, options); });
    engine.AddScene(kParkingSceneName, [options](Scene& s) { BuildParkingScene(s, options.contentDir); });
    engine.AddScene("waterfront", [options](Scene& s) { BuildWaterfrontScene(s, options.contentDir); });
}

bool IsDrivingScene(int index) {
    return index == 2 || index == 3;
}

bool IsSplashScene(int index) {
    return index == 0;
}

bool LevelWonInScene() {
    if (UIController* ui = UIController::Instance.Get(); ui && ui->levelWon()) return true;
    FunModeController* fun = FunModeController::Instance.Get();
    return fun && fun->parkingCompleted;
}

}  // namespace lw
