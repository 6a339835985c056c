/*
 * Compares the saved palette setting with the last one applied, on enabling and in each
 * LateUpdate, and repaints the swatches only when the two differ.
 */
#include "game/guidance/ColorBlindTint.h"

#include "engine/ui/Graphic.h"
#include "game/guidance/ColorBlindPalette.h"

namespace lw {

void ColorBlindTint::Add(Graphic* graphic, Color palette) {
    if (!graphic) return;
    swatches.push_back({graphic, graphic->color, palette});
    // Makes the next Apply repaint, so a swatch added late gets its colour even though the setting
    // has not changed.
    applied_ = -1;
}

void ColorBlindTint::OnEnable() {
    Apply();
}

void ColorBlindTint::LateUpdate() {
    Apply();
}

void ColorBlindTint::Apply() {
    const int on = ColorBlindPalette::On() ? 1 : 0;
    if (on == applied_) return;
    applied_ = on;
    for (const Swatch& s : swatches) {
        if (!s.graphic) continue;
        const Color c = on ? s.palette : s.normal;
        s.graphic->color = {c.r, c.g, c.b, s.graphic->color.a};
    }
}

}  // namespace lw
