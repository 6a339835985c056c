/*
 * Schedules one delayed callback at start-up that launches two independent fades, one on the
 * object's own image and one on its first child's text; a missing component just drops its fade.
 */
#include "game/guidance/MessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace lw {

void MessageBox::Start() {
    Tweens::DelayedCall(*this, kDelaySeconds, [this] {
        if (auto* image = gameObject().GetComponent<Image>())
            Tweens::Fade(*image, 0.5f, kFadeSeconds)->SetEase(Ease::InOutQuad);
        GameObject* first = gameObject().child(0);
        if (auto* text = first ? first->GetComponent<Text>() : nullptr)
            Tweens::Fade(*text, 1, kFadeSeconds)->SetEase(Ease::InOutQuad);
    });
}

}  // namespace lw
