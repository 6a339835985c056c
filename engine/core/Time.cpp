/*
 * Gives game code static access to the current engine's clock, looked up anew on each call, so an
 * engine must be running.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace lw {

const TimeState& Time::State() {
    return Engine::Current()->time;
}
float Time::time() {
    return static_cast<float>(State().time);
}
float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(State().timeSinceLevelLoad);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops scaled time instead of reversing it.
    Engine::Current()->time.timeScale = scale < 0 ? 0 : scale;
}
long Time::frameCount() {
    return State().frameCount;
}

}  // namespace lw
