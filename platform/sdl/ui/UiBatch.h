#pragma once
// Batched 2D quads in window pixels (origin top-left): textured or plain, optionally rounded, tinted.
// A frame's quads are recorded between Begin and End and drawn at End (one buffer upload, one draw call
// per run of quads sharing a texture and clip); Discard drops them when the frame need not be drawn.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/render/DirtyRegion.h"
#include "platform/sdl/render/GlHeaders.h"
#include "platform/sdl/render/ShaderProgram.h"

namespace lw {

struct UiQuad {
    // Corners in window pixels: top-left, top-right, bottom-right, bottom-left.
    Vec2 p[4];
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color{1, 1, 1, 1};
    float radius = 0;  // rounded corners in pixels (axis-aligned quads only)
};

class UiBatch {
  public:
    ~UiBatch();
    bool Init();
    void Begin(int windowWidth, int windowHeight);
    // Axis-aligned rectangle.
    void Rect(float x, float y, float w, float h, Color c, GLuint texture, float radius = 0,
              Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    void Quad(const UiQuad& q, GLuint texture);
    // Ends the current run of quads (the next quad starts a new draw call).
    void Flush();
    // Draws what was recorded since Begin into a framebuffer (0: the window's); with `only`, just inside
    // those rectangles (pixels, origin bottom-left).
    // `keep` leaves the quads recorded, to be drawn once more.
    void End(GLuint framebuffer = 0, const std::vector<PixelRect>* only = nullptr, bool keep = false);
    // One stamp per quad recorded since Begin: its look (corners, texture coordinates, colour, texture,
    // clip) and the pixels it covers, for telling which parts of the window changed.
    void Stamps(std::vector<ChangeStamp>& out);
    // Forgets what was recorded since Begin, drawing nothing.
    void Discard();
    // Clipping rectangle in window pixels (scroll views, masks); w <= 0 turns it off.
    void SetClip(float x, float y, float w, float h);
    int drawCalls() const { return drawCalls_; }

  private:
    struct Run {
        GLuint texture;
        int first, count;  // vertices
        int clip[4];       // scissor box; clip[2] < 0: none
    };
    ShaderProgram program_;
    GLint projLoc_ = -1, texLoc_ = -1;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint texture_ = 0;
    std::vector<float> vertices_;
    std::vector<Run> runs_;
    int runStart_ = 0;  // first vertex of the open run
    int clip_[4] = {0, 0, -1, -1};
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
};

}  // namespace lw
