/*
 * Turns trigger names into fades of whole menus. Attach routes the animator's triggers to Play,
 * which cuts off the suffix, finds the menu by its prefix and fades its CanvasGroup. The progress
 * is kept on the menu itself, in its active flag, alpha and interactable, so an open can overtake
 * a running close.
 */
#include "content/scenes/menu/MenuAnimations.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace lw {

void MenuAnimations::Attach(Animator& animator) {
    Handle<MenuAnimations> self(this);
    animator.onTrigger = [self](std::string_view trigger) {
        if (MenuAnimations* a = self.Get()) a->Play(trigger);
    };
}

GameObject* MenuAnimations::MenuFor(std::string_view prefix) const {
    for (const auto& [name, menu] : menus)
        if (name == prefix) return menu;
    return nullptr;
}

void MenuAnimations::Play(std::string_view trigger) {
    constexpr std::string_view kOpen = "_open", kClose = "_close";
    const bool open = trigger.ends_with(kOpen);
    if (!open && !trigger.ends_with(kClose)) return;
    // "garagemenu_open" has 15 characters; less the 5 of the suffix, "garagemenu" is left. An
    // unknown prefix is ignored.
    GameObject* menu = MenuFor(trigger.substr(0, trigger.size() - (open ? kOpen.size() : kClose.size())));
    if (!menu) return;
    auto* group = menu->GetComponent<CanvasGroup>();
    // Stops a fade still running, so an old close does not keep lowering the alpha of a menu being
    // opened.
    if (group) Tweens::KillAll(*group);
    if (open) {
        // A menu opened again while it was still closing takes taps again, and its confirmation buttons
        // act once more.
        if (group) group->interactable = true;
        Button::RearmUnder(*menu);
        if (!menu->activeSelf()) {
            menu->SetActive(true);
            if (group) {
                group->alpha = 0;
                Tweens::Fade(*group, 1.0f, kOpenSeconds);
            }
        } else if (group) {
            // Still active, perhaps half faded by the close just stopped: back to full strength at
            // once.
            group->alpha = 1;
        }
        return;
    }
    if (!menu->activeSelf()) return;
    if (!group) {
        menu->SetActive(false);
        return;
    }
    // A closing menu takes no taps: nothing on it acts again while it fades out.
    group->interactable = false;
    Handle<GameObject> target(menu);
    Tweens::Fade(*group, 0.0f, kCloseSeconds)->OnComplete([target] {
        if (GameObject* m = target.Get()) {
            m->SetActive(false);
            if (auto* g = m->GetComponent<CanvasGroup>()) {
                // Restored while hidden, so the menu is usable even if it is next activated
                // without a trigger.
                g->alpha = 1;
                g->interactable = true;
            }
        }
    });
}

}  // namespace lw
