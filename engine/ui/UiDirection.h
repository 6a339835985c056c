#pragma once
// The direction a slider or scroll bar grows in, and the axis arithmetic both share.
#include "engine/core/Math.h"

namespace lw {

enum class UiDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0: horizontal (x), 1: vertical (y).
inline int AxisOf(UiDirection d) {
    return d == UiDirection::LeftToRight || d == UiDirection::RightToLeft ? 0 : 1;
}
inline bool Reversed(UiDirection d) {
    return d == UiDirection::RightToLeft || d == UiDirection::TopToBottom;
}
inline float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace lw
