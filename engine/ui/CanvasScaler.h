#pragma once
// The size of the UI canvas for the screen it is shown on. Screens are laid out on the 1920x1080 reference
// canvas scaled by one factor, the smaller of screen width / 1920 and screen height / 1080, and the canvas
// grows along the other side to fill the screen: a 21:9 window gets a wider canvas (2520x1080), a 4:3 one a
// taller canvas (1920x1440). Elements anchored to edges and corners so sit at the screen's real edges,
// centred ones keep their size in the middle, and covers stretch over the whole screen.
//
// There is one screen per process: the canvas is 1920x1080 until the platform (or the command line's
// device size) says otherwise.
#include "engine/core/Math.h"

namespace lw {

class CanvasScaler {
  public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // The canvas for a screen of width x height pixels (the reference for sizes that are not positive).
    static Vec2 SizeFor(int width, int height);
    // The canvas screens are laid out on now.
    static Vec2 size();
    // Lays screens out for a screen of width x height pixels from now on.
    static void SetScreen(int width, int height);
    // Back to the reference canvas.
    static void Reset();
};

}  // namespace lw
