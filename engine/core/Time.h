#pragma once
// Game time (scaled) and real time (unscaled) of the running engine.

namespace lw {

struct TimeState {
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;        // real seconds since start
    double timeSinceLevelLoad = 0;  // scaled seconds since the current scene was swapped in
    double levelLoadTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    long frameCount = 0;
};

// Read access for components; the time scale is the one value game code sets.
class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
    static const TimeState& State();
};

}  // namespace lw
