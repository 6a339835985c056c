/*
 * Decides once, at start-up, whether the badge is hidden or gets its text in the current language
 * and fades out and back without end.
 */
#include "game/guidance/NowAvailable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/localisation/LanguageManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void NowAvailable::Start() {
    if (SavedKeys::FunModeUnlocked.Has()) {
        gameObject().SetActive(false);
        return;
    }
    auto* text = gameObject().GetComponent<Text>();
    // Without a text component the object stays visible but nothing blinks.
    if (!text) return;
    text->SetText(LanguageManager::Current().neww);
    Tweens::Fade(*text, 0, kBlinkSeconds)->SetEase(Ease::InOutCubic)->SetLoops(-1, LoopType::Yoyo);
}

}  // namespace lw
