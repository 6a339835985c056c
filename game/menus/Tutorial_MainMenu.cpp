#include "game/menus/Tutorial_MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

namespace lw {

void Tutorial_MainMenu::Awake() {
    const bool playedBefore = Prefs::HasKey("FirstPlay");
    for (Button* button : {freeMode, timeMode, expertMode, parkourMode})
        if (button) button->interactable = playedBefore;
    if (arrow) arrow->SetActive(!playedBefore);
}

}  // namespace lw
