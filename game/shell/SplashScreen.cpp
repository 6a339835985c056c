/*
 * Start launches a coroutine that waits briefly, writes the loading line if a label is set, then
 * loads the menu scene.
 */
#include "game/shell/SplashScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

void SplashScreen::Start() {
    StartRoutine(LoadMenu());
}

Routine SplashScreen::LoadMenu() {
    co_await WaitSeconds{kDelay};
    if (loadingText) loadingText->SetText(LanguageManager::Current().loading + "..");
    engine().LoadScene(kMenuScene);
}

}  // namespace lw
