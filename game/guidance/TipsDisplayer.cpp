/*
 * Waits a moment after start, draws a random index into the current language's tips and writes
 * that tip and its numbered header; each text is optional.
 */
#include "game/guidance/TipsDisplayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/shell/GameRandom.h"

namespace lw {

void TipsDisplayer::Start() {
    // A text assigned beforehand wins over the object's own.
    if (!tipsText) tipsText = gameObject().GetComponent<Text>();
    Tweens::DelayedCall(
        *this, 0.01f, [this] { ShowRandomTip(); }, true);
}

void TipsDisplayer::ShowRandomTip() {
    const auto& tips = LanguageManager::Current().tips;
    // An empty table would leave the draw below no valid index.
    if (tips.empty()) return;
    // Every tip of the table can be drawn.
    ShowTip(GameRandom::Get().Range(0, static_cast<int>(tips.size())));
}

void TipsDisplayer::ShowTip(int index) {
    const Language& language = LanguageManager::Current();
    if (index < 0 || index >= static_cast<int>(language.tips.size())) return;
    if (tipsText) tipsText->SetText(language.tips[static_cast<size_t>(index)]);
    // Index 2 is shown as "#3".
    if (headerText) headerText->SetText(language.tipsHeader + " #" + std::to_string(index + 1));
}

}  // namespace lw
