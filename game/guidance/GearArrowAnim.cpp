/*
 * Reads the selected level once at start and lets it decide whether the arrow is hidden, enlarged
 * or left as it is, before the endless swing begins.
 */
#include "game/guidance/GearArrowAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/guidance/HintMotion.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void GearArrowAnim::Start() {
    const int level = SavedKeys::SelectedLevel.Get();
    if (level == -1) {
        gameObject().SetActive(false);
        return;
    }
    if (level == 1 && gameObject().name.find("Pointer") == std::string::npos)
        gameObject().transform.localScale = gameObject().transform.localScale * kFirstLevelScale;
    HintMotion::LocalMoveX(gameObject(), moveX, time)->SetEase(ease)->SetLoops(-1, LoopType::Yoyo);
    // Unlike -1 above, level -2 hides the object only after its tween has been created.
    if (level == -2) gameObject().SetActive(false);
}

}  // namespace lw
