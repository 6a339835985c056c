/*
 * Polls the active player car and the current language every frame, so the button follows a change
 * of either without being told; with no car it shows the start look.
 */
#include "game/driving/EngineButtonLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "vehicle/CarController.h"

namespace lw {

void EngineButtonLook::Update() {
    CarController* car = CarController::ActivePlayer();
    bool running = car && car->engineRunning();
    const Language& lang = LanguageManager::Current();
    if (label) label->SetText(running ? lang.engineStop : lang.engineStart);
    if (face) face->color = running ? runningColor : stoppedColor;
}

}  // namespace lw
