/*
 * Flips a saved integer between 0 and 1 and keeps a label in step with it; any nonzero value reads
 * as on, a missing key as off.
 */
#include "game/guidance/GuidanceToggle.h"

#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

bool GuidanceToggle::On() const {
    return key && key->Get() != 0;
}

void GuidanceToggle::Toggle() {
    if (!key) return;
    key->Set(On() ? 0 : 1);
    Update();
}

void GuidanceToggle::Update() {
    if (!label || !onText || !offText) return;
    const Language& lang = LanguageManager::Current();
    label->SetText(On() ? lang.*onText : lang.*offText);
}

}  // namespace lw
