#pragma once
// The graphics levels as the main menu applies them when it starts ("GraphicsQuality": 5 ultra, 4 high,
// 3 medium, 2 low), and the resolution arithmetic shared with the settings panel.
#include <optional>

namespace lw {

class Application;

struct QualityChoice {
    int preset = 4;       // the renderer's quality level 0..5
    double factor = 1.0;  // each side of the kept screen size is multiplied by this
};

// The main menu's own table; nullopt for any other value (absent included): nothing is changed.
std::optional<QualityChoice> MenuQualityFor(int graphicsQuality);

// A side of the kept screen size times the factor, to the nearest whole pixel (halves to even).
int ScaledSide(float side, double factor);

// Sets the preset and a full-screen resolution of the kept size times the factor.
void ApplyQuality(Application& app, const QualityChoice& choice, float screenWidth, float screenHeight);

}  // namespace lw
