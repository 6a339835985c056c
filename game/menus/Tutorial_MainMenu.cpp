/*
 * Tests once whether the FirstPlay key exists, whatever its value, and sets the buttons and the
 * arrow to opposite states.
 */
#include "game/menus/Tutorial_MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void Tutorial_MainMenu::Awake() {
    const bool playedBefore = SavedKeys::FirstPlay.Has();
    for (Button* button : {freeMode, timeMode, expertMode, parkourMode})
        if (button) button->interactable = playedBefore;
    if (arrow) arrow->SetActive(!playedBefore);
}

}  // namespace lw
