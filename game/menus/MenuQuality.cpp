/*
 * Turns a saved graphics level into a preset and a scale factor, then applies both to the size
 * passed in rather than the current resolution.
 */
#include "game/menus/MenuQuality.h"

#include "engine/core/Application.h"
#include "engine/core/NumberFormat.h"

namespace lw {

std::optional<QualityChoice> MenuQualityFor(int graphicsQuality) {
    switch (graphicsQuality) {
        case 5:
            return QualityChoice{5, 1.0};
        case 4:
            return QualityChoice{4, 1.0};
        case 3:
            return QualityChoice{4, 0.8};
        // Shares preset 4 with the level above and differs in size alone: 1920 by 1080 becomes
        // 1536 by 864.
        case 2:
            return QualityChoice{0, 0.7};
        default:
            return std::nullopt;
    }
}

int ScaledSide(float side, double factor) {
    return static_cast<int>(RoundHalfToEven(static_cast<double>(side) * factor));
}

void ApplyQuality(Application& app, const QualityChoice& choice, float screenWidth, float screenHeight) {
    app.SetQualityLevel(choice.preset);
    app.SetResolution(ScaledSide(screenWidth, choice.factor), ScaledSide(screenHeight, choice.factor), true);
}

}  // namespace lw
