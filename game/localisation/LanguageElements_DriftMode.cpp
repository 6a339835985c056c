/*
 * Copies texts from a language table into the labels of one scene. Awake takes a share in the live
 * manager's active table and then runs SetLanguageForGameplay, which writes the labels. The share
 * keeps that table alive, but a later switch in the manager does not reach these labels by itself.
 */
#include "game/localisation/LanguageElements_DriftMode.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

namespace {
// A label that was never assigned is null and is passed over.
void Put(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void LanguageElements_DriftMode::Awake() {
    LanguageManager* manager = LanguageManager::Instance.Get();
    if (manager && manager->language) language = manager->language;
    // Runs even when no manager was found, so the labels still get texts.
    SetLanguageForGameplay();
}

void LanguageElements_DriftMode::SetLanguageForGameplay() {
    static const Language defaults;
    const Language& l = language ? *language : defaults;
    // The colon is added here: SCORE in the table becomes SCORE: on screen.
    Put(score, l.Score + ":");
    Put(levelCompletedHeader, l.levelCompleted);
    for (Text* t : {mainMenuLC, mainMenu_end, mainMenu}) Put(t, l.mainMenu);
    Put(restartLC, l.restart);
    Put(restartGO, l.restart);
    Put(nextLevel, l.nextLevel);
    Put(congratulations, l.congratulations);
    Put(watchAD_levelcompleted, l.watchAD);
    Put(watchAD, l.watchAD);
    Put(totalScoreText, l.totalScore);
    Put(totalMoneyText, l.totalMoney);
    Put(restart_end, l.playAgain);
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
    Put(skipLevel, l.skipLevel);
}

}  // namespace lw
