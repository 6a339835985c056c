#pragma once
// Paints generated images: shapes given by signed distance functions, filled with antialiased edges.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

class ImagePainter {
  public:
    ImagePainter(int width, int height, Color fill = {0, 0, 0, 0});

    // Signed distance in pixels (negative inside) at a pixel centre.
    using Distance = std::function<float(float x, float y)>;
    // Blends `c` over the image where the shape is, with a one-pixel soft edge.
    void Fill(const Distance& shape, Color c);
    // Per-pixel colour (any function), written without blending.
    void Shade(const std::function<Color(float u, float v)>& shader);

    Bitmap Take();
    Bitmap& image() { return image_; }

    // Distance helpers (pixel units).
    static float RoundedRect(float x, float y, float cx, float cy, float halfW, float halfH, float radius);
    static float Circle(float x, float y, float cx, float cy, float r);
    static float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
    // Triangle given by three corners.
    static float Triangle(float x, float y, Vec2 a, Vec2 b, Vec2 c);

  private:
    Bitmap image_;
};

// Smooth value noise 0..1 on a repeating lattice of `period` cells.
float TileNoise(float u, float v, int period, uint32_t seed);

}  // namespace lw
