#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace lw {

namespace {
Vec2& Current() {
    static Vec2 size{CanvasScaler::kReferenceWidth, CanvasScaler::kReferenceHeight};
    return size;
}
}  // namespace

Vec2 CanvasScaler::SizeFor(int width, int height) {
    if (width <= 0 || height <= 0) return {kReferenceWidth, kReferenceHeight};
    float w = static_cast<float>(width), h = static_cast<float>(height);
    float scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    // The matched side is the reference exactly; the other is never below its reference.
    return {std::max(kReferenceWidth, w / scale), std::max(kReferenceHeight, h / scale)};
}

Vec2 CanvasScaler::size() {
    return Current();
}

void CanvasScaler::SetScreen(int width, int height) {
    Current() = SizeFor(width, height);
}

void CanvasScaler::Reset() {
    Current() = {kReferenceWidth, kReferenceHeight};
}

}  // namespace lw
