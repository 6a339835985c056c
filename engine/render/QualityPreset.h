#pragma once
// What each rendering quality level (Application::qualityLevel, 0..5) turns on.
namespace lw {

struct QualityPreset {
    int shadowMapSize = 0;     // 0: no shadows
    int shadowSamples = 1;     // PCF taps per side (1 = hard)
    int msaa = 0;              // samples of the scene buffer (0 = off)
    float drawDistance = 150;  // the far clip of screen cameras is cut to this
    bool reflections = false;  // glossy environment term on materials
};

QualityPreset QualityPresetFor(int level);

}  // namespace lw
