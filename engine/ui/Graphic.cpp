/*
 * Multiplies the graphic's own alpha by the combined alpha of its canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace lw {

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::AlphaOf(gameObject());
}

}  // namespace lw
