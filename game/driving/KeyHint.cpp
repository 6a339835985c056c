#include "game/driving/KeyHint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void KeyHint::Start() {
    bool first = SavedKeys::KeyHintShown.Get() == 0;
    if (first) SavedKeys::KeyHintShown.Set(1);
    // A player who chose the gamepad at the first run reads the pad's buttons instead of the keys.
    const Language& lang = LanguageManager::Current();
    if (text) text->SetText(SavedKeys::DesktopControls.Get() == 2 ? lang.keyHintGamepad : lang.keyHint);
    left_ = first ? seconds : 0;
    if (hint) hint->SetActive(first);
}

void KeyHint::Update() {
    if (left_ <= 0) return;
    left_ -= engine().time.unscaledDeltaTime;
    if (left_ <= 0 && hint) hint->SetActive(false);
}

}  // namespace lw
