#include "platform/sdl/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lw {

BufferSize SceneBufferSize(int windowWidth, int windowHeight, float share) {
    auto side = [share](int full) {
        int v = std::max(16, static_cast<int>(std::lround(full * share)));
        bool powerOfTwo = (v & (v - 1)) == 0;
        return v < full && powerOfTwo ? v + 1 : v;
    };
    return {side(windowWidth), side(windowHeight)};
}

namespace {
std::string Line(float scale, const char* why) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "Renderer: render scale %.2f (%s)", static_cast<double>(scale), why);
    return buf;
}
}  // namespace

float DynamicResolution::Snap(float scale) const {
    float steps = std::round(scale / settings_.step);
    return std::clamp(steps * settings_.step, settings_.minScale, 1.0f);
}

void DynamicResolution::Reset() {
    scale_ = 1;
    frames_ = 0;
    frameSum_ = workSum_ = roomMs_ = holdMs_ = sinceChangeMs_ = 0;
    cameBackDown_ = false;
    change_.clear();
}

void DynamicResolution::SetBudget(double ms) {
    if (std::fabs(ms - settings_.budgetMs) < 0.01) return;
    settings_.budgetMs = ms;
    frames_ = 0;
    frameSum_ = workSum_ = roomMs_ = 0;
}

bool DynamicResolution::AddFrame(double frameMs, double workMs) {
    change_.clear();
    frameSum_ += frameMs;
    workSum_ += workMs;
    sinceChangeMs_ += frameMs;
    ++frames_;
    // Frames far over budget are hitches every one: a third of the window is enough to see it, and a
    // double step comes closer to the scale that fits (a scene started at full scale on a slow device).
    bool far = frames_ >= std::max(1, settings_.window / 3) &&
               frameSum_ / frames_ > settings_.budgetMs * settings_.farShare;
    if (frames_ < settings_.window && !far) return false;
    double meanFrame = frameSum_ / frames_, meanWork = workSum_ / frames_;
    double spanMs = frameSum_;
    frames_ = 0;
    frameSum_ = workSum_ = 0;

    const double budget = settings_.budgetMs;
    if (meanFrame > budget * settings_.overShare) {
        roomMs_ = 0;
        if (scale_ <= settings_.minScale + 1e-4f) return false;
        // Coming back down soon after a step up: wait twice as long before the next try (up to a minute).
        if (cameBackDown_ && sinceChangeMs_ < 1000.0 * settings_.upSeconds * 2)
            holdMs_ = std::min(60000.0, std::max(holdMs_ * 2, 1000.0 * settings_.upSeconds));
        scale_ = Snap(std::max(settings_.minScale, scale_ - settings_.step * (far ? 2 : 1)));
        sinceChangeMs_ = 0;
        cameBackDown_ = false;
        change_ = Line(scale_, "frames over budget");
        return true;
    }
    if (scale_ >= 1 - 1e-4f) {
        holdMs_ = 0;
        return false;
    }
    if (meanWork < budget * settings_.roomShare)
        roomMs_ += spanMs;
    else
        roomMs_ = 0;
    if (roomMs_ < 1000.0 * settings_.upSeconds + holdMs_) return false;
    scale_ = Snap(std::min(1.0f, scale_ + settings_.step));
    roomMs_ = 0;
    sinceChangeMs_ = 0;
    cameBackDown_ = true;
    change_ = Line(scale_, "frames within budget");
    return true;
}

}  // namespace lw
