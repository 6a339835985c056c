/*
 * Copies texts from a language table into the labels of one scene, once, from Awake. The table
 * comes from the live manager if it has an active one, else from the component's own pointer if
 * that was already set, else from the built-in English texts. SetLanguageForGameplay can be called
 * again after the pointer is changed, since it only writes labels.
 */
#include "game/localisation/LanguageElements_Gameplay.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

namespace {
void Put(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void LanguageElements_Gameplay::Awake() {
    LanguageManager* manager = LanguageManager::Instance.Get();
    if (manager && manager->language) language = manager->language;
    SetLanguageForGameplay();
}

void LanguageElements_Gameplay::SetLanguageForGameplay() {
    // Static, so the English texts are built once and the reference below stays valid.
    static const Language defaults;
    const Language& l = language ? *language : defaults;
    Put(levelCompletedHeader, l.levelCompleted);
    Put(congratulations, l.congratulations);
    Put(watchAD, l.watchAD);
    for (Text* t : {mainMenuLC, mainMenuGO, mainMenu, mainMenuTD}) Put(t, l.mainMenu);
    Put(restartLC, l.restart);
    Put(restartGO, l.restart);
    Put(nextLevel, l.nextLevel);
    Put(gameOverHeader, l.gameOver);
    Put(skipLevel, l.skipLevel);
    Put(skipLevelPause, l.skipLevel);
    Put(continueFree, l.continueFree);
    Put(retry, l.retry);
    Put(gamePaused, l.gamePaused);
    Put(resume, l.resume);
    Put(settings, l.settings);
    Put(controls, l.controls);
    Put(graphics, l.graphics);
    Put(ultra, l.ultra);
    Put(high, l.high);
    Put(medium, l.medium);
    Put(low, l.low);
    Put(sound, l.sound);
    Put(matchBetter, l.matchBetter);
    Put(slowDown, l.slowDown);
    Put(notEnoughMoney, l.notEnoughMoney);
    Put(testEnded, l.testEnded);
    // The asterisks are not part of the table: TEST DRIVE is shown as *TEST DRIVE*.
    Put(testDrive, "*" + l.testDrive + "*");
}

}  // namespace lw
